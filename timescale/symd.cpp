/*
 * Works out what a symbol's date and text labels say and where they stand, without drawing
 * anything. A caller resolves the placement codes with LabelCodes, builds the date with
 * SymDateText, measures both texts and passes the results to PlaceSymLabels. SeparateSymbolLabels
 * alters the chart defaults that LabelCodes reads, so it has to come first. Nothing is kept
 * between calls: a date text lives in the caller's buffer, and its view holds only until that
 * buffer is written again or goes away.
 */
#include "timescale/symd.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "shell/app_state.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

// The code itself, the default for a negative one, and the start-up value when either is
// out of range.
std::int16_t ResolveCode(std::int16_t own, std::int16_t chartDefault, std::int16_t startUp,
                         std::int16_t highest) {
    // Only a negative code falls back to the chart default. With highest 3, an own code of -1 and
    // a default of 2 give 2, while an own code of 7 goes straight to the start-up value without
    // trying the default.
    std::int16_t code = own < 0 ? chartDefault : own;
    if (code < 0 || code > highest) code = startUp;
    return code;
}

std::int32_t Trunc32(double v) {
    // Converting a double that does not fit the integer type is undefined in C++, so such values
    // are clamped first. NaN fails both comparisons and needs its own test. The fraction is cut
    // towards zero: -3.7 becomes -3.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

char Separator(const IntlSettings& intl) {
    return intl.DateSep.empty() || intl.DateSep[0] == '\0' ? '/' : intl.DateSep[0];
}

// Appends to a date text: numbers in decimal without leading zeros, and separators.
class DateWriter {
  public:
    // Starting at size 0 lets one buffer serve symbol after symbol; the previous text is
    // overwritten.
    explicit DateWriter(SymDateChars& out) : out_(out) { out_.size = 0; }
    DateWriter& number(int v) {
        char* const end = out_.chars.data() + out_.chars.size();
        // The result's error code is not examined: a 16-bit number takes at most six characters,
        // so three of them and two separators need 20 of the 40.
        out_.size = static_cast<std::size_t>(
            std::to_chars(out_.chars.data() + out_.size, end, v).ptr - out_.chars.data());
        return *this;
    }
    DateWriter& separator(char c) {
        out_.chars[out_.size++] = c;
        return *this;
    }
    std::string_view text() const { return {out_.chars.data(), out_.size}; }

  private:
    SymDateChars& out_;
};

std::string_view Join(SymDateChars& out, int a, char sep, int b) {
    return DateWriter(out).number(a).separator(sep).number(b).text();
}

std::string_view Join(SymDateChars& out, int a, char sep, int b, int c) {
    return DateWriter(out).number(a).separator(sep).number(b).separator(sep).number(c).text();
}

}  // namespace

SymbolLabelCodes LabelCodes(const ChartFormat& format, const SymRec& sym) {
    // Default-constructed, so it holds the start-up codes given by the member initialisers.
    const SymbolLabelCodes startUp;
    SymbolLabelCodes codes;
    codes.Date_Disp =
        ResolveCode(sym.Date_Disp, format.DefaultSymDate_Disp, startUp.Date_Disp, kLabelHidden);
    codes.Date_Just =
        ResolveCode(sym.Date_Just, format.DefaultSymDate_Just, startUp.Date_Just, kLabelRight);
    codes.Text_Disp =
        ResolveCode(sym.Text_Disp, format.DefaultSymText_Disp, startUp.Text_Disp, kLabelHidden);
    codes.Text_Just =
        ResolveCode(sym.Text_Just, format.DefaultSymText_Just, startUp.Text_Just, kLabelRight);
    return codes;
}

std::string SymDateText(const ChartFormat& format, const IntlSettings& intl, const SymRec& sym) {
    SymDateChars chars;
    // The view points into this local buffer, so the text is copied into a string before the
    // function returns.
    return std::string(SymDateText(format, intl, sym, chars));
}

