/*
 * Builds the templates of the symbol, connector and vertical connector option dialogs. Each is
 * made of labelled drop-down lists around a custom-drawn sample, with the buttons appended last.
 * The lists are created without entries, so the dialog's own code has to fill them. The public
 * functions return what BuiltOnce gives for each builder.
 */
#include "resources/tool_style_dialogs.h"

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

using dialog_builder::Field;
using dialog_builder::Group;
using dialog_builder::Label;
using dialog_builder::SampleList;

// The owner-drawn button that shows the sample.
platform::ControlTemplate Sample(int id, Rect pos) {
    return {id, ControlKind::Custom, "", pos, 0, 0};
}

// A label above its list.
void AddList(DialogTemplate& t, int id, const char* label, int left, int top, int width,
             int dropHeight) {
    t.controls.push_back(Label(label, Rect{left, top, left + width, top + 8}, 0));
    // The list starts 10 below the label's top, and dropHeight is the extent of the opened list.
    // Type in the symbol dialog, with top 6 and dropHeight 120, gets 16 to 136, although other
    // controls lie in that space.
    t.controls.push_back(SampleList(id, Rect{left, top + 10, left + width, top + 10 + dropHeight}));
}

DialogTemplate BuildSymSel() {
    using namespace symsel_dialog;
    DialogTemplate t{"SymSel", "Symbol Options", {212, 178}, {}};
    AddList(t, kType, "Type", 8, 6, 60, 120);
    AddList(t, kMark, "Marking", 76, 6, 60, 120);
    AddList(t, kFillPattern, "Fill Pattern", 144, 6, 60, 120);
    // The box surrounds only the closed colour lists, whose opened extent runs to 170. The mark
    // list is 34 wide instead of 38 so that it ends at 134, inside the box's right edge at 140.
    t.controls.push_back(Group("Colors", Rect{6, 40, 140, 84}));
    AddList(t, kFillColour, "Fill ", 12, 50, 38, 110);
    AddList(t, kOutColour, "Outline", 56, 50, 38, 110);
    AddList(t, kMarkColour, "Mark ", 100, 50, 34, 110);
    t.controls.push_back(Label("Letter Marking", Rect{148, 44, 206, 52}, 0));
    // No character limit is passed here, so the field gets whatever Field applies without one.
    t.controls.push_back(Field(kLetter, Rect{160, 56, 190, 68}));
    t.controls.push_back(Label("Sample Symbol", Rect{60, 92, 152, 100}, style::kStaticCenter));
    t.controls.push_back(Sample(kSample, Rect{76, 102, 136, 148}));
    dialog_builder::AddOkCancel(t, 156, kOk, kCancel);
    return t;
}

DialogTemplate BuildConnSel() {
    using namespace connsel_dialog;
    DialogTemplate t{"ConnSel", "Connector Options", {212, 166}, {}};
    AddList(t, kType, "Type", 8, 6, 94, 140);
    AddList(t, kLineColour, "Line Color", 110, 6, 44, 110);
    AddList(t, kFillColour, "Fill Color", 160, 6, 44, 110);
    AddList(t, kLinePattern, "Line Pattern", 110, 40, 44, 60);
    AddList(t, kFillPattern, "Fill Pattern", 160, 40, 44, 80);
    t.controls.push_back(Label("Sample Connector", Rect{40, 80, 172, 88}, style::kStaticCenter));
    t.controls.push_back(Sample(kSample, Rect{26, 90, 186, 136}));
    dialog_builder::AddOkCancel(t, 144, kOk, kCancel);
    return t;
}

// Uses the control numbers of the connector dialog, so the line colour, line pattern and sample
// are addressed alike in both. The type and fill lists do not exist here, and shared code must not
// count on them.
DialogTemplate BuildVertConnSel() {
    using namespace connsel_dialog;
    DialogTemplate t{"VertConnSel", "Vertical Connector Options", {160, 132}, {}};
    AddList(t, kLineColour, "Color", 8, 6, 66, 110);
    AddList(t, kLinePattern, "Line Pattern", 86, 6, 66, 60);
    // The box has no caption and serves as a frame, leaving a margin of 6 at either side of the
    // sample.
    t.controls.push_back(Group("", Rect{30, 40, 130, 106}));
    t.controls.push_back(Sample(kSample, Rect{36, 48, 124, 102}));
    dialog_builder::AddOkCancel(t, 112, kOk, kCancel);
    return t;
}

}  // namespace

const platform::DialogTemplate& SymSelTemplate() {
    return dialog_builder::BuiltOnce<BuildSymSel>();
}
const platform::DialogTemplate& ConnSelTemplate() {
    return dialog_builder::BuiltOnce<BuildConnSel>();
}
const platform::DialogTemplate& VertConnSelTemplate() {
    return dialog_builder::BuiltOnce<BuildVertConnSel>();
}

}  // namespace korvane
