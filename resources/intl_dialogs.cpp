/*
 * Builds the three dialogs in which the month names, the weekday names and the words of the
 * page-number label are edited. Month and weekday names share one column helper, which ties the
 * printed number, the row and the control number together. The three dialogs also share the
 * numbers of their buttons and reuse low field numbers, so a number has a meaning only together
 * with its dialog.
 */
#include "resources/intl_dialogs.h"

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

// The number labels stand right-aligned against their fields.
ControlTemplate Label(const std::string& text, Rect pos) {
    return dialog_builder::Label(text, pos, style::kStaticRight);
}

// The buttons' numbers 199 and 200 keep clear of the fields, which count up from 1 and reach 12
// for the months.
void AddButtons(DialogTemplate& t, int top) {
    dialog_builder::AddOkCancel(t, top, intl_dialog::kOk, intl_dialog::kCancel);
}

// A column of numbered name fields: label "n" at the left, the field beside it.
void AddNameColumn(DialogTemplate& t, int firstNumber, int count, int left) {
    constexpr int kRowTop = 8, kRowStep = 16, kRowHeight = 12;
    for (int i = 0; i < count; ++i) {
        const int number = firstNumber + i;
        const int top = kRowTop + i * kRowStep;
        t.controls.push_back(
            Label(std::to_string(number), Rect{left, top + 2, left + 12, top + 10}));
        // With kFirstName at 1, the control number equals the printed number: the second month
        // column starts with number 7, giving 1 + 7 - 1 = 7 for July.
        t.controls.push_back(Field(intl_dialog::kFirstName + number - 1,
                                   Rect{left + 16, top, left + 100, top + kRowHeight},
                                   intl_dialog::kNameLimit));
    }
}

DialogTemplate BuildMonthEdit() {
    DialogTemplate t{"MONTHEDIT", "Edit Month Names", {232, 130}, {}};
    // Two columns of six: the first spans 8 to 108, the second 120 to 220 within a width of 232.
    // The last row ends at 100, above the buttons at 108.
    AddNameColumn(t, 1, 6, 8);
    AddNameColumn(t, 7, 6, 120);
    AddButtons(t, 108);
    return t;
}

DialogTemplate BuildWeekEdit() {
    DialogTemplate t{"WEEKEDIT", "Edit Weekday Names", {124, 150}, {}};
    // Seven rows in one column end at 8 + 6 * 16 + 12 = 116, which is why the buttons stand lower
    // here than under the months.
    AddNameColumn(t, 1, 7, 8);
    AddButtons(t, 128);
    return t;
}

DialogTemplate BuildOtherEdit() {
    // The fields stand in the order the label is written: Page 1 of n.
    DialogTemplate t{"OTHEREDIT", "Edit Other", {168, 66}, {}};
    t.controls.push_back(Group("Page Numbers", Rect{8, 6, 160, 38}));
    t.controls.push_back(
        Field(intl_dialog::kPageWord, Rect{16, 18, 64, 30}, intl_dialog::kWordLimit));
    // Written out because the local Label would align it right; the "1" is centred between the two
    // fields instead.
    t.controls.push_back(
        {kLabelId, ControlKind::Static, "1", Rect{68, 20, 76, 28}, 0, style::kStaticCenter});
    t.controls.push_back(
        Field(intl_dialog::kOfWord, Rect{80, 18, 128, 30}, intl_dialog::kWordLimit));
    t.controls.push_back(
        {kLabelId, ControlKind::Static, "n", Rect{132, 20, 140, 28}, 0, style::kStaticCenter});
    AddButtons(t, 46);
    return t;
}

}  // namespace

const platform::DialogTemplate& MonthEditTemplate() {
    return dialog_builder::BuiltOnce<BuildMonthEdit>();
}

const platform::DialogTemplate& WeekEditTemplate() {
    return dialog_builder::BuiltOnce<BuildWeekEdit>();
}

const platform::DialogTemplate& OtherEditTemplate() {
    return dialog_builder::BuiltOnce<BuildOtherEdit>();
}

}  // namespace korvane
