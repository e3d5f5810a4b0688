#pragma once
// The pieces the dialog templates are built from: labels, group boxes, edit fields, check boxes,
// lists of owner-drawn samples, push buttons, the centred OK and Cancel pair, and a template built
// once on first use.
#include <cstdint>
#include <string>

#include "platform/dialogs.h"

namespace korvane::dialog_builder {

inline constexpr int kLabelId = -1;  // labels and group boxes are never addressed

inline platform::ControlTemplate Label(const std::string& text, platform::Rect pos,
                                       std::uint32_t align = 0) {
    return {kLabelId, platform::ControlKind::Static, text, pos, 0, align};
}

// A group box; only one the dialog addresses has an id of its own.
inline platform::ControlTemplate Group(const std::string& text, platform::Rect pos,
                                       int id = kLabelId) {
    return {id, platform::ControlKind::GroupBox, text, pos, 0, 0};
}

// An edit field taking up to `limit` characters (0: no limit of its own).
inline platform::ControlTemplate Field(int id, platform::Rect pos, int limit = 0) {
    return {id, platform::ControlKind::Edit, "", pos, limit, platform::control_style::kTabStop};
}

// A radio button; `first` starts its group.
inline platform::ControlTemplate Radio(int id, const std::string& text, platform::Rect pos,
                                       bool first) {
    namespace style = platform::control_style;
    return {id,   platform::ControlKind::RadioButton,
            text, pos,
            0,    first ? (style::kGroup | style::kTabStop) : 0u};
}

// A check box.
inline platform::ControlTemplate Check(int id, const std::string& text, platform::Rect pos) {
    return {id, platform::ControlKind::CheckBox, text, pos, 0, platform::control_style::kTabStop};
}

// An owner-drawn drop-down list of samples (colours, line types, thicknesses).
inline platform::ControlTemplate SampleList(int id, platform::Rect pos) {
    namespace style = platform::control_style;
    return {id, platform::ControlKind::ComboBox,
            "", pos,
            0,  style::kTabStop | style::kOwnerDraw | style::kVScroll};
}

inline platform::ControlTemplate Button(int id, const std::string& text, platform::Rect pos,
                                        bool isDefault) {
    namespace style = platform::control_style;
    return {id,   platform::ControlKind::PushButton,
            text, pos,
            0,    isDefault ? (style::kDefault | style::kTabStop) : style::kTabStop};
}

// "OK" (the default) and "Cancel", 48 wide and 14 high, side by side about the middle of the
// dialog at `top`.
inline void AddOkCancel(platform::DialogTemplate& t, int top, int okId, int cancelId) {
    const int middle = t.size.cx / 2;
    t.controls.push_back(
        Button(okId, "OK", platform::Rect{middle - 54, top, middle - 6, top + 14}, true));
    t.controls.push_back(
        Button(cancelId, "Cancel", platform::Rect{middle + 6, top, middle + 54, top + 14}, false));
}

// The template `Build` makes, made on the first call and kept for the program's life.
template <platform::DialogTemplate (*Build)()>
const platform::DialogTemplate& BuiltOnce() {
    static const platform::DialogTemplate t = Build();
    return t;
}

}  // namespace korvane::dialog_builder
