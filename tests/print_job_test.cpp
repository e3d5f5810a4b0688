// Print jobs: the pages of the range drawn by the drawing pass on the printer, the device set-up
// (scale, centring, colours, pens), copies, the 95 percent rule and message 65, the banding
// path with its progress texts, Cancel and failing escapes, and everything given back after.
#include <gtest/gtest.h>

#include "files/print_progress.h"
#include "print_fixture.h"
#include "resources/print_dialogs.h"

namespace korvane::print_test {
namespace {

using platform::Point;
using platform::testing::DrawOp;
using platform::testing::RectOp;

// Shared edges count as inside, so a clip equal to the whole band passes; one pixel beyond on a
// single side fails.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST_F(PrintTest, PagesTwoToThreeOfAThreePageChartGoToThePdfPrinter) {
    app.env.CurPrinter = std::string(platform::kPdfPrinterName);
    app.env.CurPort = std::string(platform::kPdfPrinterPort);
    app.print.pdfOutputFile = "/tmp/chart.pdf";
    // The current page lies outside the range 2 to 3. The job has to move through other pages to
    // print them, so finding 1 here afterwards shows that the page was put back.
    app.view.CUR_PAGE = 1;
    AnswerRange("2", "3");

    // While the job runs, the window is held and the printer is the output.
    bool heldDuringJob = false;
    // Each run of the hook overwrites the flag, so the last one before the job ends decides. The
    // flag starts false, so a job that never processes events fails the check as well.
    printing.onProcessEvents = [&] {
        heldDuringJob = !tp.window.enabled && app.view.bChildWindow &&
                        app.device.hdctyp == kOutPrinter && app.print.bPrinterOpen;
    };
    EXPECT_EQ(PrintTheChart(app), 1);
    EXPECT_TRUE(heldDuringJob);

    ASSERT_EQ(printing.jobs.size(), 1u);
    const TestPrinting::Job& job = printing.jobs[0];
    EXPECT_EQ(job.target.printer, "PDF File");
    EXPECT_EQ(job.target.outputFile, "/tmp/chart.pdf");
    EXPECT_EQ(job.docName, "Korvane");
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    ASSERT_EQ(job.pages.size(), 2u);
    // Page 2 holds lines 8 to 14, page 3 lines 15 to 21.
    const std::vector<std::string> second = TaskTexts(job.pages[0]);
    const std::vector<std::string> third = TaskTexts(job.pages[1]);
    // Has compares beginnings. With 21 lines, "Task 8", "Task 14", "Task 15" and "Task 21" can
    // each match one description alone, while "Task 1" would also match 10 to 19.
    EXPECT_TRUE(Has(second, "Task 8"));
    EXPECT_TRUE(Has(second, "Task 14"));
    EXPECT_FALSE(Has(second, "Task 7 "));
    EXPECT_FALSE(Has(second, "Task 15"));
    EXPECT_TRUE(Has(third, "Task 15"));
    EXPECT_TRUE(Has(third, "Task 21"));
    EXPECT_FALSE(Has(third, "Task 14"));

