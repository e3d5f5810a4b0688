// Typing in the real window on the offscreen platform: a text-mode click opens the edit field
// over a description or an optional column, real key events type into it, Enter moves to the
// next line, a paste too long for a column is cut with a message, characters the chart cannot
// hold are left out; a free-form text box is made, typed, moved, resized and deleted; what was
// typed comes back from a saved chart byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "chart_edit.h"
#include "chart_view.h"
#include "files/readfil.h"
#include "files/wrfile.h"
#include "main_window.h"
#include "platform/testing/test_services.h"
#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/draw.h"
#include "shell/hittest.h"
#include "shell/typing.h"
#include "shell/window_pos.h"
#include "shown_window.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;
using gui_testing::WaitFor;

class TypingWindowTest : public ::testing::Test {
  protected:
    TypingWindowTest() {
        bool started = false;
        window = gui_testing::StartMainWindow(settings, started);
        EXPECT_TRUE(started);
        window->toolbox()->hide();
        window->services().messageBoxes = &boxes;
        app().format.OptCol1_Width = 1.0f;
        Repaint();
        TextMode();
    }
    AppState& app() { return window->state(); }
    QWidget* client() { return window->chartView()->clientArea(); }
    ChartEdit& edit() { return *window->editControl(); }

    void TextMode() {
        app().view.tools.Selected_Tool_Mode = 2;
        app().view.gesture.bAddText = true;
        app().view.gesture.bPoint = false;
    }
    void SelectMode() {
        app().view.tools.Selected_Tool_Mode = 1;
        app().view.gesture.bAddText = false;
        app().view.gesture.bPoint = true;
    }
    void Repaint() {
        RefreshWholeWindow(app());
        client()->repaint();
        Settle();
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        const QPointF p(at);
        QMouseEvent event(type, p, client()->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(client(), &event);
    }
    void Click(QPoint at) {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        Settle();
    }
    void Drag(QPoint from, QPoint to) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= 12; ++i)
            Mouse(QEvent::MouseMove, from + (to - from) * i / 12, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
        Settle();
    }
    void Key(QWidget* to, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    }
    void Type(const QString& text) {
        for (QChar c : text) Key(&edit(), c.isLetter() ? int(c.toUpper().unicode()) : 0, c);
        Settle();
    }
    void Enter() {
        Key(&edit(), Qt::Key_Return, "\r");
        Settle();
    }

    int LineY(int line) { return Line(app().stores, line).line_top; }
    QPoint OnColumn(int line, int left) { return {WinX(app(), left + 120), LineY(line)}; }
    std::string Column(int line, int column) {
        std::string text;
        GetColumnInfo(app(), column, line, text);
        return text;
    }
    QPoint EmptySpot() {
        const PageGeometry& g = app().geometry;
        return {WinX(app(), g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 3), LineY(4)};
    }
    bool Shown(const char* text) {
        for (const auto& b : boxes.shown)
            if (b.text == text) return true;
        return false;
    }

    platform::testing::MemorySettings settings;
    platform::testing::TestMessageBoxes boxes;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(TypingWindowTest, TypingADescriptionAndEnterStoreItAndMoveToTheNextLine) {
    const PageGeometry& g = app().geometry;
    Click(OnColumn(2, g.COL1_LEFT));
    ASSERT_TRUE(edit().isVisible());
    EXPECT_EQ(edit().geometry().left(), WinX(app(), g.COL1_LEFT + 50));
    EXPECT_LT(edit().geometry().top(), LineY(2));
    EXPECT_GT(edit().geometry().bottom(), LineY(2));

    Type(QString::fromUtf8("Plan caf\xC3\xA9"));
    Key(&edit(), Qt::Key_Left);  // the arrows are the field's own
    Type("s");
    Key(&edit(), Qt::Key_End);
    Enter();  // a tall line: the cell grows to two lines
    EXPECT_EQ(app().view.Previous, 2);
    Type("Two");
    Enter();
    EXPECT_EQ(Column(2, 1), "Plan cafs\xE9\r\nTwo");
    EXPECT_EQ(app().view.Previous, 3);
    ASSERT_TRUE(edit().isVisible());
    EXPECT_LT(edit().geometry().top(), LineY(3));
    EXPECT_GT(edit().geometry().bottom(), LineY(3));

    // A character the chart's set does not hold is left out, and the user is told.
    Type(
        QString::fromUtf8("A\xCE\xA9"
                          "B"));
    EXPECT_TRUE(WaitFor([&] { return Shown("Characters the chart cannot hold were left out"); }));
    Click(OnColumn(5, g.COL1_LEFT));
    EXPECT_EQ(Column(3, 1), "AB");
}

// The release of the click that opened the field belongs to the field: the keyboard stays
// with it, so keys typed after the click land in the cell or the box.
TEST_F(TypingWindowTest, TheClickThatOpensTheFieldLeavesItTheKeyboard) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const PageGeometry& g = app().geometry;
    struct Case {
        QPoint at;
        QString typed;
    };
    for (const Case& c : {Case{OnColumn(1, g.COL1_LEFT), "Desc"},
                          Case{OnColumn(2, g.OPTCOL1_LEFT), "Opt"}, Case{EmptySpot(), "Box"}}) {
        SCOPED_TRACE(c.typed.toStdString());
        Click(c.at);
        ASSERT_TRUE(edit().isVisible());
        ASSERT_EQ(QApplication::focusWidget(), &edit());
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
    }
    Click(OnColumn(6, g.COL1_LEFT));  // takes the box over
    EXPECT_EQ(Column(1, 1), "Desc");
    EXPECT_EQ(Column(2, 2), "Opt");
    ASSERT_EQ(app().stores.nWindows, 0);
    EXPECT_EQ(std::string(ItemText(app().stores, app().stores.TextData[0])), "Box");
}

