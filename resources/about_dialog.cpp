/*
 * Builds the About box as a fixed template of an icon, four centred lines and an OK button, and
 * hands out one shared copy of it.
 */
#include "resources/about_dialog.h"

#include <string>

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

using dialog_builder::kLabelId;

// The line runs from 8 to 152 in a dialog 160 wide, so equal margins put centred text in the true
// middle. Lines are 10 high and the tops passed in are 12 apart, which leaves a gap of 2.
ControlTemplate centredLine(const std::string& text, int top) {
    return {kLabelId, ControlKind::Static, text, Rect{8, top, 152, top + 10},
            0,        style::kStaticCenter};
}

DialogTemplate build() {
    DialogTemplate t{"ABOUTBOX", "About Korvane", {160, 112}, {}};
    t.controls.push_back({kLabelId, ControlKind::Icon, "KORVA", Rect{68, 8, 92, 32}, 0, 0});
    t.controls.push_back(centredLine("Korvane 3.0", 38));
    t.controls.push_back(centredLine("", 50));
    t.controls.push_back(centredLine("", 62));
    t.controls.push_back(centredLine("Rev 11/13", 74));
    t.controls.push_back({about_dialog::kOk, ControlKind::PushButton, "OK", Rect{56, 90, 104, 104},
                          0, style::kDefault | style::kTabStop});
    return t;
}

}  // namespace

const DialogTemplate& AboutDialogTemplate() {
    // Built on the first call; later callers get the same object, so the reference stays valid.
    static const DialogTemplate tmpl = build();
    return tmpl;
}

}  // namespace korvane
