// The printing dialogs driven headless: the page range with its checks, copies and the
// gray-shades box; the printer setup dialog with its list, Setup and Ok, and how a list line
// is resolved to its printer.
#include <gtest/gtest.h>

#include "files/print_range.h"
#include "files/prsetup.h"
#include "print_fixture.h"

namespace korvane::print_test {
namespace {

using platform::PrinterEntry;

// --- page range ---

class PageRangeTest : public PrintTest {
  protected:
    // Gives three pages, the limit that the range tests below work against.
    PageRangeTest() {
        MakeLines(23);
        app.format.Lines_Per_Page = 10;
    }
    // Scripts the next opening of the page range dialog, so it must be set up before RunPageRange
    // is called.
    platform::testing::DialogScript& Range() { return tp.dialogs->expect("PAGERANG"); }
    // Needs at least one run before it, since back() on an empty container is undefined.
    const platform::testing::TestDialogHost::Run& LastRun() const {
        return tp.dialogs->runs.back();
    }
};

TEST_F(PageRangeTest, OpensOnEveryPageOneCopyAndTheGrayShadesSetting) {
    app.format.bGrayScale = 1;
    std::string from, to, copies;
    // Starts at neither 0 nor 1, so a reading that never took place cannot pass for a box state.
    int gray = -1;
    Range()
        .readText(1706, &from)
        .readText(1707, &to)
        .readText(1708, &copies)
        .readChecked(108, &gray);
    // The readings are stored while the dialog runs, so they are valid only after this call. The
    // script clicks nothing, and the result is 0, the same as for Cancel.
    EXPECT_EQ(RunPageRange(app), 0);
    EXPECT_EQ(from, "1");
    EXPECT_EQ(to, "3");  // 23 lines at 10 a page
    EXPECT_EQ(copies, "1");
    EXPECT_EQ(gray, 1);
}

TEST_F(PageRangeTest, OkAcceptsOnlyARangeOfTheChartsPages) {
    struct Case {
        const char* from;
        const char* to;
        bool accepted;
    };
    for (const Case c :
         {Case{"1", "3", true}, Case{"2", "2", true}, Case{"3", "3", true}, Case{"2", "4", false},
          Case{"0", "2", false}, Case{"3", "2", false}, Case{"4", "4", false},
          Case{"-1", "2", false}, Case{"x", "2", false}, Case{"150", "3", false}}) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        tp.messageBoxes.shown.clear();
        // Clicks Ok and then Cancel. An accepted range closes at Ok and leaves Cancel unused; a
        // refused one keeps the dialog open and needs it. So the number of actions left tells
        // which happened.
        Range().type(1706, c.from).type(1707, c.to).click(1).click(2);
        const int result = RunPageRange(app);
        if (c.accepted) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(LastRun().closedByScript);
            EXPECT_EQ(LastRun().actionsLeft, 1);  // Cancel was never needed
            // Only rows with plain numbers are accepted, so stoi does not meet the "x".
            EXPECT_EQ(app.print.Print_From, std::stoi(c.from));
            EXPECT_EQ(app.print.Print_To, std::stoi(c.to));
            EXPECT_TRUE(Shown().empty());
        } else {
            // Message 64, and the dialog stayed open until Cancel.
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Shown(), std::vector<std::string>{Msg(64)});
            EXPECT_EQ(LastRun().actionsLeft, 0);
        }
    }
}

TEST_F(PageRangeTest, CopiesOutsideOneTo99BecomeOneAndFieldsReadTwoDigits) {
    struct Case {
        const char* typed;
        int copies;
    };
    // "150" is cut to its first two characters and so becomes a valid 15, while "" and "-4" read
    // as 0 and -4 and fall back to 1.
    for (const Case c : {Case{"3", 3}, Case{"99", 99}, Case{"0", 1}, Case{"150", 15}, Case{"", 1},
                         Case{"-4", 1}, Case{"7x", 7}}) {
        SCOPED_TRACE(c.typed);
        // The pages are left as the dialog opened them, 1 to 3, so Ok passes the range check.
        Range().type(1708, c.typed).click(1);
        ASSERT_EQ(RunPageRange(app), 1);
        EXPECT_EQ(app.print.copies, c.copies);
    }
}

TEST_F(PageRangeTest, TheGrayShadesBoxSetsTheSettingAtOnce) {
    app.format.bGrayScale = 0;
    Range().click(108).click(2);  // then Cancel
    EXPECT_EQ(RunPageRange(app), 0);
    EXPECT_EQ(app.format.bGrayScale, 1);
    // Cancel kept the change above, so the box is now checked and this click clears it.
    Range().click(108).click(1);
    EXPECT_EQ(RunPageRange(app), 1);
    EXPECT_EQ(app.format.bGrayScale, 0);
}

