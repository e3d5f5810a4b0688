// The symbol label dialogs driven headless end to end: Symbol/Date Text for one symbol and for
// a list of symbols, Default Symbol/Date Text Placement and Set Symbol Date Display, with their
// checks, messages, save flags and redraws, and the double click that opens the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pass_fixture.h"
#include "platform/testing/test_dialogs.h"
#include "resources/symtext_dialogs.h"
#include "shell/draw.h"
#include "shell/edit_commands.h"
#include "shell/select.h"
#include "timescale/symtext.h"

namespace korvane::pass_test {
namespace {

using platform::testing::DialogScript;
namespace st = symtext_dialog;

// Builds a record from plain ints. The casts are needed because brace initialisation refuses to
// narrow an int to 16 bits. The last member is left at 0, so a record made here is compared with a
// stored one field by field.
DateRec Date(int month, int day, int year) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

class SymTextDialogsTest : public PassTest {
  protected:
    SymTextDialogsTest() {
        app.calendar.StartDate = Date(1, 1, 1995);
        app.calendar.EndDate = Date(12, 31, 1995);
        app.input.SortSym = [this](AppState& a, int line) {
            sorted.push_back(line);
            EXPECT_TRUE(a.stores.bTaskLocked);
        };
        AddSymbol(1, Date(3, 7, 1995), "first");
        AddSymbol(1, Date(5, 1, 1995), "second");
        AddSymbol(3, Date(6, 2, 1995), "");
        Paint();
        Select(1, 0);
        // Must come last, so that flags, redraws and messages left by the set-up are not taken for
        // the dialog's.
        ClearFlags();
    }

    // Appends a symbol at `date` with `text` to the line.
    void AddSymbol(int line, DateRec date, const std::string& text) {
        ChartStores& s = app.stores;
        // Room is made before LastSym moves on, because the new number is used as an index
        // straight away. A failed assertion leaves only this helper, not the test.
        ASSERT_EQ(GetMoreSymMemory(app), 1);
        LockTaskData(app);
        // LastSym and last_sym are the highest used index, not a count, so the increment comes
        // first and gives the new symbol's place. The first symbol on a line thus lands in slot 0.
        const std::int32_t n = ++s.LastSym;
        LineRec& rec = Line(s, line);
        ++rec.last_sym;
        SymbolSlot(s, line, rec.last_sym) = n;
        Sym(s, n).Sym_Type = 0;
        Sym(s, n).Sym_Date = date;
        if (!text.empty()) {
            ASSERT_EQ(PutSymText(app, n, text), 1);
        }
        UnlockTaskData(app);
    }

    // Marks one symbol as selected. The slot is its position within the line, not its number in
    // the symbol store.
    void Select(int line, int slot) {
        app.view.Select_Flag = select_kind::kSymbol;
        app.view.Select_LineNo = static_cast<std::int16_t>(line);
        app.view.Select_KvnNo = static_cast<std::int16_t>(slot);
    }
    // Fills the parallel line and slot arrays of a multiple selection.
    void List(std::vector<std::pair<int, int>> symbols) {
        // Holds the last index, not the count: three symbols give 2 and one gives 0. An empty list
        // gives -1, the value the tests expect once a selection has been cleared.
        app.view.NumSelectedSymbols = static_cast<std::int16_t>(symbols.size() - 1);
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            app.view.sel.SelectedSymbolsLine[i] = static_cast<std::int16_t>(symbols[i].first);
            app.view.sel.SelectedSymbols[i] = static_cast<std::int16_t>(symbols[i].second);
        }
    }

    // Goes from line and slot to the symbol number and then to the record. After a real re-sort
    // the same slot may name another symbol, so keep the number when one symbol must be followed.
    SymRec& SymIn(int line, int slot) { return Sym(app.stores, SymbolAt(app.stores, line, slot)); }
    // Text is kept apart from the symbol record, so comparing two SymRec values does not cover it.
    // The result is empty when GetSymText writes nothing.
    std::string TextOf(int line, int slot) {
        std::string text;
        GetSymText(app, SymbolAt(app.stores, line, slot), text);
        return text;
    }
    // The order is date position, date alignment, text position, text alignment. Positions run 0
    // above, 1 middle, 2 below, 3 hidden; alignments run 0 left, 1 centre, 2 right. So {3, 1, 2,
    // 2} is a hidden, centred date with the text below and to the right.
    static SymbolLabelCodes CodesOf(const SymRec& s) {
        return {s.Date_Disp, s.Date_Just, s.Text_Disp, s.Text_Just};
    }

