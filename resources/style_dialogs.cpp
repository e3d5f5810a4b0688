/*
 * Lays out five dialogs for type face, size, style and colour from two parameterised builders.
 * Flags choose which lists and boxes a dialog gets, and AddStyleColumn() adds the part common to
 * all five. Thin wrappers without parameters fix the flags, so that each variant can be passed to
 * dialog_builder::BuiltOnce. Control numbers are shared across the variants, so code that serves
 * several of them has to allow for controls that a variant leaves out.
 */
#include "resources/style_dialogs.h"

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
using dialog_builder::Label;
using dialog_builder::SampleList;

ControlTemplate List(int id, Rect pos) {
    // Starts empty; the faces or sizes have to be added at run time.
    return {id, ControlKind::ListBox, "", pos, 0, style::kTabStop | style::kVScroll};
}

// The style boxes and the colour list, in the column right of the lists.
void AddStyleColumn(DialogTemplate& t, int left, bool withColour) {
    using namespace fontset_dialog;
    // Appends to the caller's template, placing everything relative to `left`. The boxes are 10
    // high and 14 apart, from 18 to 56, which leaves the space from 62 down for the colour label
    // and list.
    t.controls.push_back(Check(kBold, "Bold", Rect{left, 18, left + 60, 28}));
    t.controls.push_back(Check(kItalic, "Italic", Rect{left, 32, left + 60, 42}));
    t.controls.push_back(Check(kUnderline, "Underline", Rect{left, 46, left + 60, 56}));
    if (withColour) {
        t.controls.push_back(Label("Color", Rect{left, 62, left + 60, 70}, 0));
        t.controls.push_back(SampleList(kColour, Rect{left, 72, left + 60, 172}));
    }
}

// The element and default dialogs: the face list, the size list unless `withSizes` is off,
// the style column, and "Reset to" "Default" in the element dialog.
DialogTemplate BuildFontDialog(const char* name, const char* caption, bool withSizes,
                               bool withReset) {
    using namespace fontset_dialog;
    // Without the size list, which would fill 112 to 152, the style column moves left into its
    // place. The dialog's width follows: 160 + 72 = 232 with sizes, 112 + 72 = 184 without.
    const int styleLeft = withSizes ? 160 : 112;
    DialogTemplate t{name, caption, {styleLeft + 72, 132}, {}};
    t.controls.push_back(Label("Font Type", Rect{6, 6, 100, 14}, 0));
    t.controls.push_back(List(kFaceList, Rect{6, 16, 104, 106}));
    if (withSizes) {
        t.controls.push_back(Label("Point Size", Rect{112, 6, 152, 14}, 0));
        t.controls.push_back(List(kSizeList, Rect{112, 16, 152, 106}));
    }
    AddStyleColumn(t, styleLeft, true);
    if (withReset) {
        t.controls.push_back(Check(kReset, "Reset to", Rect{styleLeft, 92, styleLeft + 44, 102}));
        // The second line of the check box's text is a separate label, set 12 units in so that it
        // lies under the words and not under the box.
        t.controls.push_back(Label("Default", Rect{styleLeft + 12, 102, styleLeft + 60, 110}, 0));
    }
    dialog_builder::AddOkCancel(t, 112, kOk, kCancel);
    return t;
}

// The individual dialogs: the face they work in as a label, the size list, the style column
// (with the colour list for task lines) and "Reset to Default".
DialogTemplate BuildSizeDialog(const char* name, const char* caption, bool withColour) {
    using namespace fontset_dialog;
    DialogTemplate t{name, caption, {180, 132}, {}};
    // Built by hand since it needs a number: the text is empty until the name of the face is set.
    t.controls.push_back({kFaceLabel, ControlKind::Static, "", Rect{6, 6, 100, 14}, 0, 0});
    t.controls.push_back(Label("Point Size", Rect{6, 18, 60, 26}, 0));
    t.controls.push_back(List(kSizeList, Rect{6, 28, 60, 106}));
    AddStyleColumn(t, 100, withColour);
    // This box is kSizeReset, whereas the font dialogs use kReset, so reading it takes the name
    // that fits the dialog.
    t.controls.push_back(Check(kSizeReset, "Reset to Default", Rect{100, 96, 176, 106}));
    dialog_builder::AddOkCancel(t, 112, kOk, kCancel);
    return t;
}

DialogTemplate BuildFontSet() {
    // The one variant with both the size list and the reset box.
    return BuildFontDialog("FONTSET", "Set Type Style and Size", true, true);
}
DialogTemplate BuildDefText() {
    return BuildFontDialog("DEFTEXT", "Set Default Type Style and Size", true, false);
}
DialogTemplate BuildDefText2() {
    // Has no kSizeList control, so a size must not be read from or written to this dialog.
    return BuildFontDialog("DEFTEXT2", "Set Default Chart Type Style and Size", false, false);
}
DialogTemplate BuildSizeSet() {
    return BuildSizeDialog("SIZESET", "Set Individual Text Size", true);
}
DialogTemplate BuildSizeSet2() {
    // Has no kColour control; the style boxes are still there.
    return BuildSizeDialog("SIZESET2", "Set Individual Symbol Text Size", false);
}

}  // namespace

const platform::DialogTemplate& FontSetTemplate() {
    return dialog_builder::BuiltOnce<BuildFontSet>();
}
const platform::DialogTemplate& DefTextTemplate() {
    return dialog_builder::BuiltOnce<BuildDefText>();
}
const platform::DialogTemplate& DefText2Template() {
    return dialog_builder::BuiltOnce<BuildDefText2>();
}
const platform::DialogTemplate& SizeSetTemplate() {
    return dialog_builder::BuiltOnce<BuildSizeSet>();
}
const platform::DialogTemplate& SizeSet2Template() {
    return dialog_builder::BuiltOnce<BuildSizeSet2>();
}

}  // namespace korvane
