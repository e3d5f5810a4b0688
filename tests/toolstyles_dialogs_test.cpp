// The toolbox's style dialogs driven headless end to end: Symbol Options, Connector Options
// and Vertical Connector Options with their commands' flags and redraws, and their owner-drawn
// entries and samples, painted by the chart's own symbol, connector and task-link code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/connsel.h"
#include "drawing/font.h"
#include "drawing/makeobjs.h"
#include "drawing/showconn.h"
#include "drawing/showsym.h"
#include "drawing/symsel.h"
#include "pass_fixture.h"
#include "platform/testing/test_dialogs.h"
#include "resources/tool_style_dialogs.h"

namespace korvane::pass_test {
namespace {

using platform::testing::DialogScript;
using platform::testing::DrawOp;
using platform::testing::FillRectOp;
namespace sym = symsel_dialog;
namespace conn = connsel_dialog;

constexpr int kPx = 2;  // the headless runner's pixels per dialog unit

// Fixture for the three style dialogs. A test sets styles in the app's format, queues a script
// through Expect, runs the command, and then checks the format, the flags and the recorded
// redraws. Drawing tests keep no stored pictures: they call the chart's drawing code again on a
// second RecordingContext and compare the operations, so position and look must both match
// exactly.
class ToolStyleDialogsTest : public PassTest {
  protected:
    // Queues a script for the named dialog and returns it so that steps can be chained. Nothing
    // runs yet: the steps are played when a command opens the dialog, so the script must be queued
    // first and the variables its read and draw steps point to must outlive that run.
    DialogScript& Expect(const char* name) { return tp.dialogs->expect(name); }
    ChartFormat& F() { return app.format; }
    // An invalidation without a rectangle stands for the whole window; one with a rectangle does
    // not count here, however large it is.
    bool WholeWindowRedrawn() const {
        for (const auto& inv : tp.window.invalidated)
            if (!inv.rect) return true;
        return false;
    }
    // What ShowSym draws for `look` centred at (x, y) as a dialog sample.
    std::vector<DrawOp> SymbolDrawn(int x, int y, const SymbolLook& look) {
        RecordingContext expected;
        // The dialog flag and the mark font are swapped in only for the one ShowSym call and then
        // put back, so the test's later checks, such as bDialog being 0, still see the app's own
        // values.
        const std::int16_t was = app.device.bDialog;
        const FontHandle font = app.objects.hSymMarkFont;
        app.device.bDialog = 1;
        app.objects.hSymMarkFont = DoFont(app, F().SymMark_Font, 0, 6, 0);  // the dialog's
        ShowSym(app, expected, x, y, false, look);
        app.device.bDialog = was;
        app.objects.hSymMarkFont = font;
        return expected.all();
    }
    // The centre of entry `index` of a list `width` dialog units wide, `height` pixels high.
    static Point EntryCentre(int width, int height, int index) {
        // Both insets cancel out, so the result is the item's centre, measured from the top of the
        // list and not of the item. For width 40, height 30 and index 2: x = (4 + 80 - 4) / 2 = 40
        // and y = (60 + 4 + 90 - 4) / 2 = 75.
        const int inset = 4;  // an entry keeps 4 pixels from its item's edges
        return {(inset + width * kPx - inset) / 2,
                (index * height + inset + (index + 1) * height - inset) / 2};
    }
    // Gives dialog units, so callers multiply by kPx for pixels. The result of find is
    // dereferenced unchecked: the id must belong to the template passed in.
    int Width(const platform::DialogTemplate& t, int id) { return t.find(id)->pos.width(); }
};

TEST_F(ToolStyleDialogsTest, TemplatesNameTheirControls) {
    const platform::DialogTemplate& s = SymSelTemplate();
    EXPECT_EQ(s.name, "SymSel");
    EXPECT_EQ(s.caption, "Symbol Options");
    for (int id : {sym::kType, sym::kMark, sym::kFillPattern, sym::kFillColour, sym::kOutColour,
                   sym::kMarkColour})
        EXPECT_TRUE(s.find(id)->style & platform::control_style::kOwnerDraw) << id;
    EXPECT_EQ(s.find(sym::kSample)->kind, platform::ControlKind::Custom);
    EXPECT_EQ(s.find(sym::kLetter)->kind, platform::ControlKind::Edit);
    EXPECT_EQ(ConnSelTemplate().name, "ConnSel");
    EXPECT_EQ(ConnSelTemplate().caption, "Connector Options");
    EXPECT_EQ(VertConnSelTemplate().name, "VertConnSel");
    EXPECT_EQ(VertConnSelTemplate().caption, "Vertical Connector Options");
    // Both connector dialogs use the same set of ids, and find returns null for one the template
    // lacks. Code that handles both must therefore not assume that the type and fill colour lists
    // exist.
    EXPECT_EQ(VertConnSelTemplate().find(conn::kType), nullptr);
    EXPECT_EQ(VertConnSelTemplate().find(conn::kFillColour), nullptr);
}

TEST_F(ToolStyleDialogsTest, SymbolDialogOpensOnTheStyleAndStoresTheListsOnOk) {
    app.view.tools.SelectedSymbol = 3;
    F().Tool_Sym_Type[3] = 4;
    F().Tool_Sym_Mark[3] = -2;       // shown as mark 0
    F().Tool_Sym_FillColor[3] = -1;  // shown as black
    F().Tool_Sym_Format[3] = 7;
    F().Tool_Sym_MarkLet[3] = 'Q';
    // These start at -1, which no expected value equals, so a read step that never ran would fail
    // the checks below.
    int type = -1, mark = -1, fill = -1, out = -1;
    std::string letter;
    std::vector<std::string> types;
    // Steps run in order, so the reads come before the selections to capture what the dialog shows
    // on opening.
    Expect("SymSel")
        .readSel(sym::kType, &type)
        .readSel(sym::kMark, &mark)
        .readSel(sym::kFillColour, &fill)
        .readSel(sym::kOutColour, &out)
        .readText(sym::kLetter, &letter)
        .readList(sym::kType, &types)
        .select(sym::kType, 20)
        .select(sym::kMark, 5)
        .select(sym::kFillPattern, 7)
        .select(sym::kFillColour, 2)
        .select(sym::kOutColour, 9)
        .select(sym::kMarkColour, 0)
        .type(sym::kLetter, "XY")  // only the first character counts
        .click(sym::kOk);
    // Queuing a script must not open the dialog; only the command below does.
    EXPECT_EQ(tp.dialogs->runs.size(), 0u);
    app.stores.Num_Lines = 6;
    EXPECT_EQ(RunSymSelCommand(app), 1);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(mark, 0);
    // The stored -1 opens as entry 13, the black index, the same entry the untouched outline
    // colour shows below.
    EXPECT_EQ(fill, 13);
    EXPECT_EQ(out, 13);
    EXPECT_EQ(letter, "Q");
    EXPECT_EQ(types.size(), 37u);
    // The fields run type, fill colour, mark, outline colour, mark colour, fill pattern, letter.
    // The selections 20, 2, 5, 9, 0 and 7 land in that order, and "XY" is cut to 'X'.
    EXPECT_EQ(ToolSymbolLook(F(), 3), (SymbolLook{20, 2, 5, 9, 0, 7, 'X'}));
    // No control was used to change this value: pressing OK itself resets the 7 set above to 0.
    EXPECT_EQ(F().Tool_Sym_Format[3], 0);
    // The neighbouring style keeps its values, which shows that OK writes only to the selected
    // index.
    EXPECT_EQ(ToolSymbolLook(F(), 2), (SymbolLook{2, 3, 0, 13, 13, 0, ' '}));
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_EQ(tp.window.toolboxInvalidated.size(), 2u);  // by the dialog and by the command
    EXPECT_TRUE(WholeWindowRedrawn());
    EXPECT_FALSE(app.view.bChildWindow);
    EXPECT_EQ(app.device.bDialog, 0);
    EXPECT_FALSE(app.view.tools.bToolSymClicked);
}

TEST_F(ToolStyleDialogsTest, SymbolDialogCancelLeavesTheStyle) {
    app.view.tools.SelectedSymbol = 44;  // out of range: style 0
    app.view.tools.bToolSymClicked = true;
    // A copy of the whole format, so that a change to any style or field on Cancel is caught, not
    // just one to the fields the script touches.
    const ChartFormat before = F();
    Expect("SymSel").select(sym::kType, 9).type(sym::kLetter, "Z").click(sym::kCancel);
    EXPECT_EQ(RunSymSelCommand(app), 0);
    // The corrected index is written back even though the dialog was cancelled.
    EXPECT_EQ(app.view.tools.SelectedSymbol, 0);
    EXPECT_TRUE(F() == before);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(tp.window.toolboxInvalidated.empty());
    EXPECT_TRUE(tp.window.invalidated.empty());
    EXPECT_FALSE(app.view.tools.bToolSymClicked);
}

TEST_F(ToolStyleDialogsTest, ClearedLetterFieldStoresASpace) {
    // Starts as a letter, so that a space found afterwards must have been stored by OK.
    F().Tool_Sym_MarkLet[0] = 'A';
    Expect("SymSel").type(sym::kLetter, "").click(sym::kOk);
    EXPECT_EQ(RunSymSelCommand(app), 1);
    EXPECT_EQ(F().Tool_Sym_MarkLet[0], ' ');
}

TEST_F(ToolStyleDialogsTest, SymbolEntriesAndSampleAreDrawnByTheShapeCode) {
    app.view.tools.SelectedSymbol = 1;
    F().Tool_Sym_Type[1] = 6;
    RecordingContext typeDc, markDc, pattDc, colourDc, sampleDc, selectedDc;
    // The order matters: the first entries are drawn from the style as opened, while the sample is
    // drawn after mark 8 and the letter K were chosen and so must show both.
    Expect("SymSel")
        .drawItem(sym::kType, 11, &typeDc)
        .drawItem(sym::kMark, 3, &markDc)
        .drawItem(sym::kFillPattern, 2, &pattDc)
        .drawItem(sym::kOutColour, 4, &colourDc)
        .select(sym::kMark, 8)
        .type(sym::kLetter, "K")
        .drawItem(sym::kSample, -1, &sampleDc)
        .drawItem(sym::kType, 0, &selectedDc, true)
        .click(sym::kCancel);
    // The dialog is run directly and not through RunSymSelCommand, so that the procedure object is
    // still there afterwards and its working copy can be examined.
    SYMSEL proc(app);
    ASSERT_EQ(tp.services.dialogs->runModal(SymSelTemplate(), proc), 0);
    const platform::DialogTemplate& t = SymSelTemplate();
    const std::int16_t black = kBlackIndex;
    const Point type11 = EntryCentre(Width(t, sym::kType), sym::kShapeItemHeight, 11);
    EXPECT_EQ(typeDc.all(), SymbolDrawn(type11.x, type11.y, {11, black, 0, black, black, 0, ' '}));
    // Every mark is drawn in black on the black current shape.
    const Point mark3 = EntryCentre(Width(t, sym::kMark), sym::kShapeItemHeight, 3);
    EXPECT_EQ(markDc.all(), SymbolDrawn(mark3.x, mark3.y, {6, black, 3, black, black, 0, ' '}));
    const Point patt2 = EntryCentre(Width(t, sym::kFillPattern), sym::kShapeItemHeight, 2);
    EXPECT_EQ(pattDc.all(), SymbolDrawn(patt2.x, patt2.y, {6, black, 0, black, black, 2, ' '}));
    // A colour entry is a swatch 6 pixels inside its item.
    const int top = 4 * sym::kColourItemHeight;
    ASSERT_EQ(colourDc.ops<FillRectOp>().size(), 1u);
    EXPECT_EQ(
        colourDc.ops<FillRectOp>()[0].rect,
        (Rect{6, top + 6, Width(t, sym::kOutColour) * kPx - 6, top + sym::kColourItemHeight - 6}));
    EXPECT_EQ(colourDc.ops<FillRectOp>()[0].brush.color, PaletteColor(F(), 4));
    // The sample shows the working copy with the letter typed.
    const Rect s = t.find(sym::kSample)->pos;
    // Only the control's size is used, because the sample draws in its own coordinates, starting
    // at 0, whatever its place in the dialog.
    const Point centre{s.width() * kPx / 2, s.height() * kPx / 2};
    // Type 6 was set before opening, mark 8 and 'K' come from the script. The fill colour can be
    // read from the format because Cancel left it unchanged.
    EXPECT_EQ(sampleDc.all(),
              SymbolDrawn(centre.x, centre.y, {6, F().Tool_Sym_FillColor[1], 8, 13, 13, 0, 'K'}));
    // Cancel skips the store but does not undo the working copy, which still holds the typed
    // letter.
    EXPECT_EQ(proc.working().letter, 'K');
    // A selected entry is filled white first.
    ASSERT_FALSE(selectedDc.ops<FillRectOp>().empty());
    EXPECT_EQ(selectedDc.ops<FillRectOp>()[0].brush.color, platform::kWhite);
}

TEST_F(ToolStyleDialogsTest, ConnectorDialogCorrectsOnOpeningAndStoresOnOk) {
    app.view.tools.SelectedConn = 2;
    F().Tool_Conn_OutColor[2] = 20;  // opens with black selected
    F().Tool_Conn_FillPatt[2] = 14;  // opens as 0
    int lineColour = -1, fillPatt = -1;
    Expect("ConnSel")
        .readSel(conn::kLineColour, &lineColour)
        .readSel(conn::kFillPattern, &fillPatt)
        .select(conn::kType, 17)
        .select(conn::kFillColour, 5)
        .select(conn::kLineColour, 1)
        .select(conn::kLinePattern, 2)
        .select(conn::kFillPattern, 4)
        .click(conn::kOk);
    // The script is still waiting, as no dialog has opened yet.
    EXPECT_EQ(tp.dialogs->pendingScripts(), 1);
    EXPECT_EQ(RunConnSelCommand(app), 1);
    // Out-of-range values are corrected separately: line colour 20 becomes 13 (black) and fill
    // pattern 14 becomes 0.
    EXPECT_EQ(lineColour, 13);
    EXPECT_EQ(fillPatt, 0);
    // The fields run type, fill colour, fill pattern, line pattern, line colour, which differs
    // from the order of the script's steps.
    EXPECT_EQ(ToolConnectorLook(F(), 2), (ConnectorLook{17, 5, 4, 2, 1}));
    // OK drops the connector selection, whereas Cancel keeps it, as the next test checks.
    EXPECT_EQ(app.view.tools.SelectedConn, -1);
    EXPECT_EQ(app.view.bSettingDefault, 0);
    EXPECT_EQ(app.device.bDialog, 0);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_FALSE(tp.window.invalidated.empty());  // the schedule area
    EXPECT_FALSE(tp.window.toolboxInvalidated.empty());
}

TEST_F(ToolStyleDialogsTest, ConnectorDialogsCancelKeepStylesButMarkTheTemplate) {
    const ChartFormat before = F();
    app.view.tools.SelectedConn = 4;
    Expect("ConnSel").select(conn::kType, 3).click(conn::kCancel);
    EXPECT_EQ(RunConnSelCommand(app), 0);
    Expect("VertConnSel").select(conn::kLineColour, 3).click(conn::kCancel);
    EXPECT_EQ(RunVertConnSelCommand(app), 0);
    EXPECT_TRUE(F() == before);
    // Unlike the symbol dialog, where Cancel leaves this flag false, the template is marked for
    // saving here although no style changed.
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_EQ(app.view.tools.SelectedConn, 4);
    EXPECT_TRUE(tp.window.invalidated.empty());
    EXPECT_EQ(app.device.bDialog, 0);
}

TEST_F(ToolStyleDialogsTest, VerticalDialogStoresColourAndPatternButNeverTheType) {
    app.view.tools.SelectedVConn = 9;  // out of range: style 0
    // Set to a distinct value so that the check after OK can tell a kept type from a reset one.
    F().Tool_Vconn_Type[0] = 3;
    F().Tool_Vconn_LinePatt[0] = 8;  // opens as 0
    int patt = -1;
    Expect("VertConnSel")
        .readSel(conn::kLinePattern, &patt)
        .select(conn::kLineColour, 6)
        .select(conn::kLinePattern, 3)
        .click(conn::kOk);
    EXPECT_EQ(RunVertConnSelCommand(app), 1);
    EXPECT_EQ(patt, 0);
    EXPECT_EQ(app.view.tools.SelectedVConn, 0);
    EXPECT_EQ(F().Tool_Vconn_Color[0], 6);
    EXPECT_EQ(F().Tool_Vconn_LinePatt[0], 3);
    // The dialog has no type list, so storing must leave this field alone.
    EXPECT_EQ(F().Tool_Vconn_Type[0], 3);
    EXPECT_TRUE(WholeWindowRedrawn());
    EXPECT_FALSE(tp.window.toolboxInvalidated.empty());
}

TEST_F(ToolStyleDialogsTest, ConnectorEntriesAndSamplesAreDrawnByTheConnectorCode) {
    app.view.tools.SelectedConn = 0;
    RecordingContext typeDc, lineDc, fillDc, sampleDc;
    Expect("ConnSel")
        .drawItem(conn::kType, 7, &typeDc)
        .drawItem(conn::kLinePattern, 1, &lineDc)
        .drawItem(conn::kFillPattern, 3, &fillDc)
        .select(conn::kType, 12)
        .drawItem(conn::kSample, -1, &sampleDc)
        .click(conn::kCancel);
    EXPECT_EQ(RunConnSelCommand(app), 0);
    const platform::DialogTemplate& t = ConnSelTemplate();
    const int w = Width(t, conn::kType) * kPx;
    const int top = 7 * conn::kTypeItemHeight;
    ConnectorSpan span;
    span.sample = true;
    span.x1 = 4 + 20;
    span.x2 = w - 4 - 20;
    // This comes to the item's middle less 5 pixels. For an item height of 30, top is 210 and y =
    // (214 + 236) / 2 - 5 = 220.
    span.y = (top + 4 + top + conn::kTypeItemHeight - 4) / 2 - 5;
    span.h = 0.4;
    RecordingContext expected;
    ShowConn(app, expected, ConnectorLook{7, 13, 0, 0, 13}, span);
    EXPECT_EQ(typeDc.all(), expected.all());
    // A line pattern entry: the pattern's pen across the middle.
    ASSERT_EQ(lineDc.ops<LineOp>().size(), 1u);
    EXPECT_EQ(lineDc.ops<LineOp>()[0].pen, *GetPen(app, 1, 13));
    // Entry 1 starts one item height down, so its middle lies at one and a half item heights.
    const int lineMiddle = conn::kItemHeight + conn::kItemHeight / 2;
    EXPECT_EQ(lineDc.ops<LineOp>()[0].from, (Point{6, lineMiddle}));
    // A fill pattern entry: hatch style k - 1 in black.
    ASSERT_EQ(fillDc.ops<RectOp>().size(), 1u);
    EXPECT_EQ(fillDc.ops<RectOp>()[0].brush, *app.objects.hHatchBrush[2][13]);
    // The sample: the working copy at half height.
    const Rect s = t.find(conn::kSample)->pos;
    ConnectorSpan sampleSpan;
    sampleSpan.sample = true;
    sampleSpan.x1 = 4 + 20;
    sampleSpan.x2 = s.width() * kPx - 4 - 20;
    sampleSpan.y = s.height() * kPx / 2;
    sampleSpan.scaley = 0.5;
    sampleSpan.h = 0.5;
    // Cancel left the format as it was, so the style is read from there and the type chosen in the
    // script is put in by hand to rebuild the working copy.
    ConnectorLook look = ToolConnectorLook(F(), 0);
    look.type = 12;
    RecordingContext expectedSample;
    ShowConn(app, expectedSample, look, sampleSpan);
    EXPECT_EQ(sampleDc.all(), expectedSample.all());
}

TEST_F(ToolStyleDialogsTest, TaskLinkSampleIsDrawnByTheTaskLinkCode) {
    app.view.tools.SelectedVConn = 2;
    RecordingContext sampleDc;
    Expect("VertConnSel")
        .select(conn::kLinePattern, 1)
        .drawItem(conn::kSample, -1, &sampleDc)
        .click(conn::kCancel);
    EXPECT_EQ(RunVertConnSelCommand(app), 0);
    const Rect s = VertConnSelTemplate().find(conn::kSample)->pos;
    RecordingContext expected;
    // Pattern 1 is the script's choice, while the colour is still that of style 2. The link runs
    // between points 24 pixels inside the sample's corners.
    ShowVconn(app, expected, 24, 24, s.width() * kPx - 24, s.height() * kPx - 24, true, 1,
              F().Tool_Vconn_Color[2]);
    EXPECT_EQ(sampleDc.all(), expected.all());
    // Two empty recordings would also compare equal, so this makes sure that something was drawn.
    EXPECT_FALSE(sampleDc.all().empty());
}

}  // namespace
}  // namespace korvane::pass_test
