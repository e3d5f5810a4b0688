// The main window as the user meets it: title, menu bar, child windows, the
// About box, the international commands, resizing and the questions asked (or
// not) before it closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart_edit.h"
#include "chart_view.h"
#include "event_loop.h"
#include "main_window.h"
#include "modal_watchdog.h"
#include "moving_window.h"
#include "platform/ini_file.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_services.h"
#include "resources/main_menu.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::VisitNextModal;
using platform::IDCANCEL;
using platform::IDNO;
using platform::IDYES;
using platform::MenuItem;
using platform::testing::MemorySettings;
using platform::testing::TestDialogHost;
using platform::testing::TestMessageBoxes;

using gui_testing::Settle;
using gui_testing::VisitNextModal;
using gui_testing::WaitFor;

// Each test owns the window it gets from open() as a local, so the window is gone before the
// settings and message boxes it points to are destroyed.
class MainWindowTest : public ::testing::Test {
  protected:
    std::unique_ptr<KorvaneMainWindow> open(const std::string& commandLine = "") {
        MainWindowSetup setup;
        setup.settings = &settings;
        setup.commandLine = commandLine;
        // A home directory that does not exist keeps the result independent of the files of
        // whoever runs the tests.
        setup.home = "/nonexistent-home";
        auto window = std::make_unique<KorvaneMainWindow>(setup);
        window->showMaximized();
        // The toolbox comes with the window's first paint.
        EXPECT_TRUE(WaitFor([&] { return window->toolbox()->isVisible(); }));
        Settle();
        // The questions go to a scripted backend from here on.
        window->services().messageBoxes = &boxes;
        // Boxes raised while the window was starting are not in `boxes.shown`; the record begins
        // with what the test does next.
        return window;
    }

    MemorySettings settings;
    TestMessageBoxes boxes;
};

// The popup under the menu bar that holds an action, however deeply nested.
QString TopPopupTitle(const QAction* action) {
    // Climbs the chain of QObject parents until it reaches the object whose parent is the menu
    // bar. If the chain ends first, `menu` becomes null, the cast gives null and the title is
    // empty.
    QObject* menu = action->parent();
    while (menu != nullptr && qobject_cast<QMenuBar*>(menu->parent()) == nullptr)
        menu = menu->parent();
    auto* popup = qobject_cast<QMenu*>(menu);
    return popup ? popup->title() : QString();
}

// A popup adds only what it contains and a separator adds nothing. Two commands, a separator and a
// submenu of three commands make 5.
int CountCommands(const std::vector<MenuItem>& items) {
    int n = 0;
    for (const auto& item : items)
        n += item.isPopup() ? CountCommands(item.children) : (item.separator ? 0 : 1);
    return n;
}

// Counts the live menu by the same rule as CountCommands, so the two totals can be compared. An
// action that opens a submenu is not counted itself.
int CountCommandActions(const QList<QAction*>& actions) {
    int n = 0;
    for (QAction* a : actions) {
        if (a->menu())
            n += CountCommandActions(a->menu()->actions());
        else if (!a->isSeparator())
            ++n;
    }
    return n;
}

TEST_F(MainWindowTest, OpensUntitledWithTheWholeMenuBar) {
    auto window = open();
    ASSERT_TRUE(window->created());
    EXPECT_EQ(window->windowTitle(), "Korvane (untitled)");

    QStringList popups;
    for (QAction* a : window->menuBar()->actions()) popups << a->text();
    // The titles are compared exactly, with their leading spaces and the "&" that marks the access
    // key.
    EXPECT_EQ(popups, (QStringList{"&File", " &Edit", " &Setup", " &Text", " &View", "&Help"}));
    // Equal totals show that no entry was lost or doubled on the way from the template to the menu
    // bar. They say nothing about wording or place, which the table below samples.
    EXPECT_EQ(CountCommandActions(window->menuBar()->actions()),
              CountCommands(MainMenuTemplate().popups));

    struct Item {
        int id;
        const char* text;
        const char* popup;
    };
    const Item items[] = {
        {101, "&New", "&File"},
        {113, "&Template...", "&File"},
        {106, "E&xit", "&File"},
        {203, "&Paste Line ", " &Edit"},
        {2003, "&Month Names...", " &Setup"},
        {2009, "Symbol Date && Text Display...", " &Setup"},
        {706, "1.75", " &Setup"},
        {5007, "Substitute &Raster Screen Fonts", " &Text"},
        {440, "Hide ToolBox", " &View"},
        {442, "Redraw Screen     F9", " &View"},
        {107, "A&bout Korvane..", "&Help"},
    };
    // The id is put in the trace because a failure inside the loop would otherwise not tell which
    // entry it belongs to.
    for (const Item& item : items) {
        SCOPED_TRACE(item.id);
        QAction* action = window->menuAction(item.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.text);
        EXPECT_EQ(TopPopupTitle(action), item.popup);
    }
}