    // The script has to be queued before the dialog is run, since it supplies the reads, typing
    // and clicks.
    DialogScript& Expect(const char* name) { return tp.dialogs->expect(name); }
    // Valid only after a dialog has run, because back() needs a non-empty list.
    const platform::testing::TestDialogHost::Run& LastRun() const {
        return tp.dialogs->runs.back();
    }
    // Called again between runs in one test, so that each run is judged by its own effects.
    void ClearFlags() {
        app.stores.bNeedSave = false;
        app.files.bNeedSaveTemplate = false;
        tp.window.invalidated.clear();
        tp.messageBoxes.shown.clear();
        sorted.clear();
    }

    // Line numbers handed to SortSym, in call order; empty means that no re-sort was asked for.
    std::vector<int> sorted;
};

// Pins the control numbers that the other tests click. The same number can mean different things
// in two dialogs: 1618 is Hide for the date in the first template but Left in the default
// placement one.
TEST_F(SymTextDialogsTest, TemplatesCarryTheirCaptionsButtonsAndLimits) {
    const platform::DialogTemplate& t = SymTextTemplate();
    EXPECT_EQ(t.caption, "Symbol/Date Text");
    EXPECT_EQ(t.find(st::kDate)->limit, 10);
    EXPECT_EQ(t.find(st::kTime)->limit, 4);
    EXPECT_EQ(t.find(st::kText)->limit, 60);
    const std::vector<std::pair<int, const char*>> names = {
        {1615, "Above"},  {1616, "Middle"}, {1617, "Below"}, {1618, "Hide"}, {1619, "Left"},
        {1620, "Center"}, {1621, "Right"},  {1515, "Above"}, {1518, "Hide"}, {1521, "Right"}};
    for (const auto& [id, text] : names) EXPECT_EQ(t.find(id)->text, text) << id;
    const platform::DialogTemplate& d = DSymTextTemplate();
    EXPECT_EQ(d.caption, "Default Symbol/Date Text Placement");
    for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{{1614, "Above"},
                                                                           {1617, "Hide"},
                                                                           {1618, "Left"},
                                                                           {1620, "Right"},
                                                                           {1514, "Above"},
                                                                           {1518, "Left"},
                                                                           {1520, "Right"}})
        EXPECT_EQ(d.find(id)->text, text) << id;
    const platform::DialogTemplate& o = SymDOptsTemplate();
    EXPECT_EQ(o.caption, "Set Symbol Date Display");
    const std::vector<const char*> forms = {
        "Hour", "Day ", "Month and Day", "Month and Day and Year", "Month and Year", "Month "};
    // The list starts at control 99, so control 101 is checked against entry 2, "Month and Day".
    // The trailing spaces in two of the captions are part of the comparison.
    for (int id = 99; id <= 104; ++id)
        EXPECT_EQ(o.find(id)->text, forms[static_cast<std::size_t>(id - 99)]);
}

TEST_F(SymTextDialogsTest, OneSymbolIsShownAndStoredOnOk) {
    SymIn(1, 0).Sym_Hour = 9;
    // Button 1517 is 1515 + 2, so code 2 must show the text's Below button as checked.
    SymIn(1, 0).Text_Disp = 2;  // its own code; the others take the defaults
    std::string date, time, text, order;
    int textBelow = 0, dateBelow = 0, dateCentre = 0;
    Expect("SYMTEXT")
        .readText(st::kDate, &date)
        .readText(st::kTime, &time)
        .readText(st::kText, &text)
        .readText(st::kOrder, &order)
        .readChecked(1517, &textBelow)
        .readChecked(1617, &dateBelow)
        .readChecked(1620, &dateCentre)
        .type(st::kText, std::string(70, 'x'))
        .type(st::kTime, "14")
        .click(1618)  // date hidden
        .click(1521)  // text right
        .click(st::kOk);
    EXPECT_EQ(RunSymTextDialog(app), 1);
    EXPECT_EQ(date, "3/7/1995");
    EXPECT_EQ(time, "9");
    EXPECT_EQ(text, "first");
    EXPECT_EQ(order, "(MM/DD/YY)");
    // Each read gives 1 for a checked button, so a sum of 3 means that all three were checked.
    EXPECT_EQ(textBelow + dateBelow + dateCentre, 3);

    const SymRec& s = SymIn(1, 0);
    // The date position is 1618 - 1615 = 3 and the text alignment 1521 - 1519 = 2. The other two
    // codes keep what the dialog showed, 1 and 2, as their groups were not clicked.
    EXPECT_EQ(CodesOf(s), (SymbolLabelCodes{3, 1, 2, 2}));
    EXPECT_EQ(s.Sym_Hour, 14);
    // Seventy characters were typed, and the field's limit of 60 cuts them.
    EXPECT_EQ(TextOf(1, 0), std::string(60, 'x'));
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(sorted.empty());  // the date stayed
    EXPECT_FALSE(tp.window.invalidated.empty());
}

