#include "files/print.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "drawing/graf.h"
#include "drawing/graffont.h"
#include "drawing/makefnts.h"
#include "drawing/makeobjs.h"
#include "files/print_progress.h"
#include "files/print_range.h"
#include "files/prsetup.h"
#include "resources/message_table.h"
#include "resources/print_dialogs.h"
#include "shell/app_state.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

constexpr const char* kJobName = "Korvane";
constexpr double kInchesPerMillimetre = 1.0 / 25.4;
constexpr double kDefaultChartWidth = 11.0;
constexpr double kDefaultChartHeight = 8.0;
constexpr std::int16_t kDefaultLinesPerPage = 7;

// The chart size a job may shrink, and restores in every outcome.
struct ChartSize {
    double x = 0.0;
    double y = 0.0;
};

ChartSize KeepChartSize(const AppState& app) {
    return {app.format.xuser_inch, app.format.yuser_inch};
}

void RestoreChartSize(AppState& app, const ChartSize& size) {
    app.format.xuser_inch = size.x;
    app.format.yuser_inch = size.y;
}

bool IsPlotter(const AppState& app) {
    return app.device.Dev_Type == static_cast<int>(platform::Technology::Plotter);
}

std::int16_t ClampToInt16(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767));
}

bool ChartFits(const ChartFormat& f, double paperWidth, double paperHeight) {
    return paperWidth >= kPaperShareNeeded * f.xuser_inch &&
           paperHeight >= kPaperShareNeeded * f.yuser_inch;
}

// Whether the chart fits the printable area of the page, shrunk to 95 percent once when it
// does not; still too large: message 65.
bool FitsOrShrinks(AppState& app, const platform::DeviceCaps& page, PrinterStartNotes* notes) {
    const double paperWidth = page.horzSizeMM * kInchesPerMillimetre;
    const double paperHeight = page.vertSizeMM * kInchesPerMillimetre;
    ChartFormat& f = app.format;
    if (ChartFits(f, paperWidth, paperHeight)) return true;
    f.xuser_inch *= kShrunkChartScale;
    f.yuser_inch *= kShrunkChartScale;
    if (ChartFits(f, paperWidth, paperHeight)) return true;
    ShowMessage(app, kMsgPlotTooLarge, kStopMessage);
    if (notes != nullptr) notes->paperMessageShown = true;
    return false;
}

// The printer's fonts are measured for its resolution: a catalogue made for another device
// (another printer, or the screen when no printer could be asked) is made again for this one.
void MatchPrinterCatalogue(AppState& app, const platform::PrinterEntry& printer,
                           const platform::DeviceCaps& caps) {
    const FontCatalogue& cat = app.objects.fonts_prt;
    if (cat.nfaces >= 0 && cat.lx == caps.logPixelsX && cat.ly == caps.logPixelsY) return;
    const std::string keepPrinter = app.env.CurPrinter;
    const std::int16_t keepKind = app.device.hdctyp;
    app.env.CurPrinter = printer.name;
    app.device.hdctyp = kOutPrinter;
    FontList(app);
    app.device.hdctyp = keepKind;
    app.env.CurPrinter = keepPrinter;
}

// Frees what MakeObjects made for the printer, with the line group locked.
void FreePrinterObjects(AppState& app) {
    const bool wasLocked = app.stores.bTaskLocked;
    LockTaskData(app);
    EliminateObjects(app);
    if (!wasLocked) UnlockTaskData(app);
}

// Makes the printer's pens, brushes and fonts, with the line group and the font lists locked.
int MakePrinterObjects(AppState& app) {
    const bool taskWasLocked = app.stores.bTaskLocked;
    const bool fontsWereLocked = app.stores.bFontsLocked;
    LockTaskData(app);
    LockFontData(app);
    const int made = MakeObjects(app);
    if (!fontsWereLocked) UnlockFontData(app);
    if (!taskWasLocked) UnlockTaskData(app);
    return made;
}

