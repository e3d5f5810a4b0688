/*
 * Supplies the Date Headings dialog and, separately, the texts of its format lists. The template
 * is built level by level, with control numbers computed from the first number of each range. Its
 * drop-down lists carry no entries; the texts are reached through HeadingFormatNames and have to
 * be put into the lists in that order.
 */
#include "resources/heading_dialogs.h"

#include <string>

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

using dialog_builder::Label;

// The position in this array is the position in the list: 0 is "(None)", 1-5 yearly, 6-12
// quarterly, 13-17 monthly, 18-21 weekly, 22-24 daily and 25-29 hourly. Inserting or moving an
// entry renumbers those after it. The endings tell similar formats apart: "12,1" starts over after
// a year, "12,13" counts on.
constexpr std::array<std::string_view, kHeadingFormatEntries> kNames = {
    "(None)",
    "Yearly: 1990, 1991, ...",
    "Yearly: 90, 91, ...",
    "Yearly: '90, '91, ...",
    "Yearly: 1, 2, 3,...",
    "Yearly: Fiscal - FY1990, FY1991,...",
    "Quarterly: I, II, III,...",
    "Quarterly: 1, 2, 3, 4, 1, 2...",
    "Quarterly: First, Second,...",
    "Quarterly: Q1, Q2, Q3,...",
    "Quarterly: 1Q'90, 2Q'90,...",
    "Quarterly: Q1'90, Q2'90,...",
    "Quarterly: 1, 2, 3, 4, 5, 6...",
    "Monthly: January, February,...",
    "Monthly: 1, 2, 3,...12,1",
    "Monthly: JAN'90, FEB'90,...",
    "Monthly: 1'90, 2'90,...",
    "Monthly: 1, 2, 3,...12,13",
    "Weekly: 2, 9,... (Wk. Start Day)",
    "Weekly: 2, 9,... (Wk. End Day)",
    "Weekly: 1, 2, 3,...52,1,2,3...",
    "Weekly: 1, 2, 3,...52,53,54...",
    "Daily: 29, 30, 31,...1, 2",
    "Daily: Sunday, Monday,...",
    "Daily: 1,2,..30, 31,32,34...",
    "Hourly: 1,2... 23,24",
    "Hourly: 1,2... 12,1,2..",
    "Hourly: 1am,2am...12pm,1pm...",
    "Hourly:0100,0200,...2400,0100...",
    "Hourly:1,2,3,...24,25,26...",
};

DialogTemplate BuildDateHead() {
    using namespace datehead_dialog;
    DialogTemplate t{"DATEHEAD", "Date Headings", {296, 144}, {}};
    t.controls.push_back(Label("Heading Level", Rect{22, 6, 170, 14}, 0));
    t.controls.push_back(Label("Frequency", Rect{178, 6, 226, 14}, style::kStaticCenter));
    // Twice as high as the other two headings (16 against 8), which leaves room for a second line
    // in the narrow column.
    t.controls.push_back(Label("Start # for generic", Rect{230, 2, 290, 18}, style::kStaticCenter));
    // level counts from 0, the captions from 1. The last pass (level 3) uses numbers 2014, 2018
    // and 2022 at top 76. The ranges touch, so a fifth level would collide: its list would get
    // 2015, the first frequency field, and its start field 2023, the "Show at Top" box.
    for (int level = 0; level < 4; ++level) {
        const int top = 22 + level * 18;
        t.controls.push_back(
            Label(std::to_string(level + 1) + ":", Rect{6, top + 2, 18, top + 10}, 0));
        // The height of 120 has to count the opened list, as rows are only 18 apart; the scroll
        // bar style serves the 30 entries.
        t.controls.push_back({kFirstLevelList + level, ControlKind::ComboBox, "",
                              Rect{22, top, 170, top + 120}, 0, style::kTabStop | style::kVScroll});
        t.controls.push_back({kFirstFrequency + level, ControlKind::Edit, "",
                              Rect{186, top, 218, top + 12}, kNumberLimit, style::kTabStop});
        t.controls.push_back({kFirstStart + level, ControlKind::Edit, "",
                              Rect{244, top, 276, top + 12}, kNumberLimit, style::kTabStop});
    }
    t.controls.push_back({kShowAtTop, ControlKind::CheckBox, "Show at Top", Rect{22, 98, 110, 108},
                          0, style::kTabStop});
    t.controls.push_back({kShowAtBottom, ControlKind::CheckBox, "Show at Bottom",
                          Rect{120, 98, 210, 108}, 0, style::kTabStop});
    t.controls.push_back({kOk, ControlKind::PushButton, "OK", Rect{90, 120, 138, 134}, 0,
                          style::kDefault | style::kTabStop});
    t.controls.push_back(
        {kCancel, ControlKind::PushButton, "Cancel", Rect{158, 120, 206, 134}, 0, style::kTabStop});
    return t;
}

}  // namespace

const std::array<std::string_view, kHeadingFormatEntries>& HeadingFormatNames() {
    return kNames;
}

const platform::DialogTemplate& DateHeadTemplate() {
    return dialog_builder::BuiltOnce<BuildDateHead>();
}

}  // namespace korvane
