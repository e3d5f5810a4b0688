/*
 * Reads chart settings from a file into the chart format, the view and the calendar. The fields
 * carry no names, so the order of the reads is the file's layout and must not change. Functions
 * that take a FieldReader read the fixed part, while those that take OptionalFields read the tail,
 * where a file may stop early. Values are stored as they come, so a false result leaves the
 * earlier ones applied. Two reads lean on earlier ones: ReadLegendHeight uses the paper height,
 * and ReadLegendLayout the entry count in LegEnts.
 */
#include "files/older_template_fields.h"

#include <algorithm>
#include <optional>

#include "files/older_chart.h"
#include "files/rdtmp30b.h"
#include "files/template_layout.h"
#include "platform/text.h"
#include "resources/command_ids.h"

namespace korvane {

namespace {

constexpr double kChartMargin = 0.7;
constexpr std::int16_t kMinLinesPerPage = 2;
constexpr double kSmallestLegend = 0.1;
constexpr std::int16_t kMaxHeadFreq = 200;
constexpr std::int16_t kDefaultLegAccross = 3;

}  // namespace

bool ReadZoomField(AppState& app, FieldReader& in) {
    const int zoom = in.GetNum();
    if (zoom < 0) return false;
    app.view.Mag_Factor = Word(zoom);
    CheckZoomMenuItem(app, zoom);
    return true;
}

bool ReadDisplaySwitches(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    for (std::int16_t* flag : {&f.bPageNo, &f.bCurDate, &f.bSymDateSens, &f.bConnDateSens}) {
        const int value = in.GetNum();
        // -1 passes and counts as on: a bPageNo of -1 checks the menu item.
        if (value < -1) return false;
        *flag = Word(value);
    }
    if (app.sys.menu) app.sys.menu->checkItem(kCmdPageNumbers, f.bPageNo != 0);
    return true;
}

bool ReadPaperAndSizes(ChartFormat& f, FieldReader& in) {
    for (double* length : {&f.xuser_inch, &f.yuser_inch}) {
        const double value = in.GetNumFP();
        if (value < -1.0) return false;
        *length = value;
    }
    // Worked out before the widths are read, so a bad width still leaves chart and paper sizes in
    // step. Paper of 11 by 8.5 gives a chart of 10.3 by 7.8.
    f.Chart_Horz = f.xuser_inch - kChartMargin;
    f.Chart_Vert = f.yuser_inch - kChartMargin;
    for (float* width : {&f.Col1_Width, &f.OptCol1_Width, &f.OptCol2_Width}) {
        const double value = in.GetNumFP();
        if (value < -1.0) return false;
        *width = static_cast<float>(value);
    }
    const double size = in.GetNumFP();
    if (size < -1.0) return false;
    f.Sym_Size = size;
    return true;
}

// The file holds the values tool by tool, five for a connector and eight for a symbol, so the
// loops cannot be split up by array.
void ReadToolDefaults(ChartFormat& f, FieldReader& in) {
    for (std::size_t i = 0; i < kConnectorTools; ++i) {
        f.Tool_Conn_FillColor[i] = Word(in.GetNum());
        f.Tool_Conn_Type[i] = Word(in.GetNum());
        f.Tool_Conn_FillPatt[i] = Word(in.GetNum());
        f.Tool_Conn_LinePatt[i] = Word(in.GetNum());
        f.Tool_Conn_OutColor[i] = Word(in.GetNum());
    }
    for (std::size_t i = 0; i < kSymbolTools; ++i) {
        f.Tool_Sym_FillColor[i] = Word(in.GetNum());
        f.Tool_Sym_Type[i] = Word(in.GetNum());
        f.Tool_Sym_Mark[i] = Word(in.GetNum());
        f.Tool_Sym_OutColor[i] = Word(in.GetNum());
        f.Tool_Sym_MarkColor[i] = Word(in.GetNum());
        f.Tool_Sym_Format[i] = Word(in.GetNum());
        f.Tool_Sym_FillPatt[i] = Word(in.GetNum());
        // Only the low byte is kept: 321 becomes 65, the letter A.
        f.Tool_Sym_MarkLet[i] = static_cast<char>(static_cast<signed char>(in.GetNum()));
    }
}

void ReadSymbolDefaults(ChartFormat& f, FieldReader& in) {
    for (std::int16_t* word :
         {&f.DefaultSym1, &f.DefaultMark, &f.DefaultConn, &f.DefaultSymDate_Just,
          &f.DefaultSymDate_Disp, &f.DefaultSymText_Just, &f.DefaultSymText_Disp,
          &f.DefaultSymDate_Type, &f.bFrame_Rounded, &f.Frame_Thickness}) {
        *word = Word(in.GetNum());
    }
}

std::int16_t BlackIfZero(const AppState& app, int color) {
    return color == 0 ? app.format.black_index : Word(color);
}

void SetBackgroundColor(AppState& app, int color) {
    ChartFormat& f = app.format;
    f.Background_Color = Word(color);
    if (app.view.bNewSession != 0) return;  // start-up makes the window's background itself
    // Tests the full number, not the stored 16-bit word, in which 65536 would pass as 0.
    const bool outside = color < 0 || color >= kPaletteSize;
    if (outside || app.device.Num_Colors < 3) f.Background_Color = f.white_index;
    if (app.sys.window) app.sys.window->invalidate(std::nullopt, true);
}

bool ReadLegendEntries(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    // This is the index of the last entry, not a count: 0 means one entry and -1 none.
    const int last = in.GetNum();
    if (last < -1 || last >= kLegendEntries) return false;
    app.view.LegEnts = Word(last);
    // Compared as int, because -1 turned into an unsigned number would be huge and the loop would
    // run past the arrays.
    for (std::size_t i = 0; static_cast<int>(i) <= last; ++i) {
        if (!ReadOlderText(in, f.EachLeg_Text[i], kLegendTextLimit) ||
            !ReadOlderText(in, f.EachLegLine2_Text[i], kLegendTextLimit)) {
            return false;
        }
        f.EachLeg_SymType1[i] = Word(in.GetNum());
        f.EachLeg_SymType2[i] = Word(in.GetNum());
        f.EachLeg_ConnType[i] = Word(in.GetNum());
        f.bLegSym1[i] = Word(in.GetNum());
        f.bLegSym2[i] = Word(in.GetNum());
        f.bLegConn[i] = Word(in.GetNum());
    }
    return true;
}

bool ReadLinesPerPage(ChartFormat& f, FieldReader& in) {
    const int lines = in.GetNum();
    if (lines < kMinLinesPerPage) {
        f.Lines_Per_Page = kMinLinesPerPage;
        return false;
    }
    f.Lines_Per_Page = Word(lines);
    return true;
}

bool ReadLegendHeight(ChartFormat& f, FieldReader& in) {
    const double legend = in.GetNumFP();
    if (legend < 0.0) {
        f.Legend_Ht = 0.0;
        return false;
    }
    // On paper 8.5 high, 5.0 is cut to 4.25 and 0.05 becomes 0.0. yuser_inch must therefore be
    // read before this.
    f.Legend_Ht = legend < kSmallestLegend ? 0.0 : std::min(legend, f.yuser_inch / 2.0);
    return true;
}

std::optional<int> OptionalFields::Num() {
    // Tested before reading, so a field cut short counts as the end of the file and not as a
    // value. Nothing is consumed then, and later calls end the same way.
    if (in_.remaining() < kFieldBytes) return std::nullopt;
    return in_.GetNum();
}

std::optional<double> OptionalFields::Real() {
    if (in_.remaining() < kFieldBytes) return std::nullopt;
    return in_.GetNumFP();
}

// The length of a string varies, so the end shows in ReadString's result and not in a size test
// beforehand. `refused` is set but never cleared here; the caller must start it as false.
std::optional<std::string> OptionalFields::Text(int limit, std::size_t keep, bool& refused) {
    std::string text;
    switch (in_.ReadString(text, limit)) {
        case FieldReader::StringRead::Ok:
            return platform::KeptText(text, keep);
        case FieldReader::StringRead::Refused:
            refused = true;
            return std::nullopt;
        case FieldReader::StringRead::RanOut:
            break;
    }
    return std::nullopt;
}

bool ReadGridFields(ChartFormat& f, OptionalFields& tail) {
    // These two may be negative; only the end of the file stops the read here.
    for (std::int16_t* word : {&f.HorzGrid_Type, &f.HorzGrid_Color}) {
        const auto v = tail.Num();
        if (!v) return false;
        *word = Word(*v);
    }
    // A negative switch, type, frequency or colour marks the end of an older file.
    for (std::int16_t* word :
         {&f.bHorzGraph,     &f.bHorzDesc,          &f.bHorzOptCol1,       &f.bHorzOptCol2,
          &f.bVertYearly,    &f.VertYearly_Line,    &f.VertYearly_Freq,    &f.VertYearly_Color,
          &f.bVertQuarterly, &f.VertQuarterly_Line, &f.VertQuarterly_Freq, &f.VertQuarterly_Color,
          &f.bVertMonthly,   &f.VertMonthly_Line,   &f.VertMonthly_Freq,   &f.VertMonthly_Color,
          &f.bVertWeekly,    &f.VertWeekly_Line,    &f.VertWeekly_Freq,    &f.VertWeekly_Color,
          &f.bVertDaily,     &f.VertDaily_Line,     &f.VertDaily_Freq,     &f.VertDaily_Color,
          &f.bVertHourly,    &f.VertHourly_Line,    &f.VertHourly_Freq,    &f.VertHourly_Color}) {
        const auto v = tail.Num();
        // The negative value is not stored: this field and those after it keep what they held
        // before.
        if (!v || *v < 0) return false;
        *word = Word(*v);
    }
    return true;
}

bool ReadHeadingLevels(ChartFormat& f, OptionalFields& tail) {
    for (std::size_t i = 0; i < kHeadingLevels; ++i) {
        for (std::int16_t* word :
             {&f.HeadType[i], &f.HeadSubType[i], &f.Date_Heading_Levels_Top[i],
              &f.Date_Heading_Levels_Bottom[i], &f.HeadFreq[i], &f.StartVal[i]}) {
            const auto v = tail.Num();
            if (!v) return false;
            *word = Word(*v);
        }
        // Reached only when all six words of the level were there. 0 and 201 become 1, while 200
        // stays.
        if (f.HeadFreq[i] < 1 || f.HeadFreq[i] > kMaxHeadFreq) f.HeadFreq[i] = 1;
    }
    return true;
}

// False means either the end of the file or a negative value, and the caller cannot tell which.
// With a fallback of 3, a -1 sets `word` to 3 and still ends the read; without one, `word` is left
// alone.
bool ReadOrEnd(OptionalFields& tail, std::int16_t& word, std::optional<std::int16_t> fallback) {
    const auto v = tail.Num();
    if (!v) return false;
    if (*v < 0) {
        if (fallback) word = *fallback;
        return false;
    }
    word = Word(*v);
    return true;
}

bool ReadLegendLayout(AppState& app, OptionalFields& tail) {
    ChartFormat& f = app.format;
    if (!ReadOrEnd(tail, f.LegOrient, 1)) return false;
    if (!ReadOrEnd(tail, f.LegDown, std::nullopt)) return false;
    if (!ReadOrEnd(tail, f.LegAccross, kDefaultLegAccross)) return false;
    // ReadOrEnd replaces only negative values, so a 0 across is caught here.
    if (f.LegAccross == 0) f.LegAccross = kDefaultLegAccross;
    if (!ReadOrEnd(tail, f.LegConn_Color, kChartTextColor)) return false;
    if (!ReadOrEnd(tail, f.LegSym_Color, std::nullopt)) return false;
    // Turns the last index into a count, 4 into 5 and -1 into 0, and the clamp keeps the loop
    // inside EachLeg_Mark whatever LegEnts holds.
    const int entries = std::clamp<int>(app.view.LegEnts, -1, kLegendEntries - 1) + 1;
    for (std::size_t i = 0; static_cast<int>(i) < entries; ++i) {
        if (!ReadOrEnd(tail, f.EachLeg_Mark[i], std::nullopt)) return false;
    }
    if (!ReadOrEnd(tail, f.Titl_Just, 1)) return false;
    const auto startMonth = tail.Num();
    if (!startMonth) return false;
    // Unlike the fields read through ReadOrEnd, a negative month becomes 1 and the read still
    // succeeds.
    app.calendar.GenStartMon = *startMonth < 0 ? std::int16_t{1} : Word(*startMonth);
    return true;
}

}  // namespace korvane