// The scale of the chart on the device and the offsets that centre it.
void SetPrinterMapping(AppState& app, const platform::DeviceCaps& caps) {
    OutputDevice& dev = app.device;
    ChartFormat& f = app.format;
    dev.device_pixinch_x = caps.logPixelsX;
    dev.device_pixinch_y = caps.logPixelsY;
    if (f.xuser_inch == 0.0 || f.yuser_inch == 0.0) {
        f.xuser_inch = kDefaultChartWidth;
        f.yuser_inch = kDefaultChartHeight;
    }
    SetMapping100(dev, f.xuser_inch, f.yuser_inch);
    dev.scalex_ptr = dev.scalex;
    dev.scaley_ptr = dev.scaley;
    PrintState& print = app.print;
    print.xOffset = static_cast<int>((caps.horzRes - dev.scalex * kCentredChartUnits) / 2.0);
    print.yOffset = static_cast<int>((caps.vertRes - dev.scaley * kCentredChartUnits) / 2.0);
}

void OpenProgressDialog(AppState& app) {
    PrintState& print = app.print;
    print.progressProc = std::make_unique<PRINTDLGPROC>(app);
    if (app.sys.printing != nullptr)
        print.hDlgPrint =
            app.sys.printing->openModeless(PrintProgressTemplate(), *print.progressProc);
}

// Draws the current page on `dc`: the area `band` of it, or the whole page.
void DrawPrinterArea(AppState& app, platform::DrawingContext& dc,
                     const std::optional<platform::Rect>& band) {
    const PrintState& print = app.print;
    const platform::Rect page{0, 0, print.caps.horzRes, print.caps.vertRes};
    dc.setWindowOrigin(IsPlotter(app) ? platform::Point{0, 0}
                                      : platform::Point{-print.xOffset, -print.yOffset});
    const platform::Rect area = band.value_or(page);
    app.pass.UpdateRect = band ? area : platform::Rect{0, 0, getx(app, 10000), gety(app, 10000)};
    app.pass.passClip = area;
    dc.setClipRect(area);
    app.device.hDCTmp = &dc;
    PlotMC(app);
    app.pass.passClip.reset();
}

// One page: band by band on a banding raster device for a chart of more than 5 inches both
// ways, else whole. False when an escape failed (the job then ends).
bool PrintPage(AppState& app) {
    PrintState& print = app.print;
    print.bandCount = 0;
    platform::DrawingContext* dc = print.job->startPage();
    if (dc == nullptr) return false;
    const ChartFormat& f = app.format;
    const bool inBands = print.caps.banding && f.xuser_inch > kBandingMinInches &&
                         f.yuser_inch > kBandingMinInches && !IsPlotter(app);
    if (!inBands) {
        DrawPrinterArea(app, *dc, std::nullopt);
        return print.job->newFrame() >= 0;
    }
    platform::Rect band;
    int result = print.job->nextBand(band);
    while (result >= 0 && !band.empty() && !app.view.bUserAbort) {
        DrawPrinterArea(app, *dc, band);
        result = print.job->nextBand(band);
        PrintBandSentCommand(app);
    }
    return result >= 0;
}

// Gives everything back after the last page, or when the job ended early. False when the
// document could not be ended.
bool EndJob(AppState& app, const ChartSize& size) {
    RestoreChartSize(app, size);
    const bool ended = ClosePrinter(app);
    PrintState& print = app.print;
    app.view.CUR_PAGE = print.savemaj > 0 ? print.savemaj : 1;
    ReleaseMainWindow(app);
    app.device.hdctyp = kOutScreen;
    RefreshWholeWindow(app);
    return ended;
}

}  // namespace

bool PrinterSetup(AppState& app, PrinterStartNotes* notes) {
    PrintState& print = app.print;
    print.job.reset();
    if (app.sys.printing == nullptr) return false;

    platform::PrintTarget target;
    const platform::PrinterEntry printer = CurrentPrinter(app);
    target.printer = printer.name;
    target.port = printer.port;
    if (platform::IsPdfPrinter(printer.name)) target.outputFile = print.pdfOutputFile;
    target.paperWidthInches = app.format.xuser_inch;
    target.paperHeightInches = app.format.yuser_inch;
    // Opening the PDF-file printer asks for the file name: the fit is checked on the page its
    // job will have first, so that no name is asked for a chart that cannot be printed. Other
    // printers are checked on the job's own page.
    const bool namesAFile = platform::IsPdfPrinter(printer.name);
    if (namesAFile) {
        const std::optional<platform::DeviceCaps> page = app.sys.printing->pageCaps(target);
        if (!page || !FitsOrShrinks(app, *page, notes)) return false;
    }
    bool declined = false;
    print.job = app.sys.printing->open(target, &declined);
    if (!print.job) {
        if (notes != nullptr) notes->declined = declined;
        return false;
    }
    const platform::DeviceCaps caps = print.job->caps();
    if (!namesAFile && !FitsOrShrinks(app, caps, notes)) {
        print.job.reset();
        return false;
    }
    MatchPrinterCatalogue(app, printer, caps);
    return true;
}

