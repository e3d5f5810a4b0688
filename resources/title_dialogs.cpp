/*
 * Builds the templates of the title, column heading, frame and free-form text dialogs. Each Build
 * function appends its controls in order, and the public functions return what BuiltOnce gives for
 * that builder. Order matters where radio buttons occur: a group runs from the control that has
 * kGroup to the next one that has it, so the buttons after it must open a new group.
 */
#include "resources/title_dialogs.h"

#include <string>

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

using dialog_builder::Field;
using dialog_builder::Group;
using dialog_builder::kLabelId;
using dialog_builder::SampleList;

constexpr int kGroupId = 110;  // the title's group box keeps its number

DialogTemplate BuildTitleScreen() {
    using namespace title_dialog;
    DialogTemplate t{"TITLSCREEN", "Specify Title ", {260, 136}, {}};
    t.controls.push_back(Group("Title Text (3 lines)", Rect{6, 4, 254, 66}, kGroupId));
    // The fields take the numbers 1600 to 1602 and start at 16, 32 and 48. The last ends at 60,
    // inside the box that ends at 66.
    for (int line = 0; line < 3; ++line) {
        const int top = 16 + line * 16;
        t.controls.push_back(Field(kFirstLine + line, Rect{14, top, 246, top + 12}, kLineLimit));
    }
    t.controls.push_back(Group("Title Justification", Rect{6, 72, 254, 96}));
    // Only the first radio button has kGroup and kTabStop. Center and Right must follow it
    // directly to belong to the same group.
    t.controls.push_back({kLeft, ControlKind::RadioButton, "Left", Rect{20, 82, 80, 92}, 0,
                          style::kGroup | style::kTabStop});
    t.controls.push_back(
        {kCenter, ControlKind::RadioButton, "Center", Rect{100, 82, 160, 92}, 0, 0});
    t.controls.push_back({kRight, ControlKind::RadioButton, "Right", Rect{180, 82, 240, 92}, 0, 0});
    // The buttons start a group of their own, so that the justification group ends here.
    dialog_builder::AddOkCancel(t, 110, kOk, kCancel);
    // This counts on AddOkCancel having just appended two controls, which makes size() - 2 the
    // first of the pair. A control appended between the two statements would receive the style
    // instead.
    t.controls[t.controls.size() - 2].style |= style::kGroup;
    return t;
}

// A box is 42 high and the caller places them 46 apart, at 4, 50 and 96, which leaves a gap of 4.
// The last one ends at 138, above the buttons at 152.
void AddHeadingGroup(DialogTemplate& t, const std::string& title, int top, int upperId,
                     int lowerId) {
    t.controls.push_back(Group(title, Rect{6, top, 234, top + 42}));
    t.controls.push_back(
        Field(upperId, Rect{14, top + 12, 226, top + 24}, colhead_dialog::kFieldLimit));
    t.controls.push_back(
        Field(lowerId, Rect{14, top + 26, 226, top + 38}, colhead_dialog::kFieldLimit));
}

DialogTemplate BuildColHead() {
    using namespace colhead_dialog;
    DialogTemplate t{"COLHEAD", "Column Headings", {240, 176}, {}};
    AddHeadingGroup(t, "Description Area Heading", 4, kDescA, kDescB);
    AddHeadingGroup(t, "Optional Column 1 Heading", 50, kOpt1A, kOpt1B);
    AddHeadingGroup(t, "Optional Column 2 Heading", 96, kOpt2A, kOpt2B);
    dialog_builder::AddOkCancel(t, 152, kOk, kCancel);
    return t;
}

DialogTemplate BuildFrame() {
    using namespace frame_dialog;
    DialogTemplate t{"FRAME", "Frame/Background Options", {208, 128}, {}};
    t.controls.push_back(
        {kLabelId, ControlKind::Static, "Background Color", Rect{8, 8, 100, 16}, 0, 0});
    // The rectangle's height is that of the opened drop-down list, not of the closed field. That
    // is why it may reach down to 118 across the thickness label and list, which start at 40 and
    // 50.
    t.controls.push_back(SampleList(kBackground, Rect{8, 18, 96, 118}));
    t.controls.push_back(
        {kLabelId, ControlKind::Static, "Frame Color", Rect{108, 8, 200, 16}, 0, 0});
    t.controls.push_back(SampleList(kFrameColor, Rect{108, 18, 196, 118}));
    t.controls.push_back(
        {kLabelId, ControlKind::Static, "Frame Thickness", Rect{8, 40, 100, 48}, 0, 0});
    t.controls.push_back(SampleList(kThickness, Rect{8, 50, 96, 120}));
    t.controls.push_back(Group("Frame Corners", Rect{108, 40, 200, 76}, 103));
    t.controls.push_back({kRounded, ControlKind::RadioButton, "Rounded", Rect{116, 50, 190, 60}, 0,
                          style::kGroup | style::kTabStop});
    t.controls.push_back(
        {kSquare, ControlKind::RadioButton, "Square", Rect{116, 62, 190, 72}, 0, 0});
    dialog_builder::AddOkCancel(t, 104, kOk, kCancel);
    // Ends the corners group, so that it holds just Rounded and Square; the index again depends on
    // the two buttons being the last controls.
    t.controls[t.controls.size() - 2].style |= style::kGroup;
    return t;
}

DialogTemplate BuildFreeText() {
    using namespace freetext_dialog;
    DialogTemplate t{"FREETEXT", "Freeform Text Options", {176, 104}, {}};
    t.controls.push_back(
        {kLabelId, ControlKind::Static, "Background Color", Rect{8, 8, 100, 16}, 0, 0});
    // The bottom edge, 118, lies below the dialog's own height of 104 because it measures the
    // opened list. The check boxes from 42 down only have to clear the closed field.
    t.controls.push_back(SampleList(kBackground, Rect{8, 18, 96, 118}));
    // The two check boxes are independent choices, so each has its own tab stop and neither opens
    // a group. With no radio group to end, the buttons below need no kGroup either.
    t.controls.push_back({kDrawBorder, ControlKind::CheckBox, "Draw Border", Rect{8, 42, 168, 52},
                          0, style::kTabStop});
    t.controls.push_back({kAllPages, ControlKind::CheckBox, "Show Text on All Pages",
                          Rect{8, 56, 168, 66}, 0, style::kTabStop});
    dialog_builder::AddOkCancel(t, 80, kOk, kCancel);
    return t;
}

}  // namespace

const platform::DialogTemplate& TitleScreenTemplate() {
    return dialog_builder::BuiltOnce<BuildTitleScreen>();
}

const platform::DialogTemplate& ColHeadTemplate() {
    return dialog_builder::BuiltOnce<BuildColHead>();
}

const platform::DialogTemplate& FrameTemplate() {
    return dialog_builder::BuiltOnce<BuildFrame>();
}

const platform::DialogTemplate& FreeTextTemplate() {
    return dialog_builder::BuiltOnce<BuildFreeText>();
}

}  // namespace korvane
