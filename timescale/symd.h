#pragma once
// The labels beside a chart symbol: which placement codes a symbol's date and text use (its
// own codes, or the chart defaults where it has none), the date's display form, and where a
// label of a given size stands around the symbol.
//
// Placement codes: vertical 0 above, 1 middle (beside), 2 below, 3 hidden; horizontal 0 left
// (ending left of the symbol), 1 centred, 2 right (starting right of it).
#include <cstdint>
#include <string>

#include "shell/chart_format.h"
#include "shell/chart_records.h"
#include "timescale/intl_types.h"

namespace korvane {

struct AppState;

inline constexpr std::int16_t kLabelAbove = 0;
inline constexpr std::int16_t kLabelMiddle = 1;
inline constexpr std::int16_t kLabelBelow = 2;
inline constexpr std::int16_t kLabelHidden = 3;

inline constexpr std::int16_t kLabelLeft = 0;
inline constexpr std::int16_t kLabelCentre = 1;
inline constexpr std::int16_t kLabelRight = 2;

// Date display forms of DefaultSymDate_Type.
inline constexpr std::int16_t kDateFormHour = -1;
inline constexpr std::int16_t kDateFormDay = 0;
inline constexpr std::int16_t kDateFormMonthDay = 1;
inline constexpr std::int16_t kDateFormMonthDayYear = 2;
inline constexpr std::int16_t kDateFormMonthYear = 3;
inline constexpr std::int16_t kDateFormMonth = 4;

// The four placement codes a symbol is drawn with.
struct SymbolLabelCodes {
    std::int16_t Date_Disp = kLabelBelow;
    std::int16_t Date_Just = kLabelCentre;
    std::int16_t Text_Disp = kLabelAbove;
    std::int16_t Text_Just = kLabelCentre;
    friend bool operator==(const SymbolLabelCodes&, const SymbolLabelCodes&) = default;
};

// The symbol's own codes, a negative one replaced by its chart default. A code that is still
// outside its range (a damaged record or template) takes the start-up default of that code.
SymbolLabelCodes LabelCodes(const ChartFormat& format, const SymRec& sym);

// The symbol's date as the chart shows it in the form DefaultSymDate_Type, in the date order
// DateFmt with the first character of DateSep ("/" when it has none); numbers without leading
// zeros, years by their last two digits. The hour form gives Sym_Hour. A form outside -1 to 4
// gives "" (no date is drawn).
std::string SymDateText(const ChartFormat& format, const IntlSettings& intl, const SymRec& sym);

// Top of a label of height h (device units) for a vertical code, around the symbol row
// lineMid (device y): above, beside or below the symbol, scaled by Sym_Size. Only meaningful
// for codes 0-2.
std::int32_t SymLabelTop(const AppState& app, int disp, std::int32_t lineMid, int h);

// Left edge of a label of width w for a horizontal code, around the symbol's device x.
std::int32_t SymLabelLeft(const AppState& app, int just, std::int32_t symbolX, int w);

}  // namespace korvane
