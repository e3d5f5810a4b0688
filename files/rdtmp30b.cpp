/*
 * Reads the template's fields in file order straight into the format, calendar, view and name
 * settings, with no copy to go back to after a failure. RdTmpV30B runs the two halves: in the
 * first, a missing field fails the read, which the ranOut test settles at its end; in the second,
 * ReadTail wraps the same reader in OptionalFields, so the end of the file just stops the read
 * with success. The tail's steps pass a Next value along to say whether the following one may run.
 */
#include "files/rdtmp30b.h"

#include <array>
#include <optional>
#include <utility>

#include "files/older_template_fields.h"
#include "files/template_layout.h"
#include "platform/text.h"
#include "resources/command_ids.h"
#include "timescale/date.h"

namespace korvane {

namespace {

constexpr std::array<std::pair<int, int>, 6> kZoomItems = {{{kCmdViewActual, 100},
                                                            {kCmdView75, 75},
                                                            {kCmdView50, 50},
                                                            {kCmdViewFit, 0},
                                                            {kCmdView200, 200},
                                                            {kCmdView400, 400}}};

constexpr double kLateChartMargin = 0.5;  // a chart size that reads as damaged

// Keeps the low 16 bits, so 40000 becomes -25536.
std::int16_t Word(int value) {
    return static_cast<std::int16_t>(value);
}

// A string field of the main part of the file, where anything but a good field fails.
bool ReadText(FieldReader& in, std::string& into, int limit, std::size_t keep) {
    // Read into a local first, so a refused field leaves `into` as it was. `limit` bounds what the
    // file may hold, `keep` what is stored of it.
    std::string text;
    if (in.ReadString(text, limit) != FieldReader::StringRead::Ok) return false;
    into = platform::KeptText(text, keep);
    return true;
}

// Gives no result: numbers missing at the end of the file are noticed only by the ranOut test in
// RdTmpV30B, after they have been stored.
void ReadDefaults(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    Calendar& cal = app.calendar;
    ReadSymbolDefaults(f, in);
    f.Frame_Color = Word(in.GetNum());
    SetBackgroundColor(app, in.GetNum());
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

// The four numbers are read and checked before any of them is stored, but headings and face name
// are already in the settings when a check fails.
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
    // A negative colour passes for Title1 and date rows, a negative underline for date rows only.
    const bool mayBeUnset = g.kind == StyleKind::Title1 || dateRow;
    if (color < 0 && !mayBeUnset) return false;
    if (under < 0 && !dateRow) return false;

    *g.size = Word(size);
    *g.boldItal = Word(style);
    const bool zeroIsBlack = g.kind != StyleKind::Plain;
    *g.color = zeroIsBlack ? BlackIfZero(app, color) : Word(color);
    *g.under = Word(under);
    // Has to follow the store of the colour: a date row with colour 5 and underline -1 ends with
    // colour 0 and underline -1.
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
    // The default is settled after all styles are read and before empty faces are filled; filling
    // them during the first loop could copy the default of the previous format.
    if (f.GlobalText_Font.empty()) f.GlobalText_Font = "Modern";
    f.Default_Font = f.GlobalText_Font;
    for (const StyleGroup& g : groups) {
        if (g.font->empty()) *g.font = f.Default_Font;
    }
    return true;
}

// What a part of the tail found: go on, stop with success, or stop because it is damaged.
enum class Next { Go, Done, Damaged };

// The legend's layout up to GenStartMon, then the display switches of the current version.
Next ReadLayoutAndSwitches(AppState& app, OptionalFields& tail) {
    if (!ReadLegendLayout(app, tail)) return Next::Done;
    ChartFormat& f = app.format;
    Calendar& cal = app.calendar;
    for (std::int16_t* word : {&f.bShowGuides, &f.bWeekends, &f.bGrayScale, &cal.Month_Days,
                               &app.view.bHideTaskLinks, &cal.Time_Breakdown, &cal.bGeneric,
                               &f.Add_1_Year, &f.Date_Heading_Top, &f.Date_Heading_Bottom}) {
        // Each value is stored as soon as it is read, so a file ending after the third sets three
        // and keeps the other seven.
        const auto v = tail.Num();
        if (!v) return Next::Done;
        *word = Word(*v);
    }
    return Next::Go;
}

Next ReadNames(NameTables& names, OptionalFields& tail) {
    // A text can be missing because the file ended or because it was bad; `refused` tells these
    // apart, and only the second makes the template damaged.
    bool refused = false;
    auto text = [&](std::string& into, int limit, std::size_t keep) {
        auto t = tail.Text(limit, keep, refused);
        if (!t) return false;
        into = std::move(*t);
        return true;
    };
    for (std::size_t m = 0; m < 12; ++m) {
        IntlEntry& e = names.IntlData[m];
        if (!text(e.MonthName, kMonthNameLimit, kMaxNameChars) ||
            !text(e.MonthAbbr, kMonthAbbrLimit, kMonthAbbrLimit) ||
            !text(e.MonthLetter, kLetterLimit, kLetterLimit)) {
            return refused ? Next::Damaged : Next::Done;
        }
    }
    // The days use the first seven entries of the same array as the months, so entry 0 holds both
    // a month and a weekday.
    for (std::size_t d = 0; d < 7; ++d) {
        IntlEntry& e = names.IntlData[d];
        if (!text(e.DayName, kMonthNameLimit, kMaxNameChars) ||
            !text(e.DayAbbr, kDayAbbrLimit, kMaxDayAbbrChars) ||
            !text(e.DayLetter, kLetterLimit, kLetterLimit)) {
            return refused ? Next::Damaged : Next::Done;
        }
    }
    if (!text(names.Page_Word, kPageWordLimit, kPageWordLimit) ||
        !text(names.Of_Word, kPageWordLimit, kPageWordLimit)) {
        return refused ? Next::Damaged : Next::Done;
    }
    return Next::Go;
}

Next ReadLastPart(ChartFormat& f, OptionalFields& tail) {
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
        // With a paper size of 11, a value of -2 gives the length 10.5 and ends the read, so a bad
        // Chart_Horz leaves Chart_Vert and the last two switches alone. Values from -1 up are
        // stored as read.
        if (*v < -1.0) {
            *length = paper - kLateChartMargin;
            return Next::Done;
        }
        *length = *v;
    }
    if (!ReadOrEnd(tail, f.bShowCurDateLine, 1)) return Next::Done;
    const auto raster = tail.Num();
    if (raster) f.bRasterGDI = Word(*raster);
    return Next::Done;
}

// Sections 13 to 20: 0 when read (or ended early), -1 when damaged.
int ReadTail(AppState& app, FieldReader& in) {
    OptionalFields tail(in);
    // The && stops at the first section that finds the end, and each later step runs only on Go,
    // so no section is tried after one that ended the read.
    Next next = ReadGridFields(app.format, tail) && ReadHeadingLevels(app.format, tail)
                    ? ReadLayoutAndSwitches(app, tail)
                    : Next::Done;
    if (next == Next::Go) next = ReadNames(app.names, tail);
    if (next == Next::Go) next = ReadLastPart(app.format, tail);
    return next == Next::Damaged ? -1 : 0;
}

}  // namespace

