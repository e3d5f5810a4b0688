/*
 * Carries out the chart work of the command line without a window: parsing the arguments, then
 * rendering pages, dumping a chart as JSON or converting it to .kv3. The application state must be
 * prepared by PrepareBatchState before a chart is loaded into it, and a chart loaded before its
 * pages are drawn. Message boxes are collected by BatchMessages instead of being shown; each step
 * that reads or writes first empties that list, so the first text in it afterwards explains a
 * failure. Problems travel back as text and the functions themselves print none of them.
 */
#include "files/batch.h"

#include <algorithm>
#include <cmath>

#include "drawing/graf.h"
#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "files/batch_options.h"
#include "files/chart_json.h"
#include "files/file_bytes.h"
#include "files/rdfilev2.h"
#include "files/readfil.h"
#include "files/wrfile.h"
#include "files/wrtemp.h"
#include "platform/atomic_write.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/packline.h"
#include "shell/records.h"
#include "timescale/getxy.h"
#include "timescale/grafcalc.h"
#include "timescale/internat.h"

namespace korvane {

namespace {

constexpr double kDefaultPaperWidth = 11.0;
constexpr double kDefaultPaperHeight = 8.5;

BatchParse Problem(std::string text) {
    return BatchParse{std::nullopt, std::move(text)};
}

// Like the other argument handlers, returns an empty string for success and the problem's text
// otherwise.
std::string SetPage(BatchCommand& cmd, const std::string& value) {
    if (value == "all") {
        cmd.allPages = true;
        return {};
    }
    const std::optional<int> page = platform::WholeInt(value);
    // Only the lower bound can be tested here, because the chart that decides the number of pages
    // is not loaded yet.
    if (!page || *page < 1) return "--page " + value + ": not a page number";
    cmd.page = *page;
    return {};
}

std::string SetDpi(BatchCommand& cmd, const std::string& value) {
    const std::optional<int> dpi = platform::WholeInt(value);
    if (!dpi || *dpi < kBatchMinDpi || *dpi > kBatchMaxDpi)
        return "--dpi " + value + ": not a resolution from " + std::to_string(kBatchMinDpi) +
               " to " + std::to_string(kBatchMaxDpi);
    cmd.dpi = *dpi;
    return {};
}

BatchParse ParseRender(const std::vector<std::string>& args) {
    BatchCommand cmd;
    cmd.kind = BatchKind::Render;
    BatchArgumentHandlers handlers;
    handlers.lead = [&cmd](const std::string& output) -> std::string {
        cmd.output = output;
        // The file extension alone chooses the output format; an unknown one ends the parsing with
        // a problem.
        const std::optional<RenderFormat> format = RenderFormatOf(output);
        if (!format) return output + ": the output must end in " + RenderExtensionList();
        cmd.format = *format;
        return {};
    };
    handlers.option = [&cmd](const BatchOptionRow& option, const std::string& value) {
        if (option.name == "--page") return SetPage(cmd, value);
        if (option.name == "--dpi") return SetDpi(cmd, value);
        // Any option that is not matched above lands here as the template path. A further option
        // for --render needs its own test before this line.
        cmd.templatePath = value;
        return std::string();
    };
    handlers.name = [&cmd](const std::string& name) {
        return TakeOneChart("--render", cmd.chart, name);
    };
    // The looked-up row is dereferenced at once, so the command table must contain --render.
    const std::string problem = ReadBatchArguments(*FindBatchCommand("--render"), args, handlers);
    if (!problem.empty()) return Problem(problem);
    if (cmd.chart.empty()) return Problem("--render needs a chart to draw");
    return BatchParse{cmd, {}};
}

// The arguments of --dump and --convert: exactly `count` names.
BatchParse ParseNames(const std::vector<std::string>& args, BatchKind kind, std::size_t count) {
    // Needs a non-empty list; ParseBatchArguments checks that before calling.
    const std::string option = args.front();
    std::vector<std::string> names;
    BatchArgumentHandlers handlers;
    handlers.name = [&names](const std::string& name) {
        names.push_back(name);
        return std::string();
    };
    bool force = false;
    handlers.option = [&force](const BatchOptionRow&, const std::string&) {
        force = true;  // --force, the one option of --convert
        return std::string();
    };
    const std::string problem = ReadBatchArguments(*FindBatchCommand(option), args, handlers);
    if (!problem.empty()) return Problem(problem);
    // Must come before names[0] and names[1] are read below.
    if (names.size() != count)
        return Problem(option + (count == 1 ? " needs one chart" : " needs IN and OUT.kv3"));
    BatchCommand cmd;
    cmd.kind = kind;
    cmd.chart = names[0];
    cmd.force = force;
    if (count == 2) {
        cmd.output = names[1];
        if (!platform::ExtensionIs(cmd.output, "kv3"))
            return Problem(cmd.output + ": the converted chart must end in .kv3");
    }
    return BatchParse{cmd, {}};
}

// Where the extension of the file name in `path` starts; its end when it has none.
std::size_t ExtensionStart(const std::string& path) {
    // Only the last component is searched, so a dot in a folder name does not count as the start
    // of an extension.
    const std::string name = platform::LastComponent(path);
    const std::size_t dot = name.rfind('.');
    // A name that begins with its only dot, such as ".kv3", counts as having no extension.
    if (dot == std::string::npos || dot == 0) return path.size();
    // For "out/page.png" this is 12 - (8 - 4) = 8, the position of the dot in the whole path.
    return path.size() - (name.size() - dot);
}

std::string FileProblem(const std::string& path, const std::string& what) {
    return path + ": " + what;
}

// The first message the reading showed, as the problem's text.
std::string ReadProblem(const AppState& app, const std::string& fallback) {
    // The cast gives null when some other message box service is installed, and the fallback text
    // is used.
    const auto* messages = dynamic_cast<const BatchMessages*>(app.sys.messageBoxes);
    if (messages != nullptr && !messages->texts.empty()) return messages->texts.front();
    return fallback;
}

// Without this before each step, ReadProblem would report a message left over from an earlier one.
void ForgetMessages(AppState& app) {
    if (auto* messages = dynamic_cast<BatchMessages*>(app.sys.messageBoxes))
        messages->texts.clear();
}

// The lines padded to whole pages of the format now in force.
void RepackLines(AppState& app) {
    PackLines(app, 0);
    PackLines(app, 1);
}

// The template the chart names, beside the chart; "" when it is not there.
std::string TemplateBesideChart(const std::string& chartPath, const std::string& stored) {
    // Only the file name of the stored path is used; the folder saved with it plays no part.
    const std::string name = platform::FileNameOnly(stored);
    if (name.empty()) return {};
    std::string dir = platform::DirectoryOf(chartPath);
    // A chart given by its bare name has no directory part, so the current directory is searched.
    if (dir.empty()) dir = ".";
    return FindFileNoCase(dir, name);
}

}  // namespace

bool ApplyBatchTemplate(AppState& app, const std::string& path, std::string& problem) {
    ForgetMessages(app);
    // Tested before the state is touched, so a missing template leaves the current name and format
    // as they were.
    if (!platform::DefaultFileSystem().isFile(path)) {
        problem = FileProblem(path, "cannot open the template");
        return false;
    }
    const std::string before = app.files.TemplateName;
    // The name serves as the success signal: it is emptied here, and the reading counts as
    // successful only if it equals `path` afterwards. Without the emptying, reading the same
    // template again could look successful after a failure.
    app.files.TemplateName.clear();
    ReadTemplateFile(app, path);
    if (app.files.TemplateName != path) {
        app.files.TemplateName = before;
        problem = FileProblem(path, ReadProblem(app, "Problem reading file"));
        return false;
    }
    // Comes after the reading, because the number of lines on a page depends on the format just
    // loaded.
    RepackLines(app);
    return true;
}

bool IsBatchOption(std::string_view arg) {
    return arg == "--render" || arg == "--dump" || arg == "--convert";
}

BatchParse ParseBatchArguments(const std::vector<std::string>& args) {
    if (args.empty() || !IsBatchOption(args.front())) return Problem("no batch option given");
    if (args.front() == "--render") return ParseRender(args);
    if (args.front() == "--dump") return ParseNames(args, BatchKind::Dump, 1);
    return ParseNames(args, BatchKind::Convert, 2);
}

// "plan.png" with page 3 becomes "plan-3.png"; a name without an extension gets "-3" at its end.
std::string PageFileName(const std::string& output, int page) {
    const std::size_t cut = ExtensionStart(output);
    return output.substr(0, cut) + "-" + std::to_string(page) + output.substr(cut);
}

// Nobody is there to answer, so the text is kept and an answer given at once: OK for a plain
// message, No for every other set of buttons, so that no question is agreed to.
int BatchMessages::show(const platform::MessageBoxRequest& request) {
    texts.push_back(request.text);
    return request.buttons == platform::MbButtons::Ok ? platform::IDOK : platform::IDNO;
}

void PrepareBatchState(AppState& app, const StartupDefaults& defaults) {
    ReadProgramEnv(app, defaults);
    initvars(app);
    // The date order, separator and measure, as the window's start-up reads them.
    if (app.sys.settings != nullptr && app.sys.locale != nullptr)
        app.intl = ReadIntlSettings(*app.sys.settings, *app.sys.locale);
    app.view.bNewSession = 0;
    AllocCharMemory(app);
    AllocMinMemory(app);
    ChartStores& st = app.stores;
    // Num_Lines is an index, not a count: with 20 lines on a page it becomes 19.
    st.Num_Lines = static_cast<std::int16_t>(LinesPerPage(app) - 1);
    LockTaskData(app);
    // The bound is Memory_Lines and is inclusive, so lines beyond the first page are cleared too.
    // The clearing runs with the task data locked.
    for (int line = 0; line <= st.Memory_Lines; ++line) clrentry(app, line);
    UnlockTaskData(app);
}

bool LoadBatchChart(AppState& app, const std::string& path, const std::string& templatePath,
                    std::string& problem) {
    ForgetMessages(app);
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, kMaxChartFileBytes, bytes)) {
        problem = FileProblem(path, "cannot open the file");
        return false;
    }
    // Any result other than 1 is a failure.
    if (ReadChartBytes(app, bytes, false) != 1) {
        problem = FileProblem(path, ReadProblem(app, "Problem reading file"));
        return false;
    }
    // A template named by the caller wins, and the one the chart names is then not looked for.
    if (!templatePath.empty()) return ApplyBatchTemplate(app, templatePath, problem);

    const ChartFileHead head = ReadChartFileHead(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const std::string beside = TemplateBesideChart(path, head.templateName);
    // A template that is not beside the chart is no error; the chart keeps the format its reading
    // left. One that is found but cannot be read fails the whole load.
    if (!beside.empty()) return ApplyBatchTemplate(app, beside, problem);
    return true;
}

