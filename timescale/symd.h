#pragma once
// The labels beside a chart symbol: which placement codes a symbol's date and text use (its
// own codes, or the chart defaults where it has none), the date's display form, and where each
// label stands around the symbol, computed as a value before anything is drawn (the drawing
// pass and the highlight draw from the same values), and the pass's rule that keeps the date
// and the text from sharing one placement.
//
// Placement codes: vertical 0 above, 1 middle (beside), 2 below, 3 hidden; horizontal 0 left
// (ending left of the symbol), 1 centred, 2 right (starting right of it).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Room for the longest date text: three 16-bit numbers and two separators.
struct SymDateChars {
    std::array<char, 40> chars{};
    std::size_t size = 0;
};

// The same text written into `chars` and seen there: the drawing pass builds one for every
// symbol of the page, without a string of its own.
std::string_view SymDateText(const ChartFormat& format, const IntlSettings& intl, const SymRec& sym,
                             SymDateChars& chars);

// Top of a label of height h (device units) for a vertical code, around the symbol row
// lineMid (device y): above, beside or below the symbol, scaled by Sym_Size. Only meaningful
// for codes 0-2.
std::int32_t SymLabelTop(const AppState& app, int disp, std::int32_t lineMid, int h);

// Left edge of a label of width w for a horizontal code, around the symbol's device x.
std::int32_t SymLabelLeft(const AppState& app, int just, std::int32_t symbolX, int w);

// One label as it is drawn: its text with its top-left corner (device units) and its
// measured width; every label of a symbol has the height of "AAAA" in the symbol's font.
struct SymbolLabel {
    std::string text;
    std::int32_t left = 0;
    std::int32_t top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const SymbolLabel&, const SymbolLabel&) = default;
};

// The date and text labels of one symbol; a label that is empty or hidden is absent.
struct SymbolLabels {
    std::optional<SymbolLabel> date;
    std::optional<SymbolLabel> text;
    friend bool operator==(const SymbolLabels&, const SymbolLabels&) = default;
};

// What placing a symbol's labels needs to know of them: the texts with their measured widths
// and the label height, and where the symbol stands (its row lineMid and its x, device units).
// The texts are seen where they were built or stored; placing copies them into the labels.
struct SymbolLabelInput {
    std::string_view date;
    int dateWidth = 0;
    std::string_view text;
    int textWidth = 0;
    int height = 0;
    std::int32_t lineMid = 0;
    std::int32_t symbolX = 0;
};

// Where the labels stand for the codes: each at SymLabelTop and SymLabelLeft of its own
// placement and justification, into `labels`.
void PlaceSymLabels(const AppState& app, const SymbolLabelCodes& codes,
                    const SymbolLabelInput& input, SymbolLabels& labels);

// Symbol date and text may not share the same default placement above or beside the symbol:
// the date then stands beside it and the text above. Every drawing pass applies it to the
// format before it draws.
void SeparateSymbolLabels(ChartFormat& format);

}  // namespace korvane