TEST_F(MainWindowTest, ChildWindowsStartAtTheirPlaces) {
    auto window = open();
    const QSize client = window->chartView()->clientSize();

    ToolboxWindow* toolbox = window->toolbox();
    ASSERT_NE(toolbox, nullptr);
    EXPECT_TRUE(toolbox->isVisible());
    EXPECT_EQ(toolbox->windowTitle(), "ToolBox");
    EXPECT_EQ(toolbox->parentWidget(), window->chartView()->clientArea());
    // The toolbox is a child of the client area, so its position is relative to that. In a client
    // area 1000 wide it starts at 900 and ends at 980, 20 pixels short of the right edge.
    EXPECT_EQ(toolbox->geometry(), QRect(client.width() - 100, 5, 80, 264));
    EXPECT_EQ(window->state().view.ToolX, client.width() - 100);
    EXPECT_EQ(window->state().view.ToolY, 5);

    EXPECT_FALSE(window->movingWindow()->isVisible());
    // A hidden widget keeps its geometry, so the starting place can be checked before the window
    // is ever shown.
    EXPECT_EQ(window->movingWindow()->geometry(), QRect(0, 0, 120, 50));

    ChartEdit* edit = window->editControl();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(edit->geometry(), QRect(10, 10, 200, 105));
    EXPECT_EQ(edit->textLimit(), 1999);
}

TEST_F(MainWindowTest, AboutBoxOpensFromTheHelpMenuAndAnyButtonEndsIt) {
    auto window = open();
    // A dialog run also brings the window background up to date with the chart's
    // setting.
    window->state().format.Background_Color = 13;  // black
    QString caption;
    QStringList labels;
    bool closedByButton = false;
    // The visitor writes to the locals above by reference. They are filled by the time trigger()
    // returns, because that happens only after the About box has closed.
    VisitNextModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        for (auto* label : modal->findChildren<QLabel*>()) labels << label->text();
        const auto buttons = modal->findChildren<QPushButton*>();
        if (!buttons.isEmpty()) {
            buttons.front()->click();
            // Visibility is read here, straight after the click, because the dialog may no longer
            // exist once the command has returned.
            closedByButton = !modal->isVisible();
        }
    });
    window->menuAction(107)->trigger();

    EXPECT_TRUE(labels.contains("Korvane 3.0")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("Rev 11/13")) << labels.join('|').toStdString();
    EXPECT_TRUE(closedByButton);
    EXPECT_EQ(window->chartView()->backgroundColor(), QColor(Qt::black));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, InternationalCommandsRunTheirDialogsAndMarkTheFormatChanged) {
    auto window = open();
    TestDialogHost dialogs;
    window->services().dialogs = &dialogs;
    const std::pair<int, const char*> commands[] = {
        {2003, "MONTHEDIT"}, {2004, "WEEKEDIT"}, {2005, "OTHEREDIT"}};
    for (const auto& [id, resource] : commands) {
        SCOPED_TRACE(id);
        // Each command sets this flag, so it is cleared on every pass; left set by the first
        // command, it would let the next two pass without doing anything. The recorded runs are
        // cleared too, so index 0 belongs to the present command.
        window->state().files.bNeedSaveTemplate = false;
        dialogs.runs.clear();
        window->menuAction(id)->trigger();
        ASSERT_EQ(dialogs.runs.size(), 1u);
        EXPECT_EQ(dialogs.runs[0].name, resource);
        // Cancelled (the script ran out) and still the format counts as changed.
        EXPECT_TRUE(window->state().files.bNeedSaveTemplate);
    }
}