void CheckZoomMenuItem(AppState& app, int zoom) {
    if (!app.sys.menu) return;
    // The comparison is exact: a zoom of 60 checks no item and clears all six.
    for (const auto& [item, percent] : kZoomItems) app.sys.menu->checkItem(item, percent == zoom);
}

int RdTmpV30B(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    // Set ahead of the fields, so that a value from before the read doesn't carry over.
    f.LegOrient = 1;
    if (!ReadZoomField(app, in)) return -1;
    ReadToolDefaults(f, in);
    if (!ReadDisplaySwitches(app, in) || !ReadPaperAndSizes(f, in)) return -1;
    ReadDefaults(app, in);
    if (!ReadStyles(app, in)) return -1;
    if (!ReadText(in, f.Today_String, kTodayStringLimit, kTodayStringLimit)) return -1;
    if (!ReadLegendEntries(app, in) || !ReadLinesPerPage(f, in) || !ReadLegendHeight(f, in))
        return -1;
    // Up to here every field must be there: a file that ended gave -1s that failed a check,
    // or strings that ran out.
    if (in.ranOut()) return -1;
    const int result = ReadTail(app, in);
    // Done whatever the tail gave, since the calendar values read so far are already stored by
    // then.
    RebuildMonthDays(app.calendar);
    return result;
}

}  // namespace korvane
