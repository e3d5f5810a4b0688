/*
 * Plays scripted user actions against dialog procedures in a test host and checks what both sides
 * see. A test queues a script with expect() before the dialog opens, then calls runModal() or
 * openModeless(); the host runs onInit, plays the actions in order and turns clicks and typing
 * into onCommand calls, until endDialog() or the end of the script. Read actions write through
 * pointers into the test's locals, which must outlive the run. Afterwards host.runs holds one
 * record per dialog, with its result, the actions left and the problems met.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/recording_context.h"
#include "platform/testing/test_dialogs.h"

namespace {

using namespace korvane::platform;
using korvane::platform::testing::DialogScript;
using korvane::platform::testing::RecordingContext;
using korvane::platform::testing::TestDialogHost;

// Control numbers of the little "pick a colour" dialog below.
constexpr int kName = 10;
constexpr int kBold = 11;
// The ids of a radio group are consecutive because checkRadioButton() takes the first and the last
// as a range.
constexpr int kSmall = 20;  // radio group 1: sizes
constexpr int kMedium = 21;
constexpr int kLarge = 22;
constexpr int kLeft = 30;  // radio group 2: alignment
constexpr int kRight = 31;
constexpr int kColours = 40;
constexpr int kSizeField = 50;
constexpr int kOk = 199;
constexpr int kCancel = 200;

// Builds one control with a fixed size of 60 by 12 units; the owner-draw test relies on the 60. A
// limit of 0 leaves typed text uncut, as the eleven characters of -2147483648 in the number test
// show.
ControlTemplate control(int id, ControlKind kind, std::string text = {},
                        std::uint32_t style = control_style::kTabStop, int limit = 0) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.pos = Rect{0, 0, 60, 12};
    c.limit = limit;
    c.style = style;
    return c;
}

// kGroup opens a group that runs until the next control with kGroup. Small to Large are one radio
// group, Left and Right another, and the flag on the list box closes the second. Without the flag
// on kLeft all five buttons would exclude each other.
DialogTemplate pickDialog() {
    using namespace control_style;
    DialogTemplate t;
    t.name = "PICKCOL";
    t.caption = "Pick";
    t.controls = {
        control(kName, ControlKind::Edit, "", kTabStop, 8),
        control(kBold, ControlKind::CheckBox, "Bold"),
        control(kSmall, ControlKind::RadioButton, "Small", kGroup | kTabStop),
        control(kMedium, ControlKind::RadioButton, "Medium"),
        control(kLarge, ControlKind::RadioButton, "Large"),
        control(kLeft, ControlKind::RadioButton, "Left", kGroup | kTabStop),
        control(kRight, ControlKind::RadioButton, "Right"),
        control(kColours, ControlKind::ListBox, "", kGroup | kTabStop | kSort | kOwnerDraw),
        control(kSizeField, ControlKind::Edit, "12"),
        control(kOk, ControlKind::PushButton, "OK", kGroup | kDefault),
        control(kCancel, ControlKind::PushButton, "Cancel"),
    };
    return t;
}

// A small dialog procedure: fills its controls on init, keeps the OK button enabled only
// while the name is not empty, ends with 1 on OK (or a double click in the list), 2 on Cancel.
struct PickProc : DialogProc {
    std::vector<std::pair<int, int>> commands;
    std::string name;
    // Filled in when the dialog is accepted; -1 remains if that never happens.
    int bold = -1, colour = -1, size = -1;
    long colourData = 0;
    bool sizeOk = false;
    std::vector<OwnerDrawItem> drawn;

    bool onInit(DialogContext& dlg) override {
        dlg.setItemText(kName, "Start");
        dlg.checkRadioButton(kSmall, kLarge, kMedium);
        dlg.checkRadioButton(kLeft, kRight, kLeft);
        for (const char* c : {"red", "Blue", "green"}) {
            // The list sorts on insertion, so the index returned can change with the next addition
            // and is used at once. red goes in at 0, Blue at 0 pushes it to 1, and green at 1
            // pushes it to 2; the data, here the name's length, moves with its item.
            int i = dlg.addString(kColours, c);
            dlg.setItemData(kColours, i, static_cast<long>(std::string(c).size()));
        }
        // Selected after filling, so index 0 means the first item in sorted order, Blue, and not
        // red, which was added first.
        dlg.setCurSel(kColours, 0);
        return true;
    }
    bool onCommand(DialogContext& dlg, int id, int code) override {
        commands.emplace_back(id, code);
        if (id == kName && code == notify::kEditChange)
            dlg.enableItem(kOk, !dlg.itemText(kName).empty());
        // The controls are read before endDialog(), while the dialog is still open. Cancel copies
        // nothing, so the fields keep their earlier values.
        if (id == kOk || (id == kColours && code == notify::kDoubleClick)) {
            name = dlg.itemText(kName);
            bold = dlg.isButtonChecked(kBold);
            colour = dlg.curSel(kColours);
            colourData = dlg.itemData(kColours, colour);
            size = dlg.itemInt(kSizeField, &sizeOk);
            dlg.endDialog(1);
        }
        if (id == kCancel) dlg.endDialog(2);
        return true;
    }
    int onMeasureItem(int) override { return 20; }
    void onDrawItem(DialogContext& dlg, const OwnerDrawItem& item, DrawingContext& dc) override {
        drawn.push_back(item);
        dc.textOut({item.rect.left, item.rect.top}, dlg.itemString(item.controlId, item.index));
    }
};

TEST(DialogRunner, TypesClicksAndEndsWithTheProceduresResult) {
    TestDialogHost host;
    std::string typed;
    int boldBefore = -1, boldAfter = -1;
    host.expect("pickcol")  // resource names compare without regard to case
        .readChecked(kBold, &boldBefore)
        .type(kName, "Crimson and more")  // cut to the limit of 8
        .readText(kName, &typed)
        .click(kBold)
        .readChecked(kBold, &boldAfter)
        .type(kSizeField, " -14 ")
        .click(kOk);
    PickProc proc;
    EXPECT_EQ(host.runModal(pickDialog(), proc), 1);

    EXPECT_EQ(typed, "Crimson ");
    EXPECT_EQ(proc.name, "Crimson ");
    EXPECT_EQ(boldBefore, 0);
    EXPECT_EQ(boldAfter, 1);
    EXPECT_EQ(proc.bold, 1);
    EXPECT_TRUE(proc.sizeOk);
    EXPECT_EQ(proc.size, -14);
    // One entry per action: typing counts as a single change however long the text, and reading
    // logs nothing. The text set in onInit is not logged either.
    std::vector<std::pair<int, int>> expected{{kName, notify::kEditChange},
                                              {kBold, notify::kClicked},
                                              {kSizeField, notify::kEditChange},
                                              {kOk, notify::kClicked}};
    EXPECT_EQ(proc.commands, expected);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].name, "PICKCOL");
    EXPECT_TRUE(host.runs[0].closedByScript);
    EXPECT_TRUE(host.runs[0].problems.empty());
    EXPECT_EQ(host.pendingScripts(), 0);
}

TEST(DialogRunner, RadioButtonsCheckWithinTheirGroupOnly) {
    TestDialogHost host;
    int small = -1, medium = -1, large = -1, left = -1, right = -1;
    int mediumAtStart = -1;
    host.expect("PICKCOL")
        .readChecked(kMedium, &mediumAtStart)
        .click(kLarge)
        .click(kRight)
        .readChecked(kSmall, &small)
        .readChecked(kMedium, &medium)
        .readChecked(kLarge, &large)
        .readChecked(kLeft, &left)
        .readChecked(kRight, &right)
        .click(kCancel);
    PickProc proc;
    EXPECT_EQ(host.runModal(pickDialog(), proc), 2);
    EXPECT_EQ(mediumAtStart, 1);
    // Large takes the mark from Medium, which onInit had set, and the click on Right leaves it
    // there.
    EXPECT_EQ((std::vector<int>{small, medium, large}), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ((std::vector<int>{left, right}), (std::vector<int>{0, 1}));
}

TEST(DialogRunner, SortedListKeepsItemDataAndDoubleClickNotifiesSelectionFirst) {
    TestDialogHost host;
    std::vector<std::string> items;
    int selAtStart = -1;
    host.expect("PICKCOL")
        .readList(kColours, &items)
        .readSel(kColours, &selAtStart)
        .doubleClick(kColours, 2);
    PickProc proc;
    EXPECT_EQ(host.runModal(pickDialog(), proc), 1);
    EXPECT_EQ(items, (std::vector<std::string>{"Blue", "green", "red"}));
    EXPECT_EQ(selAtStart, 0);  // "Blue", selected by index after sorting
    EXPECT_EQ(proc.colour, 2);
    EXPECT_EQ(proc.colourData, 3);  // "red" kept its own item data
    // The selection change comes first, so curSel() already gives 2 when the double click is
    // handled.
    std::vector<std::pair<int, int>> expected{{kColours, notify::kSelChange},
                                              {kColours, notify::kDoubleClick}};
    EXPECT_EQ(proc.commands, expected);
}

TEST(DialogRunner, ActionsAUserCouldNotDoAreSkippedAndReported) {
    TestDialogHost host;
    bool okEnabled = true;
    host.expect("PICKCOL")
        .type(kName, "")  // empties the name: the procedure disables OK
        .readEnabled(kOk, &okEnabled)
        .click(kOk)           // disabled: not clicked
        .select(kColours, 7)  // no such item
        .click(999)           // no such control
        .type(kBold, "x");    // not an edit field
    PickProc proc;
    EXPECT_EQ(host.runModal(pickDialog(), proc), 0);
    EXPECT_FALSE(okEnabled);
    const auto& run = host.runs.at(0);
    EXPECT_FALSE(run.closedByScript);  // the script ended with the dialog still open
    // One problem each for the disabled button, the missing item, the missing control and the
    // check box that takes no text. A skipped action does not stop the ones after it.
    EXPECT_EQ(run.problems.size(), 4u);
    EXPECT_EQ(proc.commands.size(), 1u);  // only the edit change reached the procedure
}

TEST(DialogRunner, UnscriptedOrRefusedDialogsEndAtOnceAndLeftoverActionsAreCounted) {
    TestDialogHost host;
    PickProc proc;
    // The result is 0 when no script is queued, -1 when the dialog cannot be shown, and otherwise,
    // once closed, what the procedure passed to endDialog().
    EXPECT_EQ(host.runModal(pickDialog(), proc), 0);  // nothing queued
    host.expect("PICKCOL").cannotShow();
    EXPECT_EQ(host.runModal(pickDialog(), proc), -1);
    host.expect("PICKCOL").click(kCancel).click(kOk).type(kName, "late");
    EXPECT_EQ(host.runModal(pickDialog(), proc), 2);

    ASSERT_EQ(host.runs.size(), 3u);
    EXPECT_FALSE(host.runs[0].scripted);
    EXPECT_FALSE(host.runs[0].closedByScript);
    EXPECT_EQ(host.runs[1].result, -1);
    // Cancel closed the dialog with the click on OK and the typing still to play.
    EXPECT_EQ(host.runs[2].actionsLeft, 2);
    EXPECT_EQ(proc.name, "");  // OK was never clicked
}

// A dialog that opens another one from a button, as the style dialogs open the font dialog.
struct OuterProc : DialogProc {
    DialogHost& host;
    // No dialog here returns -9, so it would show that the inner dialog never ran.
    int innerResult = -9;
    explicit OuterProc(DialogHost& h) : host(h) {}
    bool onInit(DialogContext&) override { return true; }
    bool onCommand(DialogContext& dlg, int id, int) override {
        if (id == 1) {
            PickProc inner;
            // Runs inside the outer dialog's command handler: runModal() returns only once the
            // inner dialog has ended, so the outer script waits and the caption changes
            // afterwards.
            innerResult = host.runModal(pickDialog(), inner);
            dlg.setCaption("After inner");
        }
        if (id == kOk) dlg.endDialog(7);
        return true;
    }
};

TEST(DialogRunner, NestedDialogsRunTheirOwnScriptsInOpeningOrder) {
    DialogTemplate outer;
    outer.name = "OUTER";
    outer.controls = {control(1, ControlKind::PushButton, "Font..."),
                      control(kOk, ControlKind::PushButton, "OK")};
    TestDialogHost host;
    host.expect("OUTER").click(1).click(kOk);
    host.expect("PICKCOL").click(kCancel);
    OuterProc proc(host);
    EXPECT_EQ(host.runModal(outer, proc), 7);
    EXPECT_EQ(proc.innerResult, 2);
    // Records follow the order of opening, so OUTER comes first although PICKCOL ends before it.
    ASSERT_EQ(host.runs.size(), 2u);
    EXPECT_EQ(host.runs[0].name, "OUTER");
    EXPECT_EQ(host.runs[0].caption, "After inner");
    EXPECT_EQ(host.runs[1].name, "PICKCOL");
}

TEST(DialogRunner, OwnerDrawnItemsPaintIntoTheGivenContext) {
    TestDialogHost host;
    RecordingContext dc;
    host.expect("PICKCOL").drawItem(kColours, 1, &dc, true).click(kCancel);
    PickProc proc;
    host.runModal(pickDialog(), proc);
    ASSERT_EQ(proc.drawn.size(), 1u);
    EXPECT_EQ(proc.drawn[0].rect, (Rect{0, 20, 120, 40}));  // item 1, 20 high, 60 units wide
    EXPECT_TRUE(proc.drawn[0].selected);
    ASSERT_EQ(dc.texts().size(), 1u);
    // Item numbers count in sorted order; by order of addition item 1 would be Blue.
    EXPECT_EQ(dc.texts()[0].text, "green");
}

// Combo boxes show the selected item as their text; typing selects a matching item.
TEST(DialogRunner, ComboTextFollowsSelectionAndTyping) {
    struct ComboProc : DialogProc {
        bool onInit(DialogContext& dlg) override {
            dlg.addString(1, "Arial");
            dlg.addString(1, "Roman");
            return true;
        }
        bool onCommand(DialogContext&, int, int) override { return true; }
    };
    DialogTemplate t;
    t.name = "FONTS";
    t.controls = {control(1, ControlKind::ComboEdit)};
    TestDialogHost host;
    std::string afterSelect, afterType;
    int selAfterType = -2, selAfterOther = -2;
    host.expect("FONTS")
        .select(1, 1)
        .readText(1, &afterSelect)
        .type(1, "arial")
        .readSel(1, &selAfterType)
        .readText(1, &afterType)
        .type(1, "Courier")
        .readSel(1, &selAfterOther);
    ComboProc proc;
    host.runModal(t, proc);
    EXPECT_EQ(afterSelect, "Roman");
    // arial matches Arial without regard to case and selects item 0, yet the text stays as typed.
    // Courier matches nothing, so the selection goes away instead of staying at 0.
    EXPECT_EQ(selAfterType, 0);
    EXPECT_EQ(afterType, "arial");
    EXPECT_EQ(selAfterOther, -1);
}

TEST(DialogRunner, ItemIntAcceptsOnlyAWholeSignedNumber) {
    struct IntProc : DialogProc {
        std::vector<std::pair<int, bool>> seen;
        bool onInit(DialogContext&) override { return true; }
        bool onCommand(DialogContext& dlg, int id, int) override {
            bool ok = true;
            int v = dlg.itemInt(id, &ok);
            seen.emplace_back(v, ok);
            return true;
        }
    };
    DialogTemplate t;
    t.name = "NUM";
    t.controls = {control(1, ControlKind::Edit)};
    TestDialogHost host;
    // Kept as a reference so that the loop adds to the queued script; a copy would leave the queue
    // without the actions.
    auto& script = host.expect("NUM");
    for (const char* text : {"42", " +7 ", "-0", "12a", "", "-", "99999999999", "-2147483648"})
        script.type(1, text);
    IntProc proc;
    host.runModal(t, proc);
    // Each typed text gives one pair. 12a is refused as a whole, not read as 12, and 99999999999
    // does not fit an int; both give 0 with false. -0 is a valid 0, which only the flag tells
    // apart from a failure. The smallest int is written as -2147483647 - 1 because 2147483648 is
    // too large for an int literal.
    std::vector<std::pair<int, bool>> expected{
        {42, true}, {7, true},  {0, true},  {0, false},
        {0, false}, {0, false}, {0, false}, {-2147483647 - 1, true}};
    EXPECT_EQ(proc.seen, expected);
}

}  // namespace

namespace korvane::platform::testing {
namespace {

TEST(DialogRunner, ModelessDialogsPlayOneActionWhenEventsAreLetThrough) {
    DialogTemplate t = pickDialog();
    // The template ties F3 to Cancel's number, so the key closes the dialog the way the button
    // would.
    t.functionKeys = {FunctionKeyCommand{3, kCancel}};
    PickProc proc;
    TestDialogHost host;
    std::string name;
    host.expect("PICKCOL")
        .readText(kName, &name)
        .type(kName, "Typed")
        .pressFunctionKey(3)
        .click(kOk);
    {
        std::unique_ptr<ModelessDialog> dialog = host.openModeless(t, proc);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isOpen());
        host.processEvents();
        EXPECT_EQ(name, "Start");  // onInit ran at once, then one action per call
        host.processEvents();
        host.processEvents();  // F3 sends the command its template gives it: Cancel
        EXPECT_FALSE(dialog->isOpen());
        host.processEvents();  // a closed dialog plays nothing more
    }
    ASSERT_EQ(host.runs.size(), 1u);
    const TestDialogHost::Run& run = host.runs[0];
    EXPECT_TRUE(run.modeless);
    EXPECT_EQ(run.result, 2);
    EXPECT_EQ(run.actionsLeft, 1);
    EXPECT_EQ(run.texts.at(kName), "Typed");
    // The key arrives as an ordinary click, so the procedure needs no code of its own for it.
    EXPECT_EQ(proc.commands.back(), (std::pair<int, int>{kCancel, notify::kClicked}));
}

}  // namespace
}  // namespace korvane::platform::testing
