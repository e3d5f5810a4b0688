#pragma once
// The dialogs that change the dates of a whole chart: the span and calendar ("Start, End,
// Fiscal Year Dates"), the current date with its line and label, a line's current-date
// offset, and shifting every symbol date.
#include "platform/dialogs.h"

namespace korvane {

// Control numbers of "STENDBOX".
namespace stend_dialog {
inline constexpr int kStart = 1402;
inline constexpr int kEnd = 1403;
inline constexpr int kStartOrder = 1409;  // the date order label under each date
inline constexpr int kEndOrder = 1410;
inline constexpr int kFiscalMonth = 2012;
inline constexpr int kWeekStart = 2013;
inline constexpr int kEqualMonths = 2024;
inline constexpr int kMonthDays = 2022;
inline constexpr int kAddOneYear = 2019;
inline constexpr int kHourly = 2021;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kDateLimit = 10;  // characters of a date field
inline constexpr int kDaysLimit = 2;
}  // namespace stend_dialog

// Control numbers of "CURDATE".
namespace curdate_dialog {
inline constexpr int kOverride = 2100;
inline constexpr int kOverrideOrder = 2103;
inline constexpr int kDisplayDate = 113;
inline constexpr int kDisplayLine = 110;
inline constexpr int kLineType = 2118;
inline constexpr int kLineColor = 2108;
inline constexpr int kFirstThickness = 2110;  // 2110-2115, thickness 0 to 5
inline constexpr int kLastThickness = 2115;
inline constexpr int kOk = 2101;
inline constexpr int kCancel = 2102;
inline constexpr int kDateLimit = 10;
inline constexpr int kColorItemHeight = 20;  // pixels of a colour list item
}  // namespace curdate_dialog

// Control numbers of "OFFSET" and "SHIFT": a number of days and a direction.
namespace days_dialog {
inline constexpr int kDays = 1105;
inline constexpr int kFirstDirection = 1106;   // behind schedule; forward
inline constexpr int kSecondDirection = 1107;  // ahead of schedule; backward
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kDaysLimit = 3;
}  // namespace days_dialog

// "Start, End, Fiscal Year Dates": the span, fiscal year, week start and calendar options.
const platform::DialogTemplate& StEndTemplate();
// "Current Date Options": the override date, the label and line switches, the line's type,
// colour and thickness.
const platform::DialogTemplate& CurDateTemplate();
// "Task Line Current Date Offset": days behind or ahead of schedule.
const platform::DialogTemplate& OffsetTemplate();
// "Shift all Dates": days forward or backward.
const platform::DialogTemplate& ShiftTemplate();

}  // namespace korvane
