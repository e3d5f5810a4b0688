#pragma once
// Shared set-up of the typing tests: the clicking chart with typing connected to the test
// edit box, text mode on, and helpers that open a cell or a text box by a click.
#include "click_fixture.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/typing.h"

namespace korvane::typing_test {

using click_test::ClickTest;
using platform::EditKey;
using platform::Point;
using platform::Rect;

class TypingTest : public ClickTest {
  protected:
    TypingTest() {
        ConnectTextEdit(app);
        Show();
        TextMode();
    }
    void TextMode() {
        app.view.tools.Selected_Tool_Mode = 2;
        app.view.gesture.bAddText = true;
        app.view.gesture.bPoint = false;
    }
    void SelectMode() {
        app.view.tools.Selected_Tool_Mode = 1;
        app.view.gesture.bAddText = false;
        app.view.gesture.bPoint = true;
    }
    platform::testing::TestEditBox& Box() { return tp.editBox; }

    // A click on the description (column 1) of `line`.
    void ClickCell(int line, int column = 1) {
        const PageGeometry& g = app.geometry;
        const int x = column == 1   ? WX(g.COL1_LEFT + 120)
                      : column == 2 ? WX(g.OPTCOL1_LEFT + 60)
                                    : WX(g.OPTCOL2_LEFT + 60);
        Click(x, LineY(line));
    }
    std::string Column(int line, int column = 1) {
        std::string text;
        GetColumnInfo(app, column, line, text);
        return text;
    }
    // A click in the schedule clear of symbols: a new text box there.
    void ClickNewBox(Point at) { Click(at.x, at.y); }
    Point EmptySpot() const { return Point{EmptyScheduleX(), LineY(4)}; }
    TextRec& Item(int i) { return app.stores.TextData[static_cast<std::size_t>(i)]; }
    std::string ItemChars(int i) { return std::string(ItemText(app.stores, Item(i))); }
    // A text box typed in at `at` and taken over.
    int TypedBox(Point at, const std::string& text) {
        ClickNewBox(at);
        Box().type(text);
        PickUpText(app);
        return app.stores.nWindows;
    }
    // The texts of the message boxes shown.
    std::vector<std::string> Messages() { return tp.messageBoxes.texts(); }
};

}  // namespace korvane::typing_test