// The order setting decides how the three numbers are read: 0 is month, day, year; 1 is day,
// month, year; 2 is year, month, day. A two-digit 96 becomes 1996.
TEST_F(SymTextDialogsTest, ADateTypedInEachOrderIsReadAndReSortsTheLine) {
    struct Case {
        int order;
        const char* typed;
        DateRec expected;
    };
    const Case cases[] = {
        {0, "6/9/1995", Date(6, 9, 1995)},
        {1, "9/6/1995", Date(6, 9, 1995)},
        {2, "1995/6/9", Date(6, 9, 1995)},
        {0, "6/9/96", Date(6, 9, 1996)},
    };
    for (const Case& c : cases) {
        app.intl.DateFmt = c.order;
        ClearFlags();
        Expect("SYMTEXT").type(st::kDate, c.typed).click(st::kOk);
        EXPECT_EQ(RunSymTextDialog(app), 1) << c.typed;
        const DateRec& d = SymIn(1, 0).Sym_Date;
        EXPECT_EQ(Date(d.month, d.day, d.year).year, c.expected.year) << c.typed;
        EXPECT_EQ(d.month, c.expected.month) << c.typed;
        EXPECT_EQ(d.day, c.expected.day) << c.typed;
        // A typed date gets a positive cum, while the expected records carry 0. That is why month,
        // day and year are compared singly.
        EXPECT_GT(d.cum, 0) << c.typed;
        // The first three cases name the same day. Without this reset the second would leave the
        // date unchanged, and an unchanged date asks for no sort.
        SymIn(1, 0).Sym_Date = Date(3, 7, 1995);
        EXPECT_EQ(sorted, std::vector<int>{1}) << c.typed;
    }
}

// Runs with the real sort. Moving the first symbol from March 7 to July 1 changes the line from
// first, second, third to second, first, third, and references to slots have to follow.
TEST_F(SymTextDialogsTest, AChangedDateReSortsTheLineWithItsConnectorsAndLinks) {
    ConnectEditing(app);
    AddSymbol(1, Date(8, 1, 1995), "third");
    AddSymbol(0, Date(2, 1, 1995), "");
    ChartStores& s = app.stores;
    // Symbol numbers are taken before the run because they stay with their symbols while the slots
    // change.
    const std::int32_t moved = SymbolAt(s, 1, 0);
    const std::int32_t second = SymbolAt(s, 1, 1);
    const std::int32_t third = SymbolAt(s, 1, 2);
    // A connector stores a slot on its own line, whereas a link stores a line and a slot.
    SymLink(s, second).Conn1_To = 2;  // second -> third
    SymLink(s, second).Conn1_Type = 1;
    SymLink(s, second).Link1_Line = 3;  // second -> line 3
    SymLink(s, second).Link1_Sym = 0;
    SymLink(s, SymbolAt(s, 0, 0)).Link1_Line = 1;  // line 0 -> moved
    SymLink(s, SymbolAt(s, 0, 0)).Link1_Sym = 0;

    Expect("SYMTEXT").type(st::kDate, "7/1/1995").click(st::kOk);
    EXPECT_EQ(RunSymTextDialog(app), 1);
    EXPECT_EQ(SymbolAt(s, 1, 0), second);
    EXPECT_EQ(SymbolAt(s, 1, 1), moved);
    EXPECT_EQ(SymbolAt(s, 1, 2), third);
    EXPECT_EQ(Sym(s, moved).Sym_Date.month, 7);
    // Resolved through the stored slot, so the check is on the symbol reached and not on a fixed
    // slot number.
    EXPECT_EQ(SymbolAt(s, 1, SymLink(s, second).Conn1_To), third);
    EXPECT_EQ(SymLink(s, second).Link1_Line, 3);
    EXPECT_EQ(SymLink(s, second).Link1_Sym, 0);
    const SymLinkRec& into = SymLink(s, SymbolAt(s, 0, 0));
    EXPECT_EQ(SymbolAt(s, into.Link1_Line, into.Link1_Sym), moved);
    // The moved symbol takes part in a task link: the whole schedule is redrawn.
    ASSERT_EQ(tp.window.invalidated.size(), 1u);
    // Copied before the list is cleared, then compared with the area that RefreshSchedArea itself
    // invalidates.
    const auto drawn = tp.window.invalidated[0].rect;
    tp.window.invalidated.clear();
    RefreshSchedArea(app);
    EXPECT_EQ(drawn, tp.window.invalidated.at(0).rect);
}