int BatchPageCount(const AppState& app) {
    return PageCount(app);
}

bool DumpChart(AppState& app, const std::string& path, std::ostream& out, std::string& problem) {
    // With an empty template path, the dump reflects the template beside the chart if there is
    // one.
    if (!LoadBatchChart(app, path, {}, problem)) return false;
    // LoadBatchChart keeps its bytes to itself, so the file is read again for the head that goes
    // into the JSON.
    std::vector<std::uint8_t> bytes;
    ReadFileBytes(path, kMaxChartFileBytes, bytes);
    const ChartFileHead head = ReadChartFileHead(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    out << ChartToJson(app, head);
    // Flushing first brings a delayed write error into the stream's state, where the next test
    // sees it.
    out.flush();
    if (!out) {
        problem = "standard output: the chart could not be written";
        return false;
    }
    return true;
}

// "plan.kv3" gives "plan.KTP" in the same folder.
std::string FormatTemplateFor(const std::string& output) {
    return output.substr(0, ExtensionStart(output)) + ".KTP";
}

namespace {

// A version-2 chart's own format, written as the template beside the converted chart, which
// names it.
bool WriteOwnFormat(AppState& app, const std::string& output, const ConvertOptions& options,
                    std::string& problem) {
    const std::string templ = FormatTemplateFor(output);
    const platform::FileSystem& files = platform::DefaultFileSystem();
    // A folder of that name also blocks the writing; with --force neither is checked.
    if (!options.force && (files.isFile(templ) || files.isDirectory(templ))) {
        problem = templ + ": the chart's own format is not written over this file without --force";
        return false;
    }
    ForgetMessages(app);
    if (WriteTemplateFile(app, templ) != 1) {
        problem = BatchWriteProblem(templ, ReadProblem(app, "the template could not be written"));
        return false;
    }
    // Set before ConvertChart writes the chart, so the chart names this template. Just the file
    // name is kept, which is enough for TemplateBesideChart to find it next to the chart.
    app.files.TemplateName = platform::FileNameOnly(templ);
    if (options.said != nullptr)
        *options.said << templ << ": the chart's own format, written as the template it names\n";
    return true;
}

}  // namespace

// Unlike LoadBatchChart, applies no template after reading. A version-2 chart's own format is
// therefore still in force when WriteOwnFormat saves it.
bool ConvertChart(AppState& app, const std::string& path, const std::string& output,
                  std::string& problem, const ConvertOptions& options) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, kMaxChartFileBytes, bytes)) {
        problem = FileProblem(path, "cannot open the file");
        return false;
    }
    ForgetMessages(app);
    if (ReadChartBytes(app, bytes, false) != 1) {
        problem = FileProblem(path, ReadProblem(app, "Problem reading file"));
        return false;
    }
    const ChartFileHead head = ReadChartFileHead(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const ChartVersion* version = ChartVersionOfTag(head.tag);
    // A tag that matches no known version gives null and takes the other branch.
    if (version != nullptr && IsVersion2Chart(version->versno)) {
        // The template goes first; if it cannot be written, the chart is not written either.
        if (!WriteOwnFormat(app, output, options, problem)) return false;
    } else if (const std::string named = platform::FileNameOnly(head.templateName);
               !named.empty()) {
        // The chart keeps naming the template it named, found or not (by its file name).
        app.files.TemplateName = named;
    }
    ForgetMessages(app);
    if (WriteChartFile(app, output) != 1) {
        problem = BatchWriteProblem(output, ReadProblem(app, "the chart could not be written"));
        return false;
    }
    return true;
}

