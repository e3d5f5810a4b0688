/*
 * Builds the control lists of the three symbol label dialogs in code. Each Build function creates
 * a DialogTemplate and appends its controls in order, and the public functions pass that builder
 * to BuiltOnce and return the reference it gives. The two dialogs with placement buttons share one
 * layout and differ only in the button numbers and the height at which the boxes start.
 */
#include "resources/symtext_dialogs.h"

#include <array>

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
using dialog_builder::Radio;

// The order is the placement code: name i labels button dispId + i. A shorter list would still
// compile and leave null captions at the end.
constexpr std::array<const char*, kPlacementChoices> kPlacementNames = {"Above", "Middle", "Below",
                                                                        "Hide"};
constexpr std::array<const char*, kJustificationChoices> kJustificationNames = {"Left", "Center",
                                                                                "Right"};

// One group box of placement and justification buttons, 106 wide and 70 high, at (left, top).
void AddPlacementGroup(DialogTemplate& t, const char* caption, int left, int top, int dispId,
                       int justId) {
    t.controls.push_back(Group(caption, Rect{left, top, left + 106, top + 70}));
    // Rows are 13 apart and start 12 below the box's top. With top 46 the fourth button spans 97
    // to 107, inside the box that ends at 116.
    for (int i = 0; i < kPlacementChoices; ++i) {
        const int y = top + 12 + i * 13;
        // The last argument is true only for the first button, which sets the start of this column
        // apart from the rest of it.
        t.controls.push_back(Radio(dispId + i, kPlacementNames[static_cast<std::size_t>(i)],
                                   Rect{left + 6, y, left + 52, y + 10}, i == 0));
    }
    for (int i = 0; i < kJustificationChoices; ++i) {
        const int y = top + 12 + i * 13;
        t.controls.push_back(Radio(justId + i, kJustificationNames[static_cast<std::size_t>(i)],
                                   Rect{left + 56, y, left + 102, y + 10}, i == 0));
    }
}

// The boxes span 6 to 112 and 118 to 224, so both callers need a dialog 230 wide to keep the same
// margin on the right.
void AddPlacementGroups(DialogTemplate& t, const PlacementButtons& b, int top) {
    AddPlacementGroup(t, "Date Placement", 6, top, b.dateDisp, b.dateJust);
    AddPlacementGroup(t, "Text Placement", 118, top, b.textDisp, b.textJust);
}

DialogTemplate BuildSymText() {
    using namespace symtext_dialog;
    DialogTemplate t{"SYMTEXT", "Symbol/Date Text", {230, 148}, {}};
    t.controls.push_back(Label("Date:", Rect{6, 8, 30, 16}, 0));
    t.controls.push_back(Field(kDate, Rect{32, 6, 84, 18}, kDateLimit));
    // Unlike the plain labels this text has its own control number, so a dialog procedure can
    // address it.
    t.controls.push_back({kOrder, ControlKind::Static, "(MM/DD/YY)", Rect{88, 8, 144, 16}, 0, 0});
    t.controls.push_back(Label("Time", Rect{150, 8, 172, 16}, 0));
    t.controls.push_back(Field(kTime, Rect{176, 6, 224, 18}, kTimeLimit));
    t.controls.push_back(Label("Text:", Rect{6, 28, 30, 36}, 0));
    t.controls.push_back(Field(kText, Rect{32, 26, 224, 38}, kTextLimit));
    AddPlacementGroups(t, kButtons, 46);
    dialog_builder::AddOkCancel(t, 126, kOk, kCancel);
    return t;
}

DialogTemplate BuildDSymText() {
    using namespace dsymtext_dialog;
    DialogTemplate t{"DSYMTEXT", "Default Symbol/Date Text Placement", {230, 104}, {}};
    AddPlacementGroups(t, kButtons, 6);
    dialog_builder::AddOkCancel(t, 84, kOk, kCancel);
    return t;
}

DialogTemplate BuildSymDOpts() {
    using namespace symdopts_dialog;
    // The array's size follows from the button range, 104 - 99 + 1 = 6, and a caption's index is
    // id - kFirst. Button 102, form 2, therefore takes index 3, "Month and Day and Year". A new
    // form needs both a wider range and a caption in the matching position.
    constexpr std::array<const char*, kLast - kFirst + 1> kForms = {
        "Hour", "Day ", "Month and Day", "Month and Day and Year", "Month and Year", "Month "};
    DialogTemplate t{"SYMDOPTS", "Set Symbol Date Display", {200, 136}, {}};
    for (int id = kFirst; id <= kLast; ++id) {
        const int y = 8 + (id - kFirst) * 13;
        t.controls.push_back(Radio(id, kForms[static_cast<std::size_t>(id - kFirst)],
                                   Rect{12, y, 190, y + 10}, id == kFirst));
    }
    t.controls.push_back(
        Label("Note: To change date order, (ex: YY/MM/DD), use the Windows Control Panel",
              Rect{12, 88, 190, 106}, 0));
    dialog_builder::AddOkCancel(t, 114, kOk, kCancel);
    return t;
}

}  // namespace

const platform::DialogTemplate& SymTextTemplate() {
    return dialog_builder::BuiltOnce<BuildSymText>();
}

const platform::DialogTemplate& DSymTextTemplate() {
    return dialog_builder::BuiltOnce<BuildDSymText>();
}

const platform::DialogTemplate& SymDOptsTemplate() {
    return dialog_builder::BuiltOnce<BuildSymDOpts>();
}

}  // namespace korvane