TEST(PageCount, IsTheLinesInWholePagesAndAtLeastOne) {
    platform::testing::TestPlatform tp;
    AppState app{tp.services};
    struct Case {
        int numLines;
        int perPage;
        int pages;
    };
    // The rows fit Num_Lines as the number of the last line counted from 0: 19 means 20 lines, two
    // full pages, while 20 means one line more and a third page. Zero or fewer lines per page
    // gives one page instead of a division by zero.
    for (const Case c : {Case{22, 10, 3}, Case{19, 10, 2}, Case{20, 10, 3}, Case{0, 7, 1},
                         Case{-1, 7, 1}, Case{20, 0, 1}, Case{20, -3, 1}, Case{2999, 1, 3000}}) {
        app.stores.Num_Lines = static_cast<std::int16_t>(c.numLines);
        app.format.Lines_Per_Page = static_cast<std::int16_t>(c.perPage);
        EXPECT_EQ(PrintPageCount(app), c.pages) << c.numLines << " / " << c.perPage;
    }
}

// Blanks and signs use up the two characters as well. Text without a leading number gives 0, which
// the range check refuses and the copies field turns into 1.
TEST(PageRangeField, ReadsItsFirstTwoCharacters) {
    EXPECT_EQ(ReadTwoDigits("12"), 12);
    EXPECT_EQ(ReadTwoDigits("150"), 15);
    EXPECT_EQ(ReadTwoDigits(" 7"), 7);
    EXPECT_EQ(ReadTwoDigits("-3"), -3);
    EXPECT_EQ(ReadTwoDigits("4a"), 4);
    EXPECT_EQ(ReadTwoDigits("a4"), 0);
    EXPECT_EQ(ReadTwoDigits(""), 0);
    EXPECT_EQ(ReadTwoDigits("  9"), 0);  // the digit lies beyond the two characters read
}

// --- printer setup ---

class PrinterSetupTest : public PrintTest {
  protected:
    // The order of adding fixes the list positions used below: 0 the laser on LPT1:, 1 the
    // plotter, 2 the laser on LPT2:, with the PDF printer at 3.
    PrinterSetupTest() {
        TestPrinterDevice plotter;
        plotter.entry = {"Plotter", "COM1:", "HPGL.DRV"};
        plotter.hasSettingsDialog = false;
        printing.devices.push_back(plotter);
        // A copy, so changing its port leaves the first laser on LPT1:.
        TestPrinterDevice laserOnLpt2 = Laser();
        laserOnLpt2.entry.port = "LPT2:";
        printing.devices.push_back(laserOnLpt2);
    }
    platform::testing::DialogScript& PrSetupDialog() { return tp.dialogs->expect("PRSETUP"); }
    const platform::testing::TestDialogHost::Run& LastRun() const {
        return tp.dialogs->runs.back();
    }
};

TEST_F(PrinterSetupTest, ListsEveryPrinterOnEachPortWithThePdfPrinterAndSelectsTheCurrent) {
    // Two lines carry the same printer's name, so only the port can pick position 2.
    app.env.CurPort = "LPT2:";
    std::vector<std::string> lines;
    int sel = -2;
    PrSetupDialog().readList(103, &lines).readSel(103, &sel).click(2);
    EXPECT_EQ(PrSetup(app), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"Office Laser on LPT1:", "Plotter on COM1:",
                                               "Office Laser on LPT2:", "PDF File on FILE:"}));
    EXPECT_EQ(sel, 2);
    // Cancel changes nothing; the window is repainted after the dialog.
    EXPECT_EQ(app.env.CurPrinter, kLaser);
    EXPECT_TRUE(app.print.achPrinter.empty());
    ASSERT_FALSE(tp.window.invalidated.empty());
}

TEST_F(PrinterSetupTest, WithoutANamedPrinterTheDefaultPrintersLineIsSelected) {
    app.env.CurPrinter.clear();
    app.env.CurPort.clear();
    printing.defaultName = "Plotter";
    int sel = -2;
    PrSetupDialog().readSel(103, &sel).click(2);
    PrSetup(app);
    EXPECT_EQ(sel, 1);
}