// The hours 0 to 24 are kept, 24 included; 25, -1, letters and an empty field all give 0.
TEST_F(SymTextDialogsTest, HoursOutsideTheDayBecomeZero) {
    const std::vector<std::pair<const char*, int>> cases = {{"24", 24}, {"0", 0},  {"25", 0},
                                                            {"-1", 0},  {"ab", 0}, {"", 0}};
    for (const auto& [typed, hour] : cases) {
        // Starting from 7 shows that a 0 was written by the dialog and was not there before.
        SymIn(1, 0).Sym_Hour = 7;
        Expect("SYMTEXT").type(st::kTime, typed).click(st::kOk);
        RunSymTextDialog(app);
        EXPECT_EQ(SymIn(1, 0).Sym_Hour, hour) << typed;
    }
}

// The date is checked before anything is stored, so the new text and the hidden date in the same
// script must be dropped too. The cases cover a month of 13, February 30, a word and an empty
// field.
TEST_F(SymTextDialogsTest, ABadDateShowsTheMessageClosesAndChangesNothing) {
    // A copy, not a reference, so it keeps the old values for the comparison in every round.
    const SymRec before = SymIn(1, 0);
    for (const char* typed : {"13/1/1995", "2/30/1995", "tomorrow", ""}) {
        ClearFlags();
        Expect("SYMTEXT").type(st::kDate, typed).type(st::kText, "new").click(1618).click(st::kOk);
        EXPECT_EQ(RunSymTextDialog(app), 0) << typed;
        EXPECT_TRUE(LastRun().closedByScript) << typed;
        ASSERT_EQ(tp.messageBoxes.shown.size(), 1u) << typed;
        EXPECT_EQ(tp.messageBoxes.shown[0].text, "Problem converting date -#SYMD-01");
        EXPECT_EQ(tp.messageBoxes.shown[0].caption, "Message From Korvane");
        EXPECT_EQ(SymIn(1, 0), before) << typed;
        EXPECT_EQ(TextOf(1, 0), "first");
        EXPECT_FALSE(app.stores.bNeedSave);
        EXPECT_TRUE(sorted.empty());
    }
}

TEST_F(SymTextDialogsTest, CancelLeavesEverythingAsItWas) {
    // Copies the whole store, so the comparison covers every symbol and text and not just the
    // selected one.
    const ChartStores before = app.stores;
    Expect("SYMTEXT")
        .type(st::kDate, "4/4/1995")
        .type(st::kText, "other")
        .click(1616)
        .click(st::kCancel);
    EXPECT_EQ(RunSymTextDialog(app), 0);
    EXPECT_EQ(app.stores.SymData, before.SymData);
    EXPECT_EQ(app.stores.SymText, before.SymText);
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(tp.window.invalidated.empty());
}