// Rounds to the nearest pixel, halves upward for positive sizes: 8.5 inches at 75 dpi is 637.5 and
// becomes 638.
int PixelsAcross(double inches, int dpi) {
    return static_cast<int>(std::lround(inches * dpi));
}

std::string PngSizeProblem(const std::string& output, double widthInches, double heightInches,
                           int dpi) {
    const auto fits = [&](int d) {
        const int w = PixelsAcross(widthInches, d);
        const int h = PixelsAcross(heightInches, d);
        // Both sides must be positive and within the limit before the area is compared; the area
        // is computed as long long so the product cannot overflow an int.
        return w > 0 && h > 0 && w <= kMaxPngSide && h <= kMaxPngSide &&
               static_cast<long long>(w) * h <= kMaxPngPixels;
    };
    if (fits(dpi)) return {};
    const std::string size = std::to_string(PixelsAcross(widthInches, dpi)) + " x " +
                             std::to_string(PixelsAcross(heightInches, dpi));
    // Steps down from the requested resolution, so the first one that fits is the largest below
    // it. If none fits, the search ends one below kBatchMinDpi, which the next test recognises.
    int largest = dpi;
    while (largest >= kBatchMinDpi && !fits(largest)) --largest;
    if (largest < kBatchMinDpi)
        return output + ": a page of " + size + " pixels is too large for a PNG";
    return output + ": a page of " + size + " pixels is too large for a PNG (at most " +
           std::to_string(kMaxPngPixels / 1'000'000) + " million pixels, " +
           std::to_string(kMaxPngSide) + " a side); the largest --dpi that fits is " +
           std::to_string(largest);
}

