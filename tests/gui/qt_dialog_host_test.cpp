/*
 * Runs dialogs built from templates through QtDialogHost, plays the user with key events and
 * widget calls, and checks what the DialogProc was told and what it read back. runModal does not
 * return until the dialog ends, so a test first queues the user's part with WhenDialogShows, which
 * then runs inside the modal loop. The value given to endDialog comes back from runModal. A
 * ModalWatchdog in each modal test closes a dialog whose script failed to do so; the modeless test
 * drives the event loop itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_boxes.h"
#include "platform/qt/qt_dialog_host.h"
#include "platform/qt/qt_dialog_window.h"
#include "tests/gui/modal_watchdog.h"

namespace korvane::platform::qt {
namespace {

using namespace control_style;

// The radio buttons of a group have consecutive numbers, because checkRadioButton takes the first
// and last number of a range.
enum : int {
    kName = 101,
    kBold = 102,
    kA = 103,
    kB = 104,
    kC = 105,
    kD = 106,
    kFruit = 107,
    kPick = 108,
    kFree = 109,
};

DialogTemplate SampleTemplate() {
    DialogTemplate t{"SAMPLE", "Sample", Size{160, 120}, {}};
    // The order matters: the label hands its mnemonic to the edit that follows it, and kGroup on
    // kA and kC splits the four radio buttons into two independent pairs. The 5 on kName is its
    // text limit.
    t.controls = {
        {100, ControlKind::Static, "&Name:", Rect{4, 4, 40, 14}, 0, 0},
        {kName, ControlKind::Edit, "", Rect{44, 4, 120, 16}, 5, kTabStop},
        {kBold, ControlKind::CheckBox, "&Bold", Rect{4, 20, 60, 30}},
        {kA, ControlKind::RadioButton, "A", Rect{4, 32, 30, 42}, 0, kGroup | kTabStop},
        {kB, ControlKind::RadioButton, "B", Rect{34, 32, 60, 42}, 0, 0},
        {kC, ControlKind::RadioButton, "C", Rect{64, 32, 90, 42}, 0, kGroup | kTabStop},
        {kD, ControlKind::RadioButton, "D", Rect{94, 32, 120, 42}, 0, 0},
        {kFruit, ControlKind::ListBox, "", Rect{4, 46, 70, 90}, 0, kTabStop | kSort},
        {kPick, ControlKind::ComboBox, "", Rect{76, 46, 150, 100}},
        {kFree, ControlKind::ComboEdit, "free", Rect{76, 62, 150, 110}},
        {IDOK, ControlKind::PushButton, "OK", Rect{20, 100, 60, 114}, 0, kTabStop | kDefault},
        {IDCANCEL, ControlKind::PushButton, "Cancel", Rect{80, 100, 120, 114}},
    };
    return t;
}

struct Read {
    std::string name, free;
    // The starting values differ from all results the test expects, so a field that was never read
    // shows up as a failure.
    int bold = -1, a = -1, b = -1, c = -1, d = -1, fruit = -2, pick = -2, freeSel = -2;
    std::vector<std::string> fruits;
    long fruitData = 0;
};

// Fills the controls, records every command and reads everything back on OK.
class SampleProc : public DialogProc {
  public:
    bool onInit(DialogContext& dlg) override {
        dlg.setItemText(kName, "abc");
        for (const char* f : {"pear", "Apple", "fig"}) dlg.addString(kFruit, f);
        // The list is sorted, so index 1 is "fig" among Apple, fig, pear, although "Apple" was
        // added second. The selection set next, index 2, is "pear".
        dlg.setItemData(kFruit, 1, 77);
        dlg.setCurSel(kFruit, 2);
        dlg.addString(kFruit, "banana");  // goes before the selection, which follows its item
        // No item of this combo box is selected here, so that the test can see it start without a
        // choice.
        for (const char* p : {"one", "two"}) dlg.addString(kPick, p);
        for (const char* p : {"Red", "Green"}) dlg.addString(kFree, p);
        // Checks one button in each pair; the user later changes only the first pair.
        dlg.checkRadioButton(kA, kB, kA);
        dlg.checkRadioButton(kC, kD, kC);
        dlg.checkButton(kBold, 1);
        return true;
    }
    bool onCommand(DialogContext& dlg, int id, int code) override {
        // Recorded before anything is handled, so the list also shows commands the procedure does
        // not act on.
        commands.emplace_back(id, code);
        if (id == IDOK && code == notify::kClicked) {
            // Everything is read before endDialog, while the dialog is still open with its
            // controls in place.
            read.name = dlg.itemText(kName);
            read.free = dlg.itemText(kFree);
            read.bold = dlg.isButtonChecked(kBold);
            read.a = dlg.isButtonChecked(kA);
            read.b = dlg.isButtonChecked(kB);
            read.c = dlg.isButtonChecked(kC);
            read.d = dlg.isButtonChecked(kD);
            read.fruit = dlg.curSel(kFruit);
            read.pick = dlg.curSel(kPick);
            read.freeSel = dlg.curSel(kFree);
            for (int i = 0; i < dlg.itemCount(kFruit); ++i)
                read.fruits.push_back(dlg.itemString(kFruit, i));
            read.fruitData = dlg.itemData(kFruit, 0);
            dlg.endDialog(7);
        }
        // With endOnCancel off a cancel is recorded and nothing more, which lets a test see that
        // the dialog does not close by itself.
        if (id == IDCANCEL && endOnCancel) dlg.endDialog(0);
        return true;
    }
    std::vector<std::pair<int, int>> commands;
    Read read;
    bool endOnCancel = true;
};

// Runs user on the dialog once it is up.
void WhenDialogShows(std::function<void(QtDialogWindow&)> user) {
    // The timer can fire only once an event loop runs, and here that is the loop inside runModal.
    // This function must therefore be called before runModal. The ASSERT leaves only the lambda,
    // after which the watchdog ends the dialog.
    QTimer::singleShot(0, [user] {
        auto* dlg = dynamic_cast<QtDialogWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        user(*dlg);
    });
}

template <typename W>
W* Widget(QtDialogWindow& dlg, int id) {
    // The cast gives null when the control is a widget of another type, and the failure then names
    // its number.
    W* w = qobject_cast<W*>(dlg.controlWidget(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

void Key(QWidget* target, Qt::Key key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers the key directly and returns after it has been handled, so the next line
    // of a script already sees its effect.
    QApplication::sendEvent(target, &press);
}

void Type(QWidget* target, const QString& text) {
    // The key code is the same for every letter; an edit inserts the text of the event, not the
    // code.
    for (QChar c : text) Key(target, Qt::Key_A, QString(c));
}

TEST(QtDialogHost, TheProcedureSeesWhatTheUserDid) {
    QtDialogHost host(nullptr);
    gui_testing::ModalWatchdog watchdog;
    SampleProc proc;
    WhenDialogShows([](QtDialogWindow& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Sample");
        auto* name = Widget<QLineEdit>(dlg, kName);
        EXPECT_EQ(name->text(), "abc");
        name->setFocus();
        // Puts the cursor behind "abc" without selecting it, so the typed letters are appended and
        // do not replace the text.
        name->end(false);
        Type(name, "def");  // the limit of 5 holds back the "f"
        Widget<QRadioButton>(dlg, kB)->click();
        Widget<QCheckBox>(dlg, kBold)->click();
        Widget<QListWidget>(dlg, kFruit)->setCurrentRow(0);
        auto* pick = Widget<QComboBox>(dlg, kPick);
        EXPECT_EQ(pick->currentIndex(), -1);  // nothing chosen until the user chooses
        // With nothing chosen yet, Down goes to the first item, which is why index 0 is read back
        // below.
        Key(pick, Qt::Key_Down);
        auto* free = Widget<QComboBox>(dlg, kFree);
        EXPECT_EQ(free->currentText(), "free");
        // The selected "free" is replaced by the typing. The result, "green", differs from the
        // item "Green" in case only and still has to select it.
        free->lineEdit()->selectAll();
        Type(free->lineEdit(), "green");
        Key(name, Qt::Key_Return);  // Enter clicks the default button
    });
    EXPECT_EQ(host.runModal(SampleTemplate(), proc), 7);

    const Read& r = proc.read;
    EXPECT_EQ(r.name, "abcde");
    EXPECT_EQ(r.bold, 0);
    // The click on B cleared A, while C and D, being a group of their own, kept their state.
    EXPECT_EQ((std::vector<int>{r.a, r.b, r.c, r.d}), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(r.fruits, (std::vector<std::string>{"Apple", "banana", "fig", "pear"}));
    // Index 0 is "Apple", which was given no data; the 77 belongs to "fig" and must not have
    // slipped to another item by the insertion of "banana".
    EXPECT_EQ(r.fruitData, 0);
    EXPECT_EQ(r.fruit, 0);
    EXPECT_EQ(r.pick, 0);
    EXPECT_EQ(r.free, "green");
    EXPECT_EQ(r.freeSel, 1);  // typed text that names an item selects it

    using P = std::pair<int, int>;
    // Two edit changes for three typed letters, because the refused "f" changes nothing. The list
    // begins with the user's typing, so filling the controls in onInit must not have sent any
    // command.
    const std::vector<P> expected{
        {kName, notify::kEditChange}, {kName, notify::kEditChange}, {kB, notify::kClicked},
        {kBold, notify::kClicked},    {kFruit, notify::kSelChange}, {kPick, notify::kSelChange},
    };
    ASSERT_GE(proc.commands.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<P>(proc.commands.begin(), proc.commands.begin() + 6), expected);
    // How many changes the combo edit reports is left open; what lies between the first six
    // commands and the final OK must only come from it.
    for (std::size_t i = 6; i + 1 < proc.commands.size(); ++i)
        EXPECT_EQ(proc.commands[i], P(kFree, notify::kEditChange));
    EXPECT_EQ(proc.commands.back(), P(IDOK, notify::kClicked));
}

// A procedure that leaves the focus to the dialog: it goes to the first tab stop, not to a
// label before it (labels have no number of their own).
TEST(QtDialogHost, TheFocusStartsOnTheFirstTabStopPastTheLabels) {
    struct LeavesTheFocus : DialogProc {
        bool onInit(DialogContext&) override { return true; }
        bool onCommand(DialogContext&, int, int) override { return true; }
    } proc;
    DialogTemplate t{"FOCUS", "Focus", Size{160, 60}, {}};
    t.controls = {
        {-1, ControlKind::Static, "Date:", Rect{4, 4, 30, 14}, 0, 0},
        {kName, ControlKind::Edit, "", Rect{34, 4, 120, 16}, 10, kTabStop},
        {IDOK, ControlKind::PushButton, "OK", Rect{20, 30, 60, 44}, 0, kTabStop | kDefault},
    };
    QtDialogHost host(nullptr);
    gui_testing::ModalWatchdog watchdog;
    QWidget* focused = nullptr;
    QWidget* field = nullptr;
    WhenDialogShows([&](QtDialogWindow& dlg) {
        // The focus is looked at one turn of the event loop later, to give the dialog time to
        // settle it after it appears.
        QTimer::singleShot(0, &dlg, [&] {
            focused = QApplication::focusWidget();
            field = dlg.controlWidget(kName);
            dlg.endDialog(1);
        });
    });
    EXPECT_EQ(host.runModal(t, proc), 1);
    // Without this check two null pointers would compare as equal and the test would pass although
    // the script never ran.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(focused, field);
}

TEST(QtDialogHost, EscapeSendsCancelAndOnlyEndDialogCloses) {
    QtDialogHost host(nullptr);
    gui_testing::ModalWatchdog watchdog;
    SampleProc proc;
    proc.endOnCancel = false;
    WhenDialogShows([&proc](QtDialogWindow& dlg) {
        // Escape and close() must each send one IDCANCEL and leave the dialog up, which makes the
        // two commands counted below.
        Key(&dlg, Qt::Key_Escape);
        dlg.close();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(proc.commands.size(), 2u);
        // From here on a cancel ends the dialog, so the third one lets runModal return 0.
        proc.endOnCancel = true;
        Key(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(host.runModal(SampleTemplate(), proc), 0);
    EXPECT_EQ(proc.commands, (std::vector<std::pair<int, int>>(3, {IDCANCEL, notify::kClicked})));
}

TEST(QtDialogHost, LaysControlsOutInDialogUnitsOfTheDialogFont) {
    QtDialogHost host(nullptr);
    gui_testing::ModalWatchdog watchdog;
    SampleProc proc;
    WhenDialogShows([](QtDialogWindow& dlg) {
        QFontMetrics fm(dlg.font());
        // The average width of the 52 letters, rounded to whole pixels. A horizontal unit is a
        // quarter of it and a vertical unit an eighth of the font height: with a width of 7 and a
        // height of 16, the edit at 44,4 lands on pixel 77,8.
        const double cw = std::round(
            fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0);
        const double ch = fm.height();
        const QRect edit = dlg.controlWidget(kName)->geometry();
        EXPECT_EQ(edit.left(), std::lround(44 * cw / 4));
        EXPECT_EQ(edit.top(), std::lround(4 * ch / 8));
        // The right and left edges are converted separately and then subtracted, so controls that
        // share an edge in the template also meet on the screen.
        EXPECT_EQ(edit.width(), std::lround(120 * cw / 4) - std::lround(44 * cw / 4));
        EXPECT_EQ(dlg.width(), std::lround(160 * cw / 4));
        EXPECT_EQ(dlg.height(), std::lround(120 * ch / 8));
        // The label's mnemonic goes to the edit after it; a text without a mnemonic shows "&&"
        // as "&", and the procedure reads back what it set.
        EXPECT_EQ(Widget<QLabel>(dlg, 100)->buddy(), dlg.controlWidget(kName));
        dlg.setItemText(100, "&Name && Title:");
        EXPECT_EQ(Widget<QLabel>(dlg, 100)->text(), "&Name && Title:");
        dlg.setItemText(100, "Name && Title:");
        EXPECT_EQ(Widget<QLabel>(dlg, 100)->text(), "Name & Title:");
        EXPECT_EQ(dlg.itemText(100), "Name && Title:");
        Key(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(host.runModal(SampleTemplate(), proc), 0);
}

// An owner-drawn list: each item painted by the procedure in its own colour.
class SwatchProc : public DialogProc {
  public:
    bool onInit(DialogContext& dlg) override {
        for (const char* s : {"red", "green", "blue"}) dlg.addString(10, s);
        dlg.setCurSel(10, 1);
        return true;
    }
    bool onCommand(DialogContext& dlg, int id, int) override {
        if (id == IDOK || id == IDCANCEL) dlg.endDialog(id);
        return true;
    }
    int onMeasureItem(int controlId) override {
        ++measured;
        // The height for the items of list 10; the test finds it again in each item's rectangle.
        return controlId == 10 ? 20 : 0;
    }
    void onDrawItem(DialogContext& dlg, const OwnerDrawItem& item, DrawingContext& dc) override {
        drawn.push_back(item);
        // The draw request carries an index, not the text, so the name that decides the colour is
        // fetched from the list.
        const std::string name = dlg.itemString(item.controlId, item.index);
        Color c = name == "red"     ? Color{255, 0, 0}
                  : name == "green" ? Color{0, 255, 0}
                                    : Color{0, 0, 255};
        dc.fillRect(item.rect, Brush{BrushStyle::Solid, c});
    }
    std::vector<OwnerDrawItem> drawn;
    int measured = 0;
};

TEST(QtDialogHost, OwnerDrawnItemsArePaintedByTheProcedure) {
    DialogTemplate t{"SWATCH", "Colours", Size{100, 100}, {}};
    t.controls = {
        {10, ControlKind::ListBox, "", Rect{4, 4, 90, 80}, 0, kTabStop | kOwnerDraw},
        {IDOK, ControlKind::PushButton, "OK", Rect{30, 84, 70, 96}, 0, kTabStop | kDefault},
    };
    QtDialogHost host(nullptr);
    gui_testing::ModalWatchdog watchdog;
    SwatchProc proc;
    WhenDialogShows([&proc](QtDialogWindow& dlg) {
        auto* list = Widget<QListWidget>(dlg, 10);
        // grab() makes the list paint its visible items, so the procedure has been called by the
        // time its records are checked.
        const QImage shot = list->viewport()->grab().toImage();
        ASSERT_GE(proc.drawn.size(), 3u);
        // An item may have been painted more than once, so every record is checked and not just
        // the first three. Only index 1, selected in onInit, may be marked as selected.
        for (const OwnerDrawItem& item : proc.drawn) {
            EXPECT_EQ(item.controlId, 10);
            EXPECT_EQ(item.rect.height(), 20);
            EXPECT_EQ(item.selected, item.index == 1);
        }
        const QRect second = list->visualItemRect(list->item(1));
        EXPECT_EQ(second.height(), 20);
        const QPoint mid = second.center();
        // The item rectangle is in widget coordinates, while the grabbed image has
        // devicePixelRatio() pixels for each of them; at a ratio of 2 the point 30,30 is pixel
        // 60,60.
        EXPECT_EQ(shot.pixelColor(mid * shot.devicePixelRatio()), QColor(0, 255, 0));
        Key(&dlg, Qt::Key_Return);
    });
    EXPECT_EQ(host.runModal(t, proc), IDOK);
    // One request serves the whole list, however many items it has.
    EXPECT_EQ(proc.measured, 1);
}

TEST(QtDialogHost, ADialogThatCannotBeShownGivesMinusOne) {
    QtDialogHost host(nullptr);
    gui_testing::ModalWatchdog watchdog;
    SampleProc proc;
    DialogTemplate empty{"EMPTY", "Empty", Size{0, 0}, {}};
    // A template without any size cannot be shown: runModal returns -1 and the procedure receives
    // no command.
    EXPECT_EQ(host.runModal(empty, proc), -1);
    EXPECT_TRUE(proc.commands.empty());
}

// A window that stays up: a label and a control the procedure paints, F3 as a button.
struct LiveProc : DialogProc {
    // Kept from onInit so that the test can change the controls and end the dialog from outside
    // the callbacks.
    DialogContext* dlg = nullptr;
    std::vector<int> commands;
    int painted = 0;
    bool onInit(DialogContext& d) override {
        dlg = &d;
        return true;
    }
    bool onCommand(DialogContext&, int id, int) override {
        commands.push_back(id);
        return true;
    }
    void onDrawItem(DialogContext&, const OwnerDrawItem& item, DrawingContext& dc) override {
        ++painted;
        // A custom control has no items, which is told by the index -1.
        EXPECT_EQ(item.index, -1);
        dc.fillRect(item.rect, Brush{BrushStyle::Solid, Color{0, 0, 255}});
    }
};

TEST(QtDialogHost, ModelessDialogsStayUpAndPaintTheirOwnControls) {
    // The last part of the template ties F3 to the number of the Cancel button, so the key arrives
    // as that command.
    DialogTemplate t{"LIVE", "Working", Size{100, 60}, {}, {FunctionKeyCommand{3, IDCANCEL}}};
    t.controls = {
        {20, ControlKind::Static, "", Rect{4, 4, 96, 14}, 0, 0},
        {21, ControlKind::Custom, "", Rect{4, 18, 96, 30}, 0, 0},
        {IDCANCEL, ControlKind::PushButton, "Cancel", Rect{30, 40, 70, 52}, 0, kTabStop},
    };
    QtDialogHost host(nullptr);
    // Declared before the dialog, so that the procedure outlives the window that calls it.
    LiveProc proc;
    std::unique_ptr<ModelessDialog> live = host.openModeless(t, proc);
    ASSERT_NE(live, nullptr);
    // openModeless returns without waiting for the user, so the events that bring the window up
    // have to be run here.
    host.processEvents();
    QtDialogWindow* window = nullptr;
    // The test holds only a ModelessDialog, so it searches the top-level windows for the Qt window
    // behind it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<QtDialogWindow*>(w); d && d->isVisible()) window = d;
    ASSERT_NE(window, nullptr);

    proc.dlg->setItemText(20, "Copying");
    EXPECT_EQ(Widget<QLabel>(*window, 20)->text(), QStringLiteral("Copying"));
    const QImage shot = window->controlWidget(21)->grab().toImage();
    EXPECT_GE(proc.painted, 1);
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(0, 0, 255));

    // The key and the call of command() must each reach the procedure as one IDCANCEL. It only
    // records them, so the dialog is still open afterwards.
    Key(window, Qt::Key_F3);
    live->command(IDCANCEL);
    EXPECT_EQ(proc.commands, (std::vector<int>{IDCANCEL, IDCANCEL}));
    EXPECT_TRUE(live->isOpen());
    // Ending the dialog hides the window at once, while live remains a valid object that reports
    // itself closed.
    proc.dlg->endDialog(2);
    EXPECT_FALSE(live->isOpen());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace korvane::platform::qt