TEST_F(TypingWindowTest, AnOptionalColumnOpensOnAClickAndALongPasteIsCutWithAMessage) {
    const PageGeometry& g = app().geometry;
    Click(OnColumn(1, g.OPTCOL1_LEFT));
    ASSERT_TRUE(edit().isVisible());
    EXPECT_EQ(app().view.text.Previous_Column, 2);
    EXPECT_EQ(edit().geometry().left(), WinX(app(), g.OPTCOL1_LEFT + 50));
    edit().insertPlainText(QString(250, 'y'));
    EXPECT_TRUE(WaitFor([&] { return Shown(MessageText(kMsgTypedTextTooLong).data()); }));
    Key(client(), Qt::Key_F9);
    Click(OnColumn(5, g.COL1_LEFT));
    EXPECT_EQ(Column(1, 2), std::string(198, 'y'));
}

TEST_F(TypingWindowTest, ATextBoxIsMadeTypedMovedResizedAndDeleted) {
    const QPoint at = EmptySpot();
    Click(at);
    ASSERT_TRUE(edit().isVisible());
    ASSERT_EQ(app().stores.nWindows, 0);
    Type("Note");
    Enter();
    Type("Two");
    Click(OnColumn(5, app().geometry.COL1_LEFT));  // takes the box over
    EXPECT_EQ(std::string(ItemText(app().stores, app().stores.TextData[0])), "Note\r\nTwo");
    Repaint();

    SelectMode();
    const platform::Rect was = TextBoxWindowRect(app(), 0);
    // Pressed in its middle, clear of the corners.
    const QPoint middle{(was.left + was.right) / 2, (was.top + was.bottom) / 2};
    Drag(middle, middle + QPoint(60, 30));
    platform::Rect now = TextBoxWindowRect(app(), 0);
    EXPECT_NEAR(now.left, was.left + 60, 1);
    EXPECT_NEAR(now.top, was.top + 30, 1);

    // Into the description area it does not go.
    Drag({(now.left + now.right) / 2, (now.top + now.bottom) / 2},
         OnColumn(2, app().geometry.COL1_LEFT));
    EXPECT_NEAR(TextBoxWindowRect(app(), 0).left, now.left, 1);

    // The bottom-right corner resizes it.
    Repaint();
    now = TextBoxWindowRect(app(), 0);
    Drag({now.right, now.bottom}, {now.right + 40, now.bottom + 20});
    const platform::Rect resized = TextBoxWindowRect(app(), 0);
    EXPECT_NEAR(resized.right, now.right + 40, 1);
    EXPECT_NEAR(resized.bottom, now.bottom + 20, 1);
    EXPECT_NEAR(resized.left, now.left, 1);

    Repaint();
    Click({(resized.left + resized.right) / 2, (resized.top + resized.bottom) / 2});
    EXPECT_EQ(app().view.HilitedWindow, 0);
    Key(client(), Qt::Key_Delete);
    Settle();
    EXPECT_EQ(app().stores.nWindows, -1);
}

TEST_F(TypingWindowTest, TypedTextsComeBackFromASavedChartByteForByte) {
    const PageGeometry& g = app().geometry;
    Click(OnColumn(1, g.COL1_LEFT));
    Type(QString::fromUtf8("\xC3\x89t\xC3\xA9"));
    Enter();
    Type("Zwei");
    Click(EmptySpot());
    Type(
        QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                          "e"));
    Click(OnColumn(5, g.COL1_LEFT));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("typed.kv3").toStdString();
    ASSERT_EQ(WriteChartFile(app(), path), 1);
    ASSERT_EQ(ReadChartFile(app(), path, false), 1);
    EXPECT_EQ(Column(1, 1), "\xC9t\xE9\r\nZwei");
    ASSERT_EQ(app().stores.nWindows, 0);
    EXPECT_EQ(std::string(ItemText(app().stores, app().stores.TextData[0])),
              "Gr\xFC\xDF"
              "e");
}

}  // namespace
}  // namespace korvane
