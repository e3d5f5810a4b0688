/*
 * Builds the Page Layout and Go To Page dialogs. Two helpers place the repeated rows of Page
 * Layout, so that labels end and fields begin at the same positions from row to row. The order of
 * the controls follows the screen, not their numbers: Legend Height (1804) comes before Lines/Page
 * (1803), so code should go by the named constants.
 */
#include "resources/layout_dialogs.h"

#include <string>

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

using dialog_builder::Button;
using dialog_builder::Field;
using dialog_builder::Group;

// The labels stand right-aligned against their fields.
ControlTemplate Label(const std::string& text, Rect pos) {
    return dialog_builder::Label(text, pos, style::kStaticRight);
}

// One row of a width and a height: "Horiz." field, "Vert." field.
void AddSizeRow(DialogTemplate& t, const std::string& title, int top, int widthId, int heightId) {
    using namespace layout_dialog;
    // Labels sit 2 below the row's top and are 8 high, which centres them on the 12-high fields.
    // Both rows use the same columns, so paper and chart sizes line up.
    t.controls.push_back(Label(title, Rect{4, top + 2, 52, top + 10}));
    t.controls.push_back(Label("Horiz.", Rect{54, top + 2, 80, top + 10}));
    t.controls.push_back(Field(widthId, Rect{84, top, 114, top + 12}, kLengthLimit));
    t.controls.push_back(Label("Vert.", Rect{120, top + 2, 142, top + 10}));
    t.controls.push_back(Field(heightId, Rect{146, top, 176, top + 12}, kLengthLimit));
}

// A label with its field, the field at the right.
void AddLabelledField(DialogTemplate& t, const std::string& label, int top, int id, int limit) {
    // The limit is a parameter because Lines/Page takes 2 characters where the lengths take 4.
    t.controls.push_back(Label(label, Rect{14, top + 2, 104, top + 10}));
    t.controls.push_back(Field(id, Rect{108, top, 138, top + 12}, limit));
}

DialogTemplate BuildLayout() {
    using namespace layout_dialog;
    DialogTemplate t{"LAYOUT", "Page Layout", {188, 176}, {}};
    AddSizeRow(t, "Paper Size:", 8, kPaperWidth, kPaperHeight);
    AddSizeRow(t, "Chart Size:", 26, kChartWidth, kChartHeight);
    // The frame must enclose the three width fields: the last starts at 88 and ends at 100, inside
    // the bottom edge at 102. Legend Height at 110 is the first row outside it.
    t.controls.push_back(Group("Column Widths", Rect{6, 44, 182, 102}));
    AddLabelledField(t, "Description", 56, kDescWidth, kLengthLimit);
    AddLabelledField(t, "Optional Col 1", 72, kOptCol1Width, kLengthLimit);
    AddLabelledField(t, "Optional Col 2", 88, kOptCol2Width, kLengthLimit);
    AddLabelledField(t, "Legend Height", 110, kLegendHeight, kLengthLimit);
    AddLabelledField(t, "Lines/Page", 126, kLinesPerPage, kLinesLimit);
    // Both buttons are 48 wide with 12 between them, centred by hand: 40 is left free on either
    // side of a width of 188. A change of the dialog's width means moving them too.
    t.controls.push_back(Button(kOk, "OK", Rect{40, 152, 88, 166}, true));
    t.controls.push_back(Button(kCancel, "Cancel", Rect{100, 152, 148, 166}, false));
    return t;
}

DialogTemplate BuildGoToPage() {
    using namespace gotopage_dialog;
    DialogTemplate t{"GOTOPAGE", "Go To Page #", {140, 56}, {}};
    t.controls.push_back(Label("Go To Page #:", Rect{6, 10, 70, 18}));
    // Three characters allow page numbers up to 999.
    t.controls.push_back(Field(kPage, Rect{74, 8, 104, 20}, kPageLimit));
    t.controls.push_back(Button(kOk, "OK", Rect{16, 34, 64, 48}, true));
    t.controls.push_back(Button(kCancel, "Cancel", Rect{76, 34, 124, 48}, false));
    return t;
}

}  // namespace

const platform::DialogTemplate& LayoutTemplate() {
    return dialog_builder::BuiltOnce<BuildLayout>();
}

const platform::DialogTemplate& GoToPageTemplate() {
    return dialog_builder::BuiltOnce<BuildGoToPage>();
}

}  // namespace korvane