TEST_F(MainWindowTest, CommandsAreDroppedWhileAChildOperationHoldsTheWindow) {
    auto window = open();
    TestDialogHost dialogs;
    window->services().dialogs = &dialogs;
    // The flag is set by hand to put the window in the state it has during a longer operation such
    // as a print job.
    window->state().view.bChildWindow = true;
    // Each of the two commands would leave a trace if it got through: 2003 runs a dialog and marks
    // the template changed, 106 closes the window.
    window->onCommand(2003);
    window->onCommand(106);
    EXPECT_TRUE(dialogs.runs.empty());
    EXPECT_FALSE(window->state().files.bNeedSaveTemplate);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, ClosingWithNothingChangedAsksNothing) {
    auto window = open();
    window->menuAction(106)->trigger();  // File, Exit
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, UnsavedChartIsAskedAboutAndCancelKeepsTheWindowOpen) {
    auto window = open();
    window->state().stores.bNeedSave = true;

    // The answer is queued first, because the question is asked inside close(). close() returns
    // false when the window refuses to close.
    boxes.queueAnswer(IDCANCEL);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Save Current Changes (untitled)");

    // Yes asks for a name through the Save As dialog; cancelling it keeps the window open.
    TestDialogHost dialogs;
    // This host has no script, so the Save As dialog is recorded and ends as cancelled.
    window->services().dialogs = &dialogs;
    boxes.shown.clear();
    boxes.queueAnswer(IDYES);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.runs.size(), 1u);
    EXPECT_EQ(dialogs.runs[0].name, "SAVETEMP");
    // Still one box: giving up the Save As dialog ends the closing without a second question.
    EXPECT_EQ(boxes.shown.size(), 1u);

    // The chart still counts as changed after the two refused attempts, so the question comes
    // again; No lets the window close with the changes unsaved.
    boxes.queueAnswer(IDNO);
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, TemplateQuestionComesFirstAndItsCancelSkipsTheChartQuestion) {
    auto window = open();
    window->state().stores.bNeedSave = true;
    window->state().files.bNeedSaveTemplate = true;
    boxes.queueAnswer(IDCANCEL);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(boxes.shown.size(), 1u);
    // rfind from position 0 tests only the beginning of the text, so whatever follows the question
    // is left open.
    EXPECT_EQ(boxes.shown[0].text.rfind("Save Current Template? ", 0), 0u);

    // One answer is for the template question and one for the chart question, which now follows
    // because the first was not cancelled.
    boxes.queueAnswer(IDNO);
    boxes.queueAnswer(IDNO);
    EXPECT_TRUE(window->close());
    // The record was not cleared in between: one box from the cancelled attempt and two from this
    // one.
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST_F(MainWindowTest, ResizeKeepsTheToolboxInsideTheClientArea) {
    auto window = open();
    // The window was opened maximized and has to return to its normal state before a size of its
    // own can take effect.
    window->showNormal();
    window->resize(320, 480);
    ASSERT_TRUE(WaitFor([&] { return window->chartView()->clientSize().width() < 320; }));
    Settle();
    const QSize client = window->chartView()->clientSize();
    // The toolbox is 80 wide, so this puts it flush with the right edge: in a client area 300 wide
    // it stands at 220.
    EXPECT_EQ(window->toolbox()->x(), client.width() - 80);
    EXPECT_EQ(window->state().view.ToolX, client.width() - 80);

    window->resize(60, 200);
    ASSERT_TRUE(WaitFor([&] { return window->chartView()->clientSize().width() < 80; }));
    Settle();
    // With a client area 60 wide, 60 - 80 would give -20, so the position stops at 0. The toolbox,
    // 264 high, is also taller than this window, which holds it at the top.
    EXPECT_EQ(window->toolbox()->pos(), QPoint(0, 0));
}

TEST_F(MainWindowTest, WindowBackgroundFollowsTheChartSettingAndFallsBackToWhite) {
    auto window = open();
    window->state().format.Background_Color = 4;
    // A new value in the state does not reach the view by itself; disabling and enabling the
    // window makes it take up the background setting.
    window->setEnabled(false);
    window->setEnabled(true);
    EXPECT_EQ(window->chartView()->backgroundColor(), QColor(0, 255, 0));

    window->state().format.Background_Color = 20;
    window->setEnabled(false);
    window->setEnabled(true);
    EXPECT_EQ(window->chartView()->backgroundColor(), QColor(Qt::white));
    // 20 is not a usable colour number. The fallback is also written back to the setting, so the
    // chart and the view agree afterwards.
    EXPECT_EQ(window->state().format.Background_Color, 0);
}

TEST_F(MainWindowTest, ChartOnTheCommandLineIsNamedByItsFullPath) {
    auto window = open("plan.KV3");
    // The relative name is resolved against the current directory, and the extension keeps the
    // case in which it was given.
    const std::string full = QDir::current().absoluteFilePath("plan.KV3").toStdString();
    EXPECT_EQ(window->state().files.kvnFileName, full);
    // The title holds more than the path, so it is only searched for it.
    EXPECT_NE(window->windowTitle().toStdString().find(full), std::string::npos);
}

TEST_F(MainWindowTest, IconChosenOnTheCommandLineIsShown) {
    // This window is a temporary, destroyed at the end of the statement, before the next one is
    // opened.
    EXPECT_EQ(open()->iconIndex(), 0);
    auto window = open(",3");
    // The number after the comma counts from one and the index from zero, so ",3" gives index 2.
    // Nothing stands before the comma, so no chart is named.
    EXPECT_EQ(window->iconIndex(), 2);  // "KORVA2"
    EXPECT_FALSE(window->windowIcon().isNull());
    // Every one of the nine icons can be shown.
    for (int i = 8; i >= 0; --i) {
        window->setIcon(i);
        EXPECT_EQ(window->iconIndex(), i);
    }
    // 9 is one past the last index, 8, and falls back to the first icon.
    window->setIcon(9);
    EXPECT_EQ(window->iconIndex(), 0);
}

TEST_F(MainWindowTest, EditFieldHoldsTypedTextToItsLimit) {
    auto window = open();
    ChartEdit* edit = window->editControl();
    // insertPlainText is held to the limit as typing is: of 2100 characters the first 1999 stay
    // and 101 are dropped.
    edit->insertPlainText(QString(2100, 'a'));
    EXPECT_EQ(edit->storedLength(), 1999);

    // A line break takes two characters in the text stores, which hold it as CR LF.
    edit->setText("");
    edit->insertPlainText(QString(1997, 'b') + "\nxyz");
    // 1997 letters and the two characters of the line break fill the field exactly, so nothing of
    // "xyz" is kept.
    EXPECT_EQ(edit->storedLength(), 1999);
    EXPECT_EQ(edit->text(), std::string(1997, 'b') + "\r\n");

    // Text the program puts in is taken whole.
    edit->setText(std::string(2500, 'c'));
    EXPECT_EQ(edit->storedLength(), 2500);
}

TEST(MainWindowSettingsTest, ChangedSettingsFileRereadsTheInternationalSettings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("win.ini").toStdString();
    // The stream is a temporary, so the file is written out and closed by the end of the
    // statement, before IniFile is given its path.
    std::ofstream(path) << "[intl]\nidate=0\nsdate=/\n";
    platform::IniFile settings(path);

    MainWindowSetup setup;
    setup.settings = &settings;
    setup.settingsPath = path;
    setup.home = "/nonexistent-home";
    KorvaneMainWindow window(setup);
    window.show();
    Settle();
    // The starting value has to be 0, or the later wait for 1 could succeed without the file
    // having been read again.
    ASSERT_EQ(window.state().intl.DateFmt, 0);

    std::ofstream(path) << "[intl]\nidate=1\nsdate=-\n";
    // The change is noticed while events run, not at the moment of writing, so the test waits for
    // it.
    EXPECT_TRUE(WaitFor([&] { return window.state().intl.DateFmt == 1; }));
    EXPECT_EQ(window.state().intl.DateSep, "-");
}

// Writes a picture of the window when KORVANE_SCREENSHOT names a file.
TEST_F(MainWindowTest, Screenshot) {
    const QString path = qEnvironmentVariable("KORVANE_SCREENSHOT");
    // GTEST_SKIP leaves the test here, so an ordinary run does not open a window for it.
    if (path.isEmpty()) GTEST_SKIP() << "set KORVANE_SCREENSHOT to a .png path";
    auto window = open();
    // save() takes the picture format from the file name's extension and returns false if the file
    // cannot be written.
    EXPECT_TRUE(window->grab().save(path));
}

}  // namespace
}  // namespace korvane