int StartPrinter(AppState& app, PrinterStartNotes* notes) {
    if (!PrinterSetup(app, notes)) return kNoPrinter;
    PrintState& print = app.print;
    OutputDevice& dev = app.device;
    print.caps = print.job->caps();
    const platform::DeviceCaps& caps = print.caps;
    dev.Num_Colors = ClampToInt16(caps.numColors);
    dev.Dev_Type = static_cast<std::int16_t>(caps.technology);
    if (caps.horzRes <= 0 || caps.vertRes <= 0) KvnErrorMsg(app, "Error #GR3-01", "Program Error");
    SetPrinterMapping(app, caps);

    if (MakePrinterObjects(app) == 0) {
        print.job.reset();
        FreePrinterObjects(app);
        return kNoPrinter;
    }
    HoldMainWindow(app);
    app.view.bUserAbort = false;
    print.job->setCopyCount(print.copies);
    OpenProgressDialog(app);
    print.job->setAbortProc([&app] { return ABORTPROC(app); });
    if (print.job->startDoc(kJobName) < 0) return kDocumentRefused;
    return kPrinterStarted;
}

bool ClosePrinter(AppState& app) {
    PrintState& print = app.print;
    bool ended = true;
    if (print.job) {
        print.job->setAbortProc(nullptr);
        if (app.view.bUserAbort)
            print.job->abortDoc();
        else
            ended = print.job->endDoc() >= 0;
    }
    print.hDlgPrint.reset();
    print.progressProc.reset();
    print.bPrinterOpen = false;
    print.job.reset();
    app.device.hDCTmp = nullptr;
    FreePrinterObjects(app);
    return ended;
}

int PrintPages(AppState& app) {
    const ChartSize size = KeepChartSize(app);
    PrintState& print = app.print;
    app.device.hdctyp = kOutPrinter;
    PrinterStartNotes notes;
    const int started = StartPrinter(app, &notes);
    if (started == kNoPrinter) {
        if (!notes.paperMessageShown && !notes.declined)
            ShowMessage(app, kMsgCannotInitPrinter, kStopMessage);
        RefreshWholeWindow(app);
        app.device.hdctyp = kOutScreen;
        RestoreChartSize(app, size);
        return 0;
    }

    print.bPrinterOpen = true;
    bool complete = started == kPrinterStarted;
    for (int page = print.Print_From; complete && page <= print.Print_To; ++page) {
        app.view.CUR_PAGE = static_cast<std::int16_t>(page);
        complete = PrintPage(app) && !app.view.bUserAbort;
    }
    if (!complete) app.view.bUserAbort = true;
    if (!EndJob(app, size)) {
        // The pages were drawn but the document did not reach the printer (or its file).
        app.view.bUserAbort = true;
        ShowMessage(app, kMsgCannotInitPrinter, kStopMessage);
        return 0;
    }
    return complete ? 1 : 0;
}

int PrintTheChart(AppState& app) {
    ViewState& view = app.view;
    if (view.CUR_PAGE == 0) view.CUR_PAGE = 1;
    app.print.savemaj = view.CUR_PAGE;
    if (app.format.Lines_Per_Page == 0) app.format.Lines_Per_Page = kDefaultLinesPerPage;
    const int answer = RunPageRange(app);
    if (answer < 0) MemoryErrMsg(app);
    if (answer <= 0) return 0;
    return PrintPages(app);
}

int PrintCommand(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
    if (app.objects.bDescFontsActive) {
        const bool wasLocked = app.stores.bTaskLocked;
        LockTaskData(app);
        ElimDescFonts(app);
        if (!wasLocked) UnlockTaskData(app);
    }
    const int printed = PrintTheChart(app);
    if (app.view.bUserAbort) {
        ReleaseMainWindow(app);
        RefreshWholeWindow(app);
    }
    return printed;
}

}  // namespace korvane