    EXPECT_EQ(app.view.CUR_PAGE, 1);
    EXPECT_FALSE(app.view.bUserAbort);
    EXPECT_TRUE(Shown().empty());
    ExpectNothingOfTheJobLeft();
    // Asserted rather than expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(tp.window.invalidated.empty());
    EXPECT_FALSE(tp.window.invalidated.back().rect.has_value());  // the whole window again
}

TEST_F(PrintTest, CancelInThePageRangeDialogPrintsNothing) {
    tp.dialogs->expect("PAGERANG").click(2);
    EXPECT_EQ(PrintTheChart(app), 0);
    EXPECT_TRUE(printing.jobs.empty());
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
}

TEST_F(PrintTest, StartOfAJobKeepsTheCurrentPageAndFixesAZeroPageAndLineCount) {
    app.view.CUR_PAGE = 0;
    app.format.Lines_Per_Page = 0;
    // The dialog is cancelled, so the corrections checked below cannot depend on a job being
    // started.
    tp.dialogs->expect("PAGERANG").click(2);
    PrintTheChart(app);
    EXPECT_EQ(app.view.CUR_PAGE, 1);
    // The saved page is the corrected 1, not the 0 the test began with; restoring from it cannot
    // bring the zero back.
    EXPECT_EQ(app.print.savemaj, 1);
    EXPECT_EQ(app.format.Lines_Per_Page, 7);
}

TEST_F(PrintTest, ThePrinterGetsTheScaleTheCentringAndItsOwnPens) {
    AnswerRange("1", "1");
    // The device and the pen are copied while the job runs. Once PrintTheChart returns, app holds
    // the screen's output and pens again, and reading them then would test the wrong device.
    OutputDevice during;
    std::optional<platform::Pen> pen;
    printing.onProcessEvents = [&] {
        during = app.device;
        pen = app.objects.hColorPen[13];
    };
    ASSERT_EQ(PrintTheChart(app), 1);

    // 300 pixels per inch over an 11 x 8.5 inch chart.
    EXPECT_EQ(during.Dev_Type, static_cast<int>(platform::Technology::RasterPrinter));
    EXPECT_EQ(during.Num_Colors, 2);
    // The chart is 10000 units wide and high whatever its size in inches. The integer divisors are
    // units per inch, cut off: 10000 / 11 = 909.09 gives 909, and 10000 / 8.5 = 1176.47 gives
    // 1176.
    EXPECT_EQ(during.factimx, 300);
    EXPECT_EQ(during.facdivx, 909);
    EXPECT_EQ(during.facdivy, 1176);
    // The floating scale is built from the uncut quotient, so it is 0.33 pixels per unit and not
    // 300 / 909 = 0.33003.
    EXPECT_DOUBLE_EQ(during.scalex, 300.0 / (10000.0 / 11.0));
    // The chart is centred as 10200 units on the 3150 x 2400 pixels printable area.
    const auto& page = printing.jobs[0].pages[0];
    ASSERT_TRUE(page.origin.has_value());
    // Across, 10200 x 0.33 = 3366 pixels, and (3150 - 3366) / 2 = -108. Down, the scale is 300 /
    // 1176.47 = 0.255, so 10200 x 0.255 = 2601 and (2400 - 2601) / 2 = -100.5. The page origin
    // carries these offsets with the sign turned.
    EXPECT_EQ(*page.origin, (Point{108, 100}));  // offsets -108.0 and -100.5, truncated
    // trunc(0.255 x 10) = 2: the printer's pens are two pixels wide.
    ASSERT_TRUE(pen.has_value());
    EXPECT_EQ(pen->width, 2);
}

TEST_F(PrintTest, APlotterIsNeitherCentredNorBanded) {
    Laser().caps.technology = platform::Technology::Plotter;
    // Banding is switched on and bands are supplied, and the chart is the same size as the one the
    // banding tests print in bands. The technology alone therefore has to keep the plotter on
    // whole pages.
    Laser().caps.banding = true;
    Laser().bands = {Rect{0, 0, 3150, 1200}, Rect{0, 1200, 3150, 2400}};
    AnswerRange("1", "2");
    ASSERT_EQ(PrintTheChart(app), 1);
    const auto& job = printing.jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    for (const auto& page : job.pages) {
        EXPECT_TRUE(page.bands.empty());
        EXPECT_EQ(*page.origin, (Point{0, 0}));
    }
}

TEST_F(PrintTest, PrinterPenWidthsFollowTheScaleAndTheResolution) {
    // Charts sized so that trunc(scaley x 10) = 1 at each resolution.
    struct Case {
        int dpi;
        double chartInches;
        int width;
    };
    // All three cases give the same scale: 300 x 5 / 10000 = 0.15, and 1500 / 10000 = 0.15 for the
    // other two. Ten times that truncates to 1, so the differing widths 1, 2 and 3 come from the
    // resolution and not from the scale.
    for (const Case c : {Case{300, 5.0, 1}, Case{720, 1500.0 / 720.0, 2}, Case{1200, 1.25, 3}}) {
        SCOPED_TRACE(c.dpi);
        printing.jobs.clear();
        // The resolution is held in two places, the printing device and the font service. Both
        // have to change together, or the pens and the printer's font catalogue would be made for
        // different resolutions.
        Laser().caps.logPixelsX = Laser().caps.logPixelsY = c.dpi;
        tp.fonts.printerCaps.logPixelsX = tp.fonts.printerCaps.logPixelsY = c.dpi;
        app.format.xuser_inch = app.format.yuser_inch = c.chartInches;
        AnswerRange("1", "1");
        std::optional<platform::Pen> solid, thick;
        printing.onProcessEvents = [&] {
            solid = app.objects.hColorPen[13];
            thick = app.objects.hThickColorPen[13];
        };
        ASSERT_EQ(PrintTheChart(app), 1);
        ASSERT_TRUE(solid && thick);
        EXPECT_EQ(solid->width, c.width);
        // The thick pen is three times the final width, after the resolution has been taken into
        // account: 9 pixels at 1200 dpi, not 3.
        EXPECT_EQ(thick->width, 3 * c.width);
        EXPECT_EQ(app.objects.fonts_prt.ly, c.dpi);  // the catalogue is the printer's
    }
}

TEST_F(PrintTest, CopiesAreAskedOfTheDeviceAndNeverRepeated) {
    // The device can make one copy where three are asked. The job still holds two pages, not six:
    // the shortfall is not made up by sending the pages again.
    Laser().maxCopies = 1;
    AnswerRange("1", "2", "3");
    ASSERT_EQ(PrintTheChart(app), 1);
    const auto& job = printing.jobs[0];
    EXPECT_EQ(job.copiesAsked, 3);
    EXPECT_EQ(job.copiesMade, 1);
    EXPECT_EQ(job.pages.size(), 2u);
}

TEST_F(PrintTest, AChartTooWideForThePaperPrintsAt95PercentOnceAndKeepsItsSize) {
    // Printable 10 x 8 inches: 10 < 0.916 x 11 = 10.08, but 0.916 x 10.45 = 9.57 fits.
    Laser().caps.horzSizeMM = 254;
    app.format.xuser_inch = 11.0;
    app.format.yuser_inch = 8.5;
    AnswerRange("1", "1");
    double widthDuring = 0.0;
    // The reduced size exists only during the job, so the hook has to catch it; afterwards the
    // format reads 11.0 again.
    printing.onProcessEvents = [&] { widthDuring = app.format.xuser_inch; };
    ASSERT_EQ(PrintTheChart(app), 1);
    EXPECT_DOUBLE_EQ(widthDuring, 11.0 * 0.95);
    EXPECT_DOUBLE_EQ(app.format.xuser_inch, 11.0);
    EXPECT_DOUBLE_EQ(app.format.yuser_inch, 8.5);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PrintTest, AChartTooLargeEvenAt95PercentShowsMessage65Only) {
    // The second try fails too: 0.916 x 10.45 = 9.57 inches is still more than 203 / 25.4 = 7.99.
    Laser().caps.horzSizeMM = 203;  // 8 inches for an 11 inch chart
    AnswerRange("1", "1");
    EXPECT_EQ(PrintTheChart(app), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{Msg(65)});
    // A job is recorded but not started, so the size is judged after the printer has been opened
    // and before startDoc. The refusal therefore has to give back an open device.
    EXPECT_FALSE(printing.jobs.empty());
    EXPECT_FALSE(printing.jobs[0].started);
    EXPECT_DOUBLE_EQ(app.format.xuser_inch, 11.0);
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    EXPECT_TRUE(tp.window.enabled);
}

TEST_F(PrintTest, APrinterThatCannotBeOpenedShowsMessage63) {
    Laser().canOpen = false;
    AnswerRange("1", "1");
    EXPECT_EQ(PrintTheChart(app), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{Msg(63)});
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
}

TEST_F(PrintTest, DecliningToNameThePdfFileEndsQuietly) {
    app.env.CurPrinter = std::string(platform::kPdfPrinterName);
    // Declining the file name returns 0 like a printer that cannot be opened, but it is the user's
    // own choice, so no message 63 follows.
    printing.declinePdfFile = true;
    AnswerRange("1", "1");
    EXPECT_EQ(PrintTheChart(app), 0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(printing.jobs.empty());
}

TEST_F(PrintTest, WithoutANamedPrinterTheSystemDefaultPrints) {
    app.env.CurPrinter.clear();
    app.env.CurPort.clear();
    AnswerRange("1", "1");
    ASSERT_EQ(PrintTheChart(app), 1);
    EXPECT_EQ(printing.jobs[0].target.printer, kLaser);

    // A system without printers prints to the PDF file.
    printing.devices.clear();
    AnswerRange("1", "1");
    ASSERT_EQ(PrintTheChart(app), 1);
    // The jobs are not cleared between the two runs, so the second one is at index 1.
    EXPECT_EQ(printing.jobs[1].target.printer, "PDF File");
}

// --- bands ---

class BandingTest : public PrintTest {
  protected:
    // The base constructor has already added the laser, which Laser() relies on. The three bands
    // of 800 rows cover the 2400 pixel page without gap or overlap.
    BandingTest() {
        Laser().caps.banding = true;
        Laser().bands = {Rect{0, 0, 3150, 800}, Rect{0, 800, 3150, 1600},
                         Rect{0, 1600, 3150, 2400}};
    }
};

TEST_F(BandingTest, ALargeChartIsDrawnIntoEveryBandOfEveryPage) {
    AnswerRange("1", "2");
    ASSERT_EQ(PrintTheChart(app), 1);
    const auto& job = printing.jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    for (const auto& page : job.pages) {
        // The count is asserted first because the loop indexes both band lists up to 3.
        ASSERT_EQ(page.bands.size(), 3u);
        for (std::size_t b = 0; b < 3; ++b) {
            const auto& band = page.bands[b];
            EXPECT_EQ(band.rect, Laser().bands[b]);
            ASSERT_FALSE(band.ops.empty());
            // The whole page is drawn into each band, everything clipped to the band: the
            // chart frame is in every band.
            int rects = 0;
            for (const DrawOp& op : band.ops) {
                // The generic lambda is compiled for every kind of DrawOp, so a new kind needs a
                // clip member too.
                const auto clip = std::visit([](const auto& o) { return o.clip; }, op);
                ASSERT_TRUE(clip.has_value());
                EXPECT_TRUE(Inside(*clip, band.rect));
                if (std::holds_alternative<RectOp>(op)) ++rects;
            }
            EXPECT_GE(rects, 1);
        }
    }
    // The band counter starts again on each page.
    std::vector<std::string> texts;
    // The list holds texts set on any control of the dialog, so it is filtered to the status line
    // before the order is compared.
    for (const auto& [id, text] : printing.dialogTexts)
        if (id == printprogress_dialog::kStatus) texts.push_back(text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Sending Band 1 to Printer", "Sending Band 2 to Printer",
                                        "Sending Band 3 to Printer", "Sending Band 1 to Printer",
                                        "Sending Band 2 to Printer", "Sending Band 3 to Printer"}));
    ExpectNothingOfTheJobLeft();
}