std::string_view SymDateText(const ChartFormat& format, const IntlSettings& intl, const SymRec& sym,
                             SymDateChars& chars) {
    const int month = sym.Sym_Date.month;
    const int day = sym.Sym_Date.day;
    const int year = sym.Sym_Date.year;
    // Gives the last two digits: 2024 - 100 * 20 is 24. 2005 gives 5, which is written as "5" and
    // not "05".
    const int yy = year - 100 * (year / 100);
    const char sep = Separator(intl);
    const bool dayFirst = intl.DateFmt == 1;
    const bool yearFirst = intl.DateFmt == 2;

    switch (format.DefaultSymDate_Type) {
        case kDateFormHour:
            return DateWriter(chars).number(sym.Sym_Hour).text();
        case kDateFormDay:
            return DateWriter(chars).number(day).text();
        case kDateFormMonthDay:
            // Without a year to put in front, the year-first order is the same as month first: 5
            // March is 5/3 with the day first and 3/5 otherwise.
            return dayFirst ? Join(chars, day, sep, month) : Join(chars, month, sep, day);
        case kDateFormMonthDayYear:
            if (dayFirst) return Join(chars, day, sep, month, yy);
            if (yearFirst) return Join(chars, yy, sep, month, day);
            return Join(chars, month, sep, day, yy);
        case kDateFormMonthYear:
            // Here it is the day-first order that has nothing of its own and shares the
            // month-first form.
            return yearFirst ? Join(chars, yy, sep, month) : Join(chars, month, sep, yy);
        case kDateFormMonth:
            return DateWriter(chars).number(month).text();
        default:
            // Empties the buffer too, so that it agrees with the empty view returned.
            chars.size = 0;
            return {};
    }
}

std::int32_t SymLabelTop(const AppState& app, int disp, std::int32_t lineMid, int h) {
    const double gap = gety(app, 120) * app.format.Sym_Size;
    // The result is the top edge, so a label above must also clear its own height. With lineMid
    // 200, gap 10 and h 16 the top is 174 above, 210 below and 192 for the middle.
    switch (disp) {
        case kLabelAbove:
            return Trunc32(lineMid - gap - h);
        case kLabelBelow:
            return Trunc32(lineMid + gap);
        default:
            return lineMid - h / 2;
    }
}

std::int32_t SymLabelLeft(const AppState& app, int just, std::int32_t symbolX, int w) {
    const double gap = getx(app, 100) * app.format.Sym_Size;
    // Same scheme across: with symbolX 300, gap 8 and w 40 the left edge is 252, 308 or, centred,
    // 280. A label both centred and in the middle lies over the symbol itself.
    switch (just) {
        case kLabelLeft:
            return Trunc32(symbolX - gap - w);
        case kLabelRight:
            return Trunc32(symbolX + gap);
        default:
            return symbolX - w / 2;
    }
}

namespace {

// Fills `label` in place (or empties it), the text copied once from where it was built or
// stored: the pass places every symbol of the page.
void PlaceLabel(const AppState& app, std::string_view text, int width, int disp, int just,
                const SymbolLabelInput& input, std::optional<SymbolLabel>& label) {
    if (text.empty() || disp == kLabelHidden) {
        label.reset();
        return;
    }
    // A label left from the previous symbol is reused, which can spare its string a new
    // allocation. Every member is assigned below, so no old value survives.
    SymbolLabel& placed = label ? *label : label.emplace();
    placed.text = text;
    placed.left = SymLabelLeft(app, just, input.symbolX, width);
    placed.top = SymLabelTop(app, disp, input.lineMid, input.height);
    placed.width = width;
    placed.height = input.height;
}

}  // namespace

void PlaceSymLabels(const AppState& app, const SymbolLabelCodes& codes,
                    const SymbolLabelInput& input, SymbolLabels& labels) {
    // Date and text are placed independently and nothing here compares their positions; two labels
    // with the same codes land on the same spot.
    PlaceLabel(app, input.date, input.dateWidth, codes.Date_Disp, codes.Date_Just, input,
               labels.date);
    PlaceLabel(app, input.text, input.textWidth, codes.Text_Disp, codes.Text_Just, input,
               labels.text);
}

void SeparateSymbolLabels(ChartFormat& format) {
    // Two defaults that are both below or both hidden are left alone. If both are 0, the date
    // becomes 1 and the text stays 0; they then differ, so running this again in the next pass
    // changes nothing. Codes of a symbol's own are not looked at.
    if (format.DefaultSymDate_Disp == format.DefaultSymText_Disp &&
        format.DefaultSymDate_Disp < kLabelBelow) {
        format.DefaultSymDate_Disp = kLabelMiddle;
        format.DefaultSymText_Disp = kLabelAbove;
    }
}

}  // namespace korvane
