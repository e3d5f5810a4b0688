/*
 * Builds the templates of the grid-line dialogs as plain data: a name, a caption, a size and a
 * list of controls. The vertical dialog is laid out in a loop over the control-number table kRows,
 * while the two horizontal ones come from a single builder with a switch. The functions at the end
 * pass a builder to BuiltOnce as a template argument and return a reference to the finished
 * template. Positions are written as left, top, right, bottom within the dialog.
 */
#include "resources/grid_dialogs.h"

#include <array>
#include <string>

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

using dialog_builder::Check;
using dialog_builder::Field;
using dialog_builder::Group;
using dialog_builder::Label;
using dialog_builder::SampleList;

// Runs parallel to kRows: the same index picks the caption here and the control numbers there, so
// both must be reordered together. A missing entry would still compile and leave a null pointer at
// the end.
constexpr std::array<const char*, vertgrid_dialog::kKinds> kKindNames = {
    "Yearly", "FY Yearly", "Quarterly", "Monthly", "Weekly", "Daily", "Hourly"};

DialogTemplate BuildVertGrid() {
    using namespace vertgrid_dialog;
    DialogTemplate t{"VERTGRID", "Vertical Grid Options", {250, 176}, {}};
    t.controls.push_back(Label("Frequency", Rect{76, 6, 116, 14}, style::kStaticCenter));
    t.controls.push_back(Label("Line Type", Rect{124, 6, 180, 14}, style::kStaticCenter));
    t.controls.push_back(Label("Line Color", Rect{188, 6, 244, 14}, style::kStaticCenter));
    for (int k = 0; k < kKinds; ++k) {
        const Row& row = kRows[k];
        // Rows are 18 apart: Yearly (k = 0) starts at 18 and Hourly (k = 6) at 126, so its field
        // ends at 138, above the buttons at 152. Another kind would start at 144 and run into
        // them.
        const int top = 18 + k * 18;
        t.controls.push_back(Check(row.check, kKindNames[static_cast<std::size_t>(k)],
                                   Rect{8, top + 2, 72, top + 12}));
        t.controls.push_back(Field(row.frequency, Rect{80, top, 112, top + 12}, kFrequencyLimit));
        t.controls.push_back(SampleList(row.lineType, Rect{124, top, 180, top + 80}));
        t.controls.push_back(SampleList(row.colour, Rect{188, top, 244, top + 100}));
    }
    dialog_builder::AddOkCancel(t, 152, kOk, kCancel);
    return t;
}

// withReset adds the check box and moves the buttons down by 14 (84 to 98); the height grows by
// the same 14 (106 to 120), so the margin below the buttons stays equal.
DialogTemplate BuildHorzGrid(const char* name, const char* caption, bool withReset) {
    using namespace horzgrid_dialog;
    DialogTemplate t{name, caption, {200, withReset ? 120 : 106}, {}};
    t.controls.push_back(Group("Lines Cross", Rect{6, 4, 96, 72}));
    t.controls.push_back(Check(kGraph, "Graph area", Rect{12, 16, 92, 26}));
    t.controls.push_back(Check(kDesc, "Description", Rect{12, 30, 92, 40}));
    t.controls.push_back(Check(kOptCol1, "Opt. Text Col. 1", Rect{12, 44, 92, 54}));
    t.controls.push_back(Check(kOptCol2, "Opt. Text Col. 2", Rect{12, 58, 92, 68}));
    t.controls.push_back(Label("Line Type / Width", Rect{104, 6, 194, 14}, 0));
    t.controls.push_back(SampleList(kLineType, Rect{104, 16, 194, 96}));
    t.controls.push_back(Label("Line Color", Rect{104, 40, 194, 48}, 0));
    t.controls.push_back(SampleList(kColour, Rect{104, 50, 194, 150}));
    if (withReset) t.controls.push_back(Check(kReset, "Reset to Default", Rect{12, 80, 110, 90}));
    dialog_builder::AddOkCancel(t, withReset ? 98 : 84, kOk, kCancel);
    return t;
}

// BuiltOnce is called without arguments, so this wrapper and the next fix the three that
// BuildHorzGrid needs.
DialogTemplate BuildHorzGridDefault() {
    return BuildHorzGrid("HORZGRID", "Horizontal Grid Options", false);
}

DialogTemplate BuildHorzGridLine() {
    return BuildHorzGrid("HORZGRIDLINE", "Set Task Line Grid Options", true);
}

}  // namespace

const platform::DialogTemplate& VertGridTemplate() {
    return dialog_builder::BuiltOnce<BuildVertGrid>();
}

const platform::DialogTemplate& HorzGridTemplate() {
    return dialog_builder::BuiltOnce<BuildHorzGridDefault>();
}

const platform::DialogTemplate& HorzGridLineTemplate() {
    return dialog_builder::BuiltOnce<BuildHorzGridLine>();
}

}  // namespace korvane