// With several symbols selected, the date and text fields are disabled and OK writes just the four
// placement codes to each listed symbol.
TEST_F(SymTextDialogsTest, AListOfSymbolsTakesOnlyThePlacements) {
    List({{1, 0}, {3, 0}, {1, 1}});
    // Both start as true, so a false can only have come from the dialog.
    bool dateEnabled = true;
    bool textEnabled = true;
    Expect("SYMTEXT")
        .readEnabled(st::kDate, &dateEnabled)
        .readEnabled(st::kText, &textEnabled)
        .click(1615)
        .click(1621)
        .click(1516)
        .click(1519)
        .click(st::kOk);
    const SymRec untouched = SymIn(1, 1);
    EXPECT_EQ(RunSymTextDialog(app), 1);
    EXPECT_FALSE(dateEnabled);
    EXPECT_FALSE(textEnabled);
    for (const auto& [line, slot] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {3, 0}})
        EXPECT_EQ(CodesOf(SymIn(line, slot)), (SymbolLabelCodes{0, 2, 1, 0})) << line << slot;
    EXPECT_EQ(SymIn(1, 1).Sym_Date, untouched.Sym_Date);
    EXPECT_EQ(TextOf(1, 0), "first");
    EXPECT_EQ(app.view.NumSelectedSymbols, -1);
    EXPECT_EQ(tp.window.invalidated.size(), 3u);  // lines 1, 2 and 3
    EXPECT_TRUE(sorted.empty());
}

TEST_F(SymTextDialogsTest, ASymbolWithoutADateOrAnUnlockedLineGroupIsRefused) {
    // A month of 0 marks a symbol without a date. The date field then shows a message in place of
    // a date.
    SymIn(1, 0).Sym_Date.month = 0;
    std::string date;
    Expect("SYMTEXT").readText(st::kDate, &date).click(st::kCancel);
    RunSymTextDialog(app);
    EXPECT_EQ(date, "Problem Processing Symbol");

    // The procedure is run directly, not through RunSymTextDialog, so that it meets the cleared
    // lock flag itself. It then shows the error and returns 0, although the script clicks OK.
    SYMTEXT proc(app);
    Expect("SYMTEXT").click(st::kOk);
    app.stores.bTaskLocked = false;
    EXPECT_EQ(tp.dialogs->runModal(SymTextTemplate(), proc), 0);
    ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(tp.messageBoxes.shown[0].text, "Program Error 11 - Please Contact Technical Support");
}

TEST_F(SymTextDialogsTest, ADoubleClickEndsConnectingOpensTheDialogAndClearsTheSelection) {
    // Has to come before the click, as it connects the double click to the dialog.
    InstallSymTextHooks(app);
    app.view.bConnect = true;
    app.view.tools.bVertConnecting = true;
    // A list of one symbol still accepts text, unlike the list of three above.
    List({{1, 0}});
    Expect("SYMTEXT").type(st::kText, "clicked").click(st::kOk);
    SelSym(app, MouseKind::DoubleClick);
    EXPECT_EQ(TextOf(1, 0), "clicked");
    EXPECT_FALSE(app.view.bConnect);
    EXPECT_FALSE(app.view.tools.bVertConnecting);
    EXPECT_EQ(app.view.Select_Flag, select_kind::kNothing);
    EXPECT_EQ(app.view.Select_KvnNo, -1);
    EXPECT_EQ(app.view.NumSelectedSymbols, -1);
}

// OK stores the four codes as defaults and also copies them over every symbol, including those
// with codes of their own. Cancel leaves both alone.
TEST_F(SymTextDialogsTest, DefaultPlacementsReplaceEverySymbolsOwnCodes) {
    SymIn(1, 0).Date_Disp = 0;
    SymIn(3, 0).Text_Just = 2;
    int checked = 0;
    Expect("DSYMTEXT")
        .readChecked(1616, &checked)  // date below
        .click(1615)                  // date beside
        .click(1620)                  // date right
        .click(1516)                  // text below
        .click(1518)                  // text left
        .click(dsymtext_dialog::kOk);
    EXPECT_EQ(RunDSymTextDialog(app), 1);
    EXPECT_EQ(checked, 1);
    // In this dialog the positions count from 1614 and 1514 and the alignments from 1618 and 1518:
    // 1615 gives 1, 1620 gives 2, 1516 gives 2 and 1518 gives 0.
    const SymbolLabelCodes expected{1, 2, 2, 0};
    EXPECT_EQ((SymbolLabelCodes{app.format.DefaultSymDate_Disp, app.format.DefaultSymDate_Just,
                                app.format.DefaultSymText_Disp, app.format.DefaultSymText_Just}),
              expected);
    for (const SymRec& s : app.stores.SymData) EXPECT_EQ(CodesOf(s), expected);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_FALSE(tp.window.invalidated.empty());

    ClearFlags();
    Expect("DSYMTEXT").click(1614).click(dsymtext_dialog::kCancel);
    EXPECT_EQ(RunDSymTextDialog(app), 0);
    EXPECT_EQ(app.format.DefaultSymDate_Disp, 1);
    EXPECT_EQ(CodesOf(SymIn(1, 0)), expected);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
}

