#include "files/rdtmp30b.h"

#include <array>
#include <optional>
#include <utility>

#include "files/template_layout.h"
#include "timescale/date.h"

namespace korvane {

namespace {

constexpr int kMenuPageNumbers = 610;
constexpr std::array<std::pair<int, int>, 6> kZoomItems = {
    {{430, 100}, {431, 75}, {432, 50}, {433, 0}, {434, 200}, {435, 400}}};

constexpr std::int16_t kMinLinesPerPage = 2;
constexpr std::int16_t kMaxHeadFreq = 200;
constexpr std::int16_t kDefaultLegAccross = 3;
constexpr double kChartMargin = 0.7;      // chart size taken from an older file's paper size
constexpr double kLateChartMargin = 0.5;  // a chart size that reads as damaged

std::int16_t Word(int value) {
    return static_cast<std::int16_t>(value);
}

// A text as a zero-terminated buffer of `keep` characters would hold it.
std::string Kept(const std::string& text, std::size_t keep) {
    std::string s = text.substr(0, text.find('\0'));
    if (s.size() > keep) s.resize(keep);
    return s;
}

// A string field of the main part of the file, where anything but a good field fails.
bool ReadText(FieldReader& in, std::string& into, int limit, std::size_t keep) {
    std::string text;
    if (in.ReadString(text, limit) != FieldReader::StringRead::Ok) return false;
    into = Kept(text, keep);
    return true;
}

std::int16_t BlackIfZero(const AppState& app, int color) {
    return color == 0 ? app.format.black_index : Word(color);
}

bool ReadZoom(AppState& app, FieldReader& in) {
    const int zoom = in.GetNum();
    if (zoom < 0) return false;
    app.view.Mag_Factor = Word(zoom);
    CheckZoomMenuItem(app, zoom);
    return true;
}

void ReadTools(ChartFormat& f, FieldReader& in) {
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
        f.Tool_Sym_MarkLet[i] = static_cast<char>(static_cast<signed char>(in.GetNum()));
    }
}

bool ReadSwitches(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    for (std::int16_t* flag : {&f.bPageNo, &f.bCurDate, &f.bSymDateSens, &f.bConnDateSens}) {
        const int value = in.GetNum();
        if (value < -1) return false;
        *flag = Word(value);
    }
    if (app.sys.menu) app.sys.menu->checkItem(kMenuPageNumbers, f.bPageNo != 0);
    return true;
}

bool ReadSizes(ChartFormat& f, FieldReader& in) {
    for (double* length : {&f.xuser_inch, &f.yuser_inch}) {
        const double value = in.GetNumFP();
        if (value < -1.0) return false;
        *length = value;
    }
    // An older file holds no chart size; it follows from the paper until section 19 says.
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

void ReadBackground(AppState& app, int color) {
    ChartFormat& f = app.format;
    f.Background_Color = Word(color);
    if (app.view.bNewSession != 0) return;  // start-up makes the window's background itself
    const bool outside = color < 0 || color >= kPaletteSize;
    if (outside || app.device.Num_Colors < 3) f.Background_Color = f.white_index;
    // The window paints its background in this colour from now on.
    if (app.sys.window) app.sys.window->invalidate(std::nullopt, true);
}

void ReadDefaults(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    Calendar& cal = app.calendar;
    for (std::int16_t* word :
         {&f.DefaultSym1, &f.DefaultMark, &f.DefaultConn, &f.DefaultSymDate_Just,
          &f.DefaultSymDate_Disp, &f.DefaultSymText_Just, &f.DefaultSymText_Disp,
          &f.DefaultSymDate_Type, &f.bFrame_Rounded, &f.Frame_Thickness, &f.Frame_Color}) {
        *word = Word(in.GetNum());
    }
    ReadBackground(app, in.GetNum());
    for (std::int16_t* color : {&f.GlobalText_Color, &f.GlobSymText_Color, &f.GlobSym_Color,
                                &f.GlobConn_Color, &f.GlobDesc_Color}) {
        *color = BlackIfZero(app, in.GetNum());
    }
    cal.WeekStartDay = Word(in.GetNum());
    cal.FYStartMon = Word(in.GetNum());
    cal.WKEndday = Word(in.GetNum());
    f.CurdLine_Color = BlackIfZero(app, in.GetNum());
    f.CurdLine_Pattern = Word(in.GetNum());
    f.CurdLine_Thickness = Word(in.GetNum());
}

bool ReadStyle(AppState& app, const StyleGroup& g, FieldReader& in) {
    if (g.headingA && !ReadText(in, *g.headingA, kColumnHeadingLimit, kColumnHeadingLimit))
        return false;
    if (g.headingB && !ReadText(in, *g.headingB, kColumnHeadingLimit, kColumnHeadingLimit))
        return false;
    const bool dateRow = g.kind == StyleKind::DateRow;
    if (!ReadText(in, *g.font, dateRow ? kDateRowFaceReadLimit : kStyleFaceReadLimit,
                  kMaxFaceChars)) {
        return false;
    }
    const int size = in.GetNum();
    const int style = in.GetNum();
    const int color = in.GetNum();
    const int under = in.GetNum();
    if (size < 0 || style < 0) return false;
    const bool mayBeUnset = g.kind == StyleKind::Title1 || dateRow;
    if (color < 0 && !mayBeUnset) return false;
    if (under < 0 && !dateRow) return false;

    *g.size = Word(size);
    *g.boldItal = Word(style);
    const bool zeroIsBlack = g.kind != StyleKind::Plain;
    *g.color = zeroIsBlack ? BlackIfZero(app, color) : Word(color);
    *g.under = Word(under);
    if (dateRow && under < 0) *g.color = 0;
    return true;
}

// The text styles, then the face names: the chart's default face "Modern" when it is empty,
// and every other empty face the chart's default.
bool ReadStyles(AppState& app, FieldReader& in) {
    const std::vector<StyleGroup> groups = TemplateStyleGroups(app);
    for (const StyleGroup& g : groups) {
        if (!ReadStyle(app, g, in)) return false;
    }
    ChartFormat& f = app.format;
    if (f.GlobalText_Font.empty()) f.GlobalText_Font = "Modern";
    f.Default_Font = f.GlobalText_Font;
    for (const StyleGroup& g : groups) {
        if (g.font->empty()) *g.font = f.Default_Font;
    }
    return true;
}

bool ReadLegendEntries(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    const int last = in.GetNum();
    if (last < -1 || last >= kLegendEntries) return false;
    app.view.LegEnts = Word(last);
    for (std::size_t i = 0; static_cast<int>(i) <= last; ++i) {
        if (!ReadText(in, f.EachLeg_Text[i], kLegendTextLimit, kLegendTextLimit)) return false;
        if (!ReadText(in, f.EachLegLine2_Text[i], kLegendTextLimit, kLegendTextLimit)) return false;
        f.EachLeg_SymType1[i] = Word(in.GetNum());
        f.EachLeg_SymType2[i] = Word(in.GetNum());
        f.EachLeg_ConnType[i] = Word(in.GetNum());
        f.bLegSym1[i] = Word(in.GetNum());
        f.bLegSym2[i] = Word(in.GetNum());
        f.bLegConn[i] = Word(in.GetNum());
    }
    return true;
}

bool ReadPage(ChartFormat& f, FieldReader& in) {
    const int lines = in.GetNum();
    if (lines < kMinLinesPerPage) {
        f.Lines_Per_Page = kMinLinesPerPage;
        return false;
    }
    f.Lines_Per_Page = Word(lines);
    const double legend = in.GetNumFP();
    if (legend < 0.0) {
        f.Legend_Ht = 0.0;
        return false;
    }
    f.Legend_Ht = legend < 0.1 ? 0.0 : std::min(legend, f.yuser_inch / 2.0);
    return true;
}

// From the grid settings on, a file may end: an older version stopped there. Each read gives
// nothing once the file holds no complete field, and the read then ends with success.
class Tail {
  public:
    explicit Tail(FieldReader& in) : in_(in) {}

    std::optional<int> Num() {
        if (in_.remaining() < kFieldBytes) return std::nullopt;
        return in_.GetNum();
    }
    std::optional<double> Real() {
        if (in_.remaining() < kFieldBytes) return std::nullopt;
        return in_.GetNumFP();
    }
    // nullopt at the end of the file; false in `ok` for a count above the limit.
    std::optional<std::string> Text(int limit, std::size_t keep, bool& ok) {
        std::string text;
        switch (in_.ReadString(text, limit)) {
            case FieldReader::StringRead::Ok:
                return Kept(text, keep);
            case FieldReader::StringRead::Refused:
                ok = false;
                return std::nullopt;
            case FieldReader::StringRead::RanOut:
                break;
        }
        return std::nullopt;
    }

  private:
    FieldReader& in_;
};

// What a part of the tail found: go on, stop with success, or stop because it is damaged.
enum class Next { Go, Done, Damaged };

Next ReadGrids(ChartFormat& f, Tail& tail) {
    for (std::int16_t* word : {&f.HorzGrid_Type, &f.HorzGrid_Color}) {
        const auto v = tail.Num();
        if (!v) return Next::Done;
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
        if (!v || *v < 0) return Next::Done;
        *word = Word(*v);
    }
    return Next::Go;
}

Next ReadHeadings(ChartFormat& f, Tail& tail) {
    for (std::size_t i = 0; i < kHeadingLevels; ++i) {
        for (std::int16_t* word :
             {&f.HeadType[i], &f.HeadSubType[i], &f.Date_Heading_Levels_Top[i],
              &f.Date_Heading_Levels_Bottom[i], &f.HeadFreq[i], &f.StartVal[i]}) {
            const auto v = tail.Num();
            if (!v) return Next::Done;
            *word = Word(*v);
        }
        if (f.HeadFreq[i] < 1 || f.HeadFreq[i] > kMaxHeadFreq) f.HeadFreq[i] = 1;
    }
    return Next::Go;
}

// A negative value read into `word` is replaced by `fallback` and ends the read.
Next ReadOrEnd(Tail& tail, std::int16_t& word, std::optional<std::int16_t> fallback) {
    const auto v = tail.Num();
    if (!v) return Next::Done;
    if (*v < 0) {
        if (fallback) word = *fallback;
        return Next::Done;
    }
    word = Word(*v);
    return Next::Go;
}

Next ReadLegendLayout(AppState& app, Tail& tail) {
    ChartFormat& f = app.format;
    Calendar& cal = app.calendar;
    if (ReadOrEnd(tail, f.LegOrient, 1) != Next::Go) return Next::Done;
    if (ReadOrEnd(tail, f.LegDown, std::nullopt) != Next::Go) return Next::Done;
    if (ReadOrEnd(tail, f.LegAccross, kDefaultLegAccross) != Next::Go) return Next::Done;
    if (f.LegAccross == 0) f.LegAccross = kDefaultLegAccross;
    if (ReadOrEnd(tail, f.LegConn_Color, kChartTextColor) != Next::Go) return Next::Done;
    if (ReadOrEnd(tail, f.LegSym_Color, std::nullopt) != Next::Go) return Next::Done;
    const int entries = std::clamp<int>(app.view.LegEnts, -1, kLegendEntries - 1) + 1;
    for (std::size_t i = 0; static_cast<int>(i) < entries; ++i) {
        if (ReadOrEnd(tail, f.EachLeg_Mark[i], std::nullopt) != Next::Go) return Next::Done;
    }
    if (ReadOrEnd(tail, f.Titl_Just, 1) != Next::Go) return Next::Done;

    const auto startMonth = tail.Num();
    if (!startMonth) return Next::Done;
    cal.GenStartMon = *startMonth < 0 ? std::int16_t{1} : Word(*startMonth);
    for (std::int16_t* word : {&f.bShowGuides, &f.bWeekends, &f.bGrayScale, &cal.Month_Days,
                               &app.view.bHideTaskLinks, &cal.Time_Breakdown, &cal.bGeneric,
                               &f.Add_1_Year, &f.Date_Heading_Top, &f.Date_Heading_Bottom}) {
        const auto v = tail.Num();
        if (!v) return Next::Done;
        *word = Word(*v);
    }
    return Next::Go;
}

Next ReadNames(NameTables& names, Tail& tail) {
    bool ok = true;
    auto text = [&](std::string& into, int limit, std::size_t keep) {
        auto t = tail.Text(limit, keep, ok);
        if (!t) return false;
        into = std::move(*t);
        return true;
    };
    for (std::size_t m = 0; m < 12; ++m) {
        IntlEntry& e = names.IntlData[m];
        if (!text(e.MonthName, kMonthNameLimit, kMaxNameChars) ||
            !text(e.MonthAbbr, kMonthAbbrLimit, kMonthAbbrLimit) ||
            !text(e.MonthLetter, kLetterLimit, kLetterLimit)) {
            return ok ? Next::Done : Next::Damaged;
        }
    }
    for (std::size_t d = 0; d < 7; ++d) {
        IntlEntry& e = names.IntlData[d];
        if (!text(e.DayName, kMonthNameLimit, kMaxNameChars) ||
            !text(e.DayAbbr, kDayAbbrLimit, kMaxDayAbbrChars) ||
            !text(e.DayLetter, kLetterLimit, kLetterLimit)) {
            return ok ? Next::Done : Next::Damaged;
        }
    }
    if (!text(names.Page_Word, kPageWordLimit, kPageWordLimit) ||
        !text(names.Of_Word, kPageWordLimit, kPageWordLimit)) {
        return ok ? Next::Done : Next::Damaged;
    }
    return Next::Go;
}

Next ReadLastPart(ChartFormat& f, Tail& tail) {
    for (std::size_t i = 0; i < kTaskLinkTools; ++i) {
        for (std::int16_t* word :
             {&f.Tool_Vconn_Color[i], &f.Tool_Vconn_LinePatt[i], &f.Tool_Vconn_Type[i]}) {
            const auto v = tail.Num();
            if (!v) return Next::Done;
            *word = Word(*v);
        }
    }
    const std::array<std::pair<double*, double>, 2> sizes = {
        {{&f.Chart_Horz, f.xuser_inch}, {&f.Chart_Vert, f.yuser_inch}}};
    for (const auto& [length, paper] : sizes) {
        const auto v = tail.Real();
        if (!v) return Next::Done;
        if (*v < -1.0) {
            *length = paper - kLateChartMargin;
            return Next::Done;
        }
        *length = *v;
    }
    if (ReadOrEnd(tail, f.bShowCurDateLine, 1) != Next::Go) return Next::Done;
    const auto raster = tail.Num();
    if (raster) f.bRasterGDI = Word(*raster);
    return Next::Done;
}

// Sections 13 to 20: 0 when read (or ended early), -1 when damaged.
int ReadTail(AppState& app, FieldReader& in) {
    Tail tail(in);
    Next next = ReadGrids(app.format, tail);
    if (next == Next::Go) next = ReadHeadings(app.format, tail);
    if (next == Next::Go) next = ReadLegendLayout(app, tail);
    if (next == Next::Go) next = ReadNames(app.names, tail);
    if (next == Next::Go) next = ReadLastPart(app.format, tail);
    return next == Next::Damaged ? -1 : 0;
}

}  // namespace

void CheckZoomMenuItem(AppState& app, int zoom) {
    if (!app.sys.menu) return;
    for (const auto& [item, percent] : kZoomItems) app.sys.menu->checkItem(item, percent == zoom);
}

int RdTmpV30B(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    f.LegOrient = 1;
    if (!ReadZoom(app, in)) return -1;
    ReadTools(f, in);
    if (!ReadSwitches(app, in) || !ReadSizes(f, in)) return -1;
    ReadDefaults(app, in);
    if (!ReadStyles(app, in)) return -1;
    if (!ReadText(in, f.Today_String, kTodayStringLimit, kTodayStringLimit)) return -1;
    if (!ReadLegendEntries(app, in) || !ReadPage(f, in)) return -1;
    // Up to here every field must be there: a file that ended gave -1s that failed a check,
    // or strings that ran out.
    if (in.ranOut()) return -1;
    const int result = ReadTail(app, in);
    RebuildMonthDays(app.calendar);
    return result;
}

}  // namespace korvane