std::string BatchWriteProblem(const std::string& file, const std::string& what) {
    // The reason recorded by the atomic write is preferred; only when it is empty is the file
    // probed. If both are empty, the brackets are left out.
    std::string reason = platform::AtomicWriteFailureReason();
    if (reason.empty()) reason = platform::WriteProbeReason(file);
    return file + ": " + what + (reason.empty() ? std::string() : " (" + reason + ")");
}

double PaperWidthInches(const AppState& app) {
    const double w = app.format.xuser_inch;
    // NaN needs its own test because the comparison with 0 is false for it, and it would pass as a
    // width.
    return (std::isnan(w) || w <= 0.0) ? kDefaultPaperWidth : w;
}

double PaperHeightInches(const AppState& app) {
    const double h = app.format.yuser_inch;
    return (std::isnan(h) || h <= 0.0) ? kDefaultPaperHeight : h;
}

// The list is built once for each output type, which hdctyp selects, and the type is left at the
// screen afterwards.
void BuildBatchFontCatalogues(AppState& app) {
    app.device.hdctyp = kOutScreen;
    FontList(app);
    app.device.hdctyp = kOutPrinter;
    FontList(app);
    app.device.hdctyp = kOutScreen;
}

bool DrawChartPage(AppState& app, platform::DrawingContext& dc, int page) {
    OutputDevice& dev = app.device;
    const platform::DeviceCaps caps = dc.caps();
    // As a printer pass, text is measured on `dc` itself, so no reference context is needed.
    dev.hdctyp = kOutPrinter;
    dev.hDCTmp = &dc;
    dev.hDCdum = nullptr;
    dev.Dev_Type = static_cast<std::int16_t>(caps.technology);
    // Clamped before the narrowing to 16 bits: 100000 colours become 32767 and not a wrapped
    // value. The page sizes below are treated alike.
    dev.Num_Colors = static_cast<std::int16_t>(std::clamp(caps.numColors, 2, 32767));
    dev.device_pixinch_x = caps.logPixelsX > 0 ? caps.logPixelsX : 96;
    dev.device_pixinch_y = caps.logPixelsY > 0 ? caps.logPixelsY : 96;
    dev.win_hsize = dev.xwin_pix = static_cast<std::int16_t>(std::clamp(caps.horzRes, 0, 32767));
    dev.win_vsize = dev.ywin_pix = static_cast<std::int16_t>(std::clamp(caps.vertRes, 0, 32767));
    app.geometry.logical_pix_x = 10000;
    app.geometry.logical_pix_y = 10000;
    SetMapping100(dev, PaperWidthInches(app), PaperHeightInches(app));

    app.view.CUR_PAGE = static_cast<std::int16_t>(page);
    app.view.nHscrollPos = 0;
    app.view.nVscrollPos = 0;
    dc.setWindowOrigin(platform::Point{0, 0});

    // The lock is released at the end only if it was taken here, so a caller that already held it
    // keeps it.
    const bool wasLocked = app.stores.bTaskLocked;
    LockTaskData(app);
    bool drawn = false;
    if (MakeObjects(app) != 0) {
        // Covers the whole logical page, 10000 units each way, so the complete page counts as
        // needing a repaint.
        app.pass.UpdateRect = platform::Rect{0, 0, getx(app, 10000), gety(app, 10000)};
        // Cleared before the drawing and read after it, so the result speaks for this page alone.
        app.pass.bMemoryLow = false;
        PlotMC(app);
        drawn = !app.pass.bMemoryLow;
    }
    // Runs even when MakeObjects failed, to release whatever it had made by then.
    EliminateObjects(app);
    if (!wasLocked) UnlockTaskData(app);
    dev.hdctyp = kOutScreen;
    // The context belongs to the caller, so no pointer to it may stay behind in the device state.
    dev.hDCTmp = nullptr;
    return drawn;
}

}  // namespace korvane