TEST_F(BandingTest, AChartOfFiveInchesOrLessPrintsWholePages) {
    app.format.xuser_inch = 4.0;
    app.format.yuser_inch = 4.0;
    AnswerRange("1", "1");
    ASSERT_EQ(PrintTheChart(app), 1);
    const auto& page = printing.jobs[0].pages.at(0);
    EXPECT_TRUE(page.bands.empty());
    // Without bands the drawing is recorded on the page itself, so an empty band list must not be
    // mistaken for an empty page.
    EXPECT_FALSE(page.ops.empty());
}

// --- ending early ---

TEST_F(BandingTest, CancelDuringAJobEndsItAndLeavesNothingBehind) {
    AnswerRange("1", "3");
    // A page inside the range but not its first: Cancel strikes while page 1 is being drawn, so
    // the job must restore 2 on the early way out as well.
    app.view.CUR_PAGE = 2;
    printing.onProcessEvents = [&] {
        // Cancel once the second band of the first page has been sent.
        if (app.print.bandCount == 2)
            if (auto* dialog = printing.openDialog()) dialog->click(printprogress_dialog::kCancel);
    };
    EXPECT_EQ(PrintCommand(app), 0);
    EXPECT_TRUE(app.view.bUserAbort);
    const auto& job = printing.jobs[0];
    EXPECT_TRUE(job.aborted);
    EXPECT_FALSE(job.ended);
    EXPECT_TRUE(job.pages.empty());  // the first page never completed
    EXPECT_EQ(app.view.CUR_PAGE, 2);
    EXPECT_DOUBLE_EQ(app.format.xuser_inch, 11.0);
    EXPECT_TRUE(Shown().empty());
    ExpectNothingOfTheJobLeft();
}