// Date and text may not share the place above or beside the symbol. With both above, the date
// moves to 1; with both beside, the text moves to 0. The place below may be shared.
TEST_F(SymTextDialogsTest, DefaultPlacementsAreDrawnAndASharedOneIsParted) {
    struct Case {
        int dateButton;
        int textButton;
        SymbolLabelCodes stored;
        bool dateHigher;  // the date's top above the text's
    };
    const Case cases[] = {
        {1614, 1514, {1, 1, 0, 1}, false},  // both above: the date goes beside
        {1615, 1515, {1, 1, 0, 1}, false},  // both beside: the text goes above
        {1614, 1516, {0, 1, 2, 1}, true},
        {1616, 1516, {2, 1, 2, 1}, false},  // below may be shared
    };
    for (const Case& c : cases) {
        Expect("DSYMTEXT").click(c.dateButton).click(c.textButton).click(dsymtext_dialog::kOk);
        ASSERT_EQ(RunDSymTextDialog(app), 1);
        EXPECT_EQ(CodesOf(SymIn(1, 0)), c.stored) << c.dateButton << "/" << c.textButton;
        Paint();
        // -1 stands for not drawn, so the checks after the loop fail if either label is missing.
        int dateTop = -1;
        int textTop = -1;
        for (const TextOp& t : dc.texts()) {
            if (t.text == "3/7") dateTop = t.pos.y;
            if (t.text == "first") textTop = t.pos.y;
        }
        ASSERT_GE(dateTop, 0);
        ASSERT_GE(textTop, 0);
        // Equal codes occur just in the last case, where both labels start at the same height. In
        // the others a smaller top value means higher on the chart.
        if (c.stored.Date_Disp == c.stored.Text_Disp)
            EXPECT_EQ(dateTop, textTop);
        else
            EXPECT_EQ(dateTop < textTop, c.dateHigher) << c.dateButton << "/" << c.textButton;
    }
}

// The button number is the code plus 100, so -1 is Hour at 99 and 4 is Month at 104. Stored codes
// outside -1 to 4, here 7 and -2, show button 101, the month and day form.
TEST_F(SymTextDialogsTest, TheDateFormIsSetByItsButtonAndKeptAfterCancel) {
    struct Case {
        std::int16_t stored;
        int shown;
        int click;
        int closeWith;
        std::int16_t after;
    };
    // The first case closes with Cancel and still ends at -1, because the click on a form stores
    // it at once.
    const Case cases[] = {
        {1, 101, 99, symdopts_dialog::kCancel, -1}, {-1, 99, 103, symdopts_dialog::kOk, 3},
        {7, 101, 104, symdopts_dialog::kOk, 4},     {-2, 101, 100, symdopts_dialog::kOk, 0},
        {2, 102, 102, symdopts_dialog::kOk, 2},
    };
    for (const Case& c : cases) {
        ClearFlags();
        app.format.DefaultSymDate_Type = c.stored;
        int shown = 0;
        Expect("SYMDOPTS").readChecked(c.shown, &shown).click(c.click).click(c.closeWith);
        RunSymDOptsDialog(app);
        EXPECT_EQ(shown, 1) << c.stored;
        EXPECT_EQ(app.format.DefaultSymDate_Type, c.after) << c.stored;
        // OK marks the format changed; Cancel only when the choice made before it stays.
        EXPECT_EQ(app.files.bNeedSaveTemplate,
                  c.closeWith == symdopts_dialog::kOk || c.after != c.stored)
            << c.stored;
    }
}

}  // namespace
}  // namespace korvane::pass_test
