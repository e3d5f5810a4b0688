/*
 * Lays out the dialogs for chart-wide dates and for date offsets as DialogTemplate data. Small
 * local helpers cover the controls that the shared dialog_builder functions do not, and one common
 * builder serves both dialogs that ask for a number of days and a direction. Each public function
 * hands a builder without parameters to dialog_builder::BuiltOnce. The values typed are not
 * checked here; the templates only limit how many characters a field takes.
 */
#include "resources/span_dialogs.h"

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
using dialog_builder::Radio;
using dialog_builder::SampleList;

// A label addressed by the procedure: it shows the user's date order.
ControlTemplate OrderLabel(int id, Rect pos) {
    // The text is what the label shows until other code replaces it. Its own number makes that
    // possible, and with style 0 it is no tab stop.
    return {id, ControlKind::Static, "(MM/DD/YY)", pos, 0, 0};
}

// A drop-down list of names.
ControlTemplate NameList(int id, Rect pos) {
    // The list has no names yet; they must be filled in at run time.
    return {id, ControlKind::ComboBox, "", pos, 0, style::kTabStop | style::kVScroll};
}

DialogTemplate BuildStEnd() {
    using namespace stend_dialog;
    DialogTemplate t{"STENDBOX", "Start, End, Fiscal Year Dates", {220, 170}, {}};
    t.controls.push_back(Label("Start", Rect{8, 10, 36, 18}));
    // Ten characters are enough for a date with a four-digit year, such as 12/31/1999.
    t.controls.push_back(Field(kStart, Rect{40, 8, 100, 20}, kDateLimit));
    t.controls.push_back(OrderLabel(kStartOrder, Rect{106, 10, 160, 18}));
    t.controls.push_back(Label("End", Rect{8, 28, 36, 36}));
    t.controls.push_back(Field(kEnd, Rect{40, 26, 100, 38}, kDateLimit));
    t.controls.push_back(OrderLabel(kEndOrder, Rect{106, 28, 160, 36}));
    t.controls.push_back(Label("Fiscal Year Starting Month", Rect{8, 48, 120, 56}));
    // The rectangle of a drop-down list includes the opened list, as in Windows dialogs. That is
    // why this one runs from 46 to 146 across the rows below it.
    t.controls.push_back(NameList(kFiscalMonth, Rect{124, 46, 212, 146}));
    t.controls.push_back(Label("Week Starting Day", Rect{8, 66, 120, 74}));
    t.controls.push_back(NameList(kWeekStart, Rect{124, 64, 212, 144}));
    t.controls.push_back(Group("Options", Rect{6, 84, 214, 140}));
    t.controls.push_back(Check(kEqualMonths, "Months all same length", Rect{14, 96, 120, 106}));
    t.controls.push_back(Label("days:", Rect{126, 97, 148, 105}));
    // Two characters fit the 20 to 28 days that message 77 names as the permitted range; the range
    // itself is not enforced by this limit.
    t.controls.push_back(Field(kMonthDays, Rect{150, 95, 172, 107}, kDaysLimit));
    t.controls.push_back(Check(kAddOneYear, "Add 1 Year", Rect{14, 110, 120, 120}));
    t.controls.push_back(Check(kHourly, "Hourly Detail", Rect{14, 124, 120, 134}));
    dialog_builder::AddOkCancel(t, 150, kOk, kCancel);
    return t;
}

DialogTemplate BuildCurDate() {
    using namespace curdate_dialog;
    // OK and Cancel are 2101 and 2102 in this dialog, not 1 and 2 as in the others of this file,
    // so its code must use the names from curdate_dialog.
    DialogTemplate t{"CURDATE", "Current Date Options", {220, 142}, {}};
    t.controls.push_back(Group("Override", Rect{6, 4, 132, 40}, 106));
    t.controls.push_back(Field(kOverride, Rect{14, 16, 70, 28}, kDateLimit));
    t.controls.push_back(OrderLabel(kOverrideOrder, Rect{74, 18, 128, 26}));
    t.controls.push_back(Check(kDisplayDate, "Display Date", Rect{140, 10, 214, 20}));
    t.controls.push_back(Check(kDisplayLine, "Display Line", Rect{140, 26, 214, 36}));
    t.controls.push_back(Label("Line Type", Rect{8, 48, 80, 56}));
    t.controls.push_back(SampleList(kLineType, Rect{8, 58, 80, 110}));
    t.controls.push_back(Label("Line Color", Rect{90, 48, 162, 56}));
    t.controls.push_back(SampleList(kLineColor, Rect{90, 58, 162, 160}));
    t.controls.push_back(Group("Line Thickness", Rect{6, 80, 214, 108}));
    // The bound is inclusive: 2115 - 2110 = 5 gives six buttons for thickness 0 to 5. The numbers
    // must stay consecutive, since the thickness can then be had as the button's number minus
    // kFirstThickness.
    for (int k = 0; k <= kLastThickness - kFirstThickness; ++k) {
        // Buttons are 26 wide with a gap of 6. The last one, k = 5, runs from 174 to 200 and so
        // stays inside the group box, which ends at 214.
        const int left = 14 + 32 * k;
        t.controls.push_back(
            Radio(kFirstThickness + k, std::to_string(k), Rect{left, 92, left + 26, 102}, k == 0));
    }
    dialog_builder::AddOkCancel(t, 120, kOk, kCancel);
    return t;
}

// A number of days with the two directions, as the offset and the shift dialogs ask them.
DialogTemplate BuildDaysDialog(const char* name, const char* caption, const char* fieldLabel,
                               const char* first, const char* second) {
    using namespace days_dialog;
    // Both dialogs made here share the control numbers of days_dialog, so a number alone does not
    // tell an offset from a shift.
    DialogTemplate t{name, caption, {180, 86}, {}};
    t.controls.push_back(Label(fieldLabel, Rect{8, 10, 90, 18}));
    t.controls.push_back(Field(kDays, Rect{94, 8, 124, 20}, kDaysLimit));
    t.controls.push_back(Radio(kFirstDirection, first, Rect{16, 30, 150, 40}, true));
    t.controls.push_back(Radio(kSecondDirection, second, Rect{16, 44, 150, 54}, false));
    dialog_builder::AddOkCancel(t, 66, kOk, kCancel);
    return t;
}

DialogTemplate BuildOffset() {
    // This wrapper without parameters exists because BuiltOnce takes a function as its template
    // argument and has no way to receive the texts. The first direction here means behind
    // schedule.
    return BuildDaysDialog("OFFSET", "Task Line Current Date Offset", "Offset # of days ->",
                           "Behind schedule", "Ahead of Schedule");
}

DialogTemplate BuildShift() {
    // The same first button that means behind schedule in "OFFSET" means forward here.
    return BuildDaysDialog("SHIFT", "Shift all Dates", "Shift # of days ->", "Forward", "Backward");
}

}  // namespace

const platform::DialogTemplate& StEndTemplate() {
    return dialog_builder::BuiltOnce<BuildStEnd>();
}

const platform::DialogTemplate& CurDateTemplate() {
    return dialog_builder::BuiltOnce<BuildCurDate>();
}

const platform::DialogTemplate& OffsetTemplate() {
    return dialog_builder::BuiltOnce<BuildOffset>();
}

const platform::DialogTemplate& ShiftTemplate() {
    return dialog_builder::BuiltOnce<BuildShift>();
}

}  // namespace korvane