TEST_F(PrintTest, CancelBetweenWholePagesKeepsThePagesAlreadySent) {
    AnswerRange("1", "3");
    // The hook reads jobs[0] unchecked, so it relies on events being processed only after the job
    // has been opened. The test on openDialog covers a run after Cancel has closed the dialog.
    printing.onProcessEvents = [&] {
        if (printing.jobs[0].pages.size() == 1)
            if (auto* dialog = printing.openDialog()) dialog->click(printprogress_dialog::kCancel);
    };
    EXPECT_EQ(PrintTheChart(app), 0);
    EXPECT_TRUE(app.view.bUserAbort);
    // Aborting does not take back a page whose newFrame has gone through, unlike the banded case
    // above, where the first page was still incomplete.
    EXPECT_EQ(printing.jobs[0].pages.size(), 1u);
    EXPECT_TRUE(printing.jobs[0].aborted);
    ExpectNothingOfTheJobLeft();
}

TEST_F(PrintTest, AFailingEscapeEndsTheJobEarly) {
    // Escapes: 1 startDoc, 2 the first page's newFrame, 3 the second page's.
    for (int failing : {1, 3}) {
        SCOPED_TRACE(failing);
        printing.jobs.clear();
        // The count of escapes runs on across jobs unless it is reset, and the failing number is
        // meant to count from this job's startDoc.
        printing.escapes = 0;
        printing.failEscape = failing;
        AnswerRange("1", "3");
        EXPECT_EQ(PrintTheChart(app), 0);
        EXPECT_TRUE(app.view.bUserAbort);
        const auto& job = printing.jobs[0];
        EXPECT_TRUE(job.aborted);
        // With startDoc failing no page is begun; with the third escape failing the first page is
        // already complete and stays.
        EXPECT_EQ(job.pages.size(), failing == 1 ? 0u : 1u);
        ExpectNothingOfTheJobLeft();
    }
}