TEST_F(PrinterSetupTest, OkMakesTheSelectionCurrentForTheRestOfTheRun) {
    // Fonts may have been opened earlier, so only growth beyond this count shows a new listing.
    const std::size_t opensBefore = tp.fonts.opened.size();
    PrSetupDialog().select(103, 1).click(1);
    EXPECT_EQ(PrinterSetupCommand(app), 1);
    EXPECT_EQ(app.env.CurPrinter, "Plotter");
    EXPECT_EQ(app.env.CurPort, "COM1:");
    EXPECT_EQ(app.env.CurDriver, "HPGL");  // without its extension
    EXPECT_EQ(app.print.achPrinter, "Plotter");
    EXPECT_EQ(app.print.achPort, "COM1:");
    // The printer fonts are listed again, for the new printer.
    ASSERT_GT(tp.fonts.opened.size(), opensBefore);
    EXPECT_EQ(tp.fonts.opened.back().device, platform::FontDevice::Printer);
    EXPECT_EQ(tp.fonts.opened.back().printer, "Plotter");
    // The settings file is not written.
    EXPECT_FALSE(tp.settings.has("windows", "device"));

    // The next time the dialog opens on the chosen line, and jobs go to that printer.
    int sel = -2;
    PrSetupDialog().readSel(103, &sel).click(2);
    PrSetup(app);
    EXPECT_EQ(sel, 1);
    // The driver has its extension again: the entry comes from the list of printers, not from the
    // shortened CurDriver.
    EXPECT_EQ(CurrentPrinter(app), (PrinterEntry{"Plotter", "COM1:", "HPGL.DRV"}));
}

TEST_F(PrinterSetupTest, SetupOpensThePrintersOwnSettingsDialog) {
    PrSetupDialog().select(103, 3).click(102).click(2);
    PrSetup(app);
    ASSERT_EQ(printing.settingsShown.size(), 1u);
    EXPECT_EQ(printing.settingsShown[0].name, "PDF File");
    EXPECT_TRUE(Shown().empty());

    // A printer without a settings dialog, or no selection: message 71.
    PrSetupDialog().select(103, 1).click(102).click(2);
    PrSetup(app);
    EXPECT_EQ(Shown(), std::vector<std::string>{Msg(71)});
    // No line matches this name, so nothing is selected when Setup is clicked.
    app.env.CurPrinter = "Gone";
    tp.messageBoxes.shown.clear();
    PrSetupDialog().click(102).click(2);
    PrSetup(app);
    EXPECT_EQ(Shown(), std::vector<std::string>{Msg(71)});
}

TEST_F(PrinterSetupTest, OkOnALineThatNoLongerResolvesKeepsTheDialogAndThePrinter) {
    // The printer disappears while the dialog is open (its settings dialog removes it).
    printing.onSettingsDialog = [&](const PrinterEntry&) {
        printing.devices.erase(printing.devices.begin());
    };
    // The order matters: Setup removes the printer, Ok then finds the line stale and shows the
    // message, and Cancel is what closes the dialog. The laser on LPT2: is still there but does
    // not stand in for the one on LPT1:.
    PrSetupDialog().select(103, 0).click(102).click(1).click(2);
    EXPECT_EQ(PrSetup(app), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{Msg(71)});
    EXPECT_EQ(LastRun().actionsLeft, 0);  // Cancel closed it
    EXPECT_EQ(app.env.CurPrinter, kLaser);
    EXPECT_TRUE(app.print.achPrinter.empty());
}

TEST_F(PrinterSetupTest, ListLinesResolveToTheirPrinter) {
    struct Case {
        const char* line;
        std::optional<PrinterEntry> printer;
    };
    // Both the name and the port must match a listed printer; a known name on another port, or
    // without one, gives nothing.
    const std::vector<Case> cases = {
        {"Office Laser on LPT1:", PrinterEntry{kLaser, "LPT1:", "HPPCL"}},
        {"Office Laser on LPT2:", PrinterEntry{kLaser, "LPT2:", "HPPCL"}},
        {"PDF File on FILE:", PrinterEntry{"PDF File", "FILE:", "PDF"}},
        {"Office Laser on LPT9:", std::nullopt},
        {"Nobody on LPT1:", std::nullopt},
        {"Office Laser", std::nullopt},
        {"", std::nullopt},
        {" on ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PRSETUPPARSELB(app, c.line), c.printer) << c.line;
}

TEST_F(PrinterSetupTest, TheCurrentPrinterIsTheNamedOneOnItsPortWhereverPossible) {
    app.env.CurPort = "LPT2:";
    EXPECT_EQ(CurrentPrinter(app).port, "LPT2:");
    app.env.CurPort = "LPT7:";  // not one of its ports: its first port
    EXPECT_EQ(CurrentPrinter(app).port, "LPT1:");
    // CurPort still holds LPT7: from the step above, so it appears in the entry built from the
    // names.
    app.env.CurPrinter = "Old Printer";  // not listed: as named
    app.env.CurDriver = "OLD";
    EXPECT_EQ(CurrentPrinter(app), (PrinterEntry{"Old Printer", "LPT7:", "OLD"}));
    EXPECT_EQ(DriverWithoutExtension("HPPCL.DRV"), "HPPCL");
    EXPECT_EQ(DriverWithoutExtension("PDF"), "PDF");
    // With nothing before the dot the name is kept whole, as cutting it would leave an empty one.
    EXPECT_EQ(DriverWithoutExtension(".DRV"), ".DRV");
}

}  // namespace
}  // namespace korvane::print_test