TEST_F(PrintTest, ADocumentThatCannotBeEndedIsReportedAsNotPrinted) {
    // The range of one page is what makes endDoc the third escape; with more pages the third would
    // be the second page's newFrame.
    printing.failEscape = 3;  // startDoc, newFrame, then endDoc
    AnswerRange("1", "1");
    EXPECT_EQ(PrintTheChart(app), 0);
    EXPECT_TRUE(app.view.bUserAbort);
    EXPECT_EQ(Shown(), std::vector<std::string>{Msg(63)});
    ExpectNothingOfTheJobLeft();
}

TEST_F(PrintTest, TheCommandFreesTheDescriptionFontsAndTakesOverTypedText) {
    int pickedUp = 0;
    app.pass.windowHooks.PickUpText = [&](AppState&) { ++pickedUp; };
    app.objects.bDescFontsActive = true;
    app.objects.hDescFont = platform::Font{"Roman", 20};
    // The dialog is cancelled, so taking over the text and freeing the fonts must happen whether
    // or not anything is printed.
    tp.dialogs->expect("PAGERANG").click(2);
    PrintCommand(app);
    EXPECT_EQ(pickedUp, 1);
    EXPECT_FALSE(app.objects.bDescFontsActive);
    EXPECT_FALSE(app.objects.hDescFont);
}

TEST_F(PrintTest, TheBandNoticeReachesOnlyAnOpenProgressDialog) {
    EXPECT_EQ(PrintBandSentCommand(app), 0);

    PRINTDLGPROC proc(app);
    auto dialog = printing.openModeless(PrintProgressTemplate(), proc);
    ASSERT_TRUE(dialog);
    // The application now owns the dialog; the test goes on with the plain pointer from
    // openDialog.
    app.print.hDlgPrint = std::move(dialog);
    app.print.bandCount = 7;  // a counter left from an earlier page
    auto* open = printing.openDialog();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->caption(), "Korvane");
    EXPECT_EQ(open->text(printprogress_dialog::kStatus), "Sending Chart to Printer");

    app.print.bandCount = 0;
    // From 0 the notice reads "Band 1", which is why setting the counter to 0 is enough to restart
    // the numbering.
    EXPECT_EQ(PrintBandSentCommand(app), 1);
    EXPECT_EQ(open->text(printprogress_dialog::kStatus), "Sending Band 1 to Printer");

    // The state of a running job is set by hand, because no job runs here. What changes below is
    // thus the work of the Cancel button itself, not of the job's clean-up.
    app.device.hdctyp = kOutPrinter;
    tp.window.enabled = false;
    open->click(printprogress_dialog::kCancel);
    EXPECT_TRUE(app.view.bUserAbort);
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    EXPECT_TRUE(tp.window.enabled);
    // Read through the plain pointer, so the dialog object has to outlive its own closing until
    // the owner is reset.
    EXPECT_FALSE(open->isOpen());
    EXPECT_EQ(PrintBandSentCommand(app), 0);
    // The procedure is local to this test while app belongs to the fixture and lives longer.
    // Resetting here keeps the dialog from outliving the procedure it was opened with.
    app.print.hDlgPrint.reset();
}

}  // namespace
}  // namespace korvane::print_test
