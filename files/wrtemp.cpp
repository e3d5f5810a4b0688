/*
 * Turns the chart's format, calendar, view and name settings into template bytes in memory, then
 * replaces the file in one step. wrtemp calls the Put helpers in file order; the fields carry no
 * names, so that order is the format and a reader must follow it exactly. The helpers do not check
 * their writes: wrtemp asks out.failed() once at the end. Writing can also change the chart, since
 * PutColor stores the replacement for an unset colour, which is why several helpers take a
 * non-const AppState.
 */
#include "files/wrtemp.h"

#include <algorithm>
#include <array>

#include "files/template_layout.h"
#include "files/wait_cursor.h"
#include "resources/message_table.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

constexpr std::int16_t kMaxStoredZoom = 200;
constexpr std::int16_t kFitInWindow = 0;

// A colour that was never set is written, and kept, as the chart's text colour.
void PutColor(FieldWriter& out, std::int16_t& color) {
    if (color < 0) color = kChartTextColor;
    out.PutNum(color);
}

// Goes tool by tool, not array by array: the five words of connector tool 0 come before the first
// word of tool 1, and each symbol tool then has eight.
void PutTools(FieldWriter& out, const ChartFormat& f) {
    for (std::size_t i = 0; i < kConnectorTools; ++i) {
        out.PutNum(f.Tool_Conn_FillColor[i]);
        out.PutNum(f.Tool_Conn_Type[i]);
        out.PutNum(f.Tool_Conn_FillPatt[i]);
        out.PutNum(f.Tool_Conn_LinePatt[i]);
        out.PutNum(f.Tool_Conn_OutColor[i]);
    }
    for (std::size_t i = 0; i < kSymbolTools; ++i) {
        out.PutNum(f.Tool_Sym_FillColor[i]);
        out.PutNum(f.Tool_Sym_Type[i]);
        out.PutNum(f.Tool_Sym_Mark[i]);
        out.PutNum(f.Tool_Sym_OutColor[i]);
        out.PutNum(f.Tool_Sym_MarkColor[i]);
        out.PutNum(f.Tool_Sym_Format[i]);
        out.PutNum(f.Tool_Sym_FillPatt[i]);
        // Going through signed char gives the same number whether plain char is signed or not: the
        // byte 0xE9 is written as -23 everywhere.
        out.PutNum(static_cast<std::int16_t>(static_cast<signed char>(f.Tool_Sym_MarkLet[i])));
    }
}

void PutSizesAndDefaults(FieldWriter& out, AppState& app) {
    ChartFormat& f = app.format;
    Calendar& cal = app.calendar;
    out.PutNum(f.bPageNo);
    out.PutNum(f.bCurDate);
    out.PutNum(f.bSymDateSens);
    out.PutNum(f.bConnDateSens);

    // These six sizes are written as reals, the words around them as integers. Swapping the two
    // calls would change the file format.
    out.PutNumFP(f.xuser_inch);
    out.PutNumFP(f.yuser_inch);
    out.PutNumFP(f.Col1_Width);
    out.PutNumFP(f.OptCol1_Width);
    out.PutNumFP(f.OptCol2_Width);
    out.PutNumFP(f.Sym_Size);

    out.PutNum(f.DefaultSym1);
    out.PutNum(f.DefaultMark);
    out.PutNum(f.DefaultConn);
    out.PutNum(f.DefaultSymDate_Just);
    out.PutNum(f.DefaultSymDate_Disp);
    out.PutNum(f.DefaultSymText_Just);
    out.PutNum(f.DefaultSymText_Disp);
    out.PutNum(f.DefaultSymDate_Type);
    out.PutNum(f.bFrame_Rounded);
    out.PutNum(f.Frame_Thickness);
    PutColor(out, f.Frame_Color);
    PutColor(out, f.Background_Color);
    PutColor(out, f.GlobalText_Color);
    PutColor(out, f.GlobSymText_Color);
    PutColor(out, f.GlobSym_Color);
    PutColor(out, f.GlobConn_Color);
    PutColor(out, f.GlobDesc_Color);
    // The three calendar words stand between two colours of the format. The file order decides
    // here, not which structure a field belongs to.
    out.PutNum(cal.WeekStartDay);
    out.PutNum(cal.FYStartMon);
    out.PutNum(cal.WKEndday);
    PutColor(out, f.CurdLine_Color);
    out.PutNum(f.CurdLine_Pattern);
    out.PutNum(f.CurdLine_Thickness);
}

void PutStyles(FieldWriter& out, AppState& app) {
    for (const StyleGroup& g : TemplateStyleGroups(app)) {
        // Only the column headings have these pointers. For any other group nothing is written
        // here, not even an empty string.
        if (g.headingA) out.PutString(*g.headingA, kColumnHeadingLimit);
        if (g.headingB) out.PutString(*g.headingB, kColumnHeadingLimit);
        out.PutString(*g.font, kStyleFaceWriteLimit);
        out.PutNum(*g.size);
        out.PutNum(*g.boldItal);
        PutColor(out, *g.color);
        out.PutNum(*g.under);
    }
}

// Entries 0 to LegEnts; never more than the legend holds.
std::size_t LegendEntryCount(const AppState& app) {
    // LegEnts is the index of the last entry: 3 gives four entries, -1 or less gives none, and a
    // value past the end gives kLegendEntries.
    const int last = std::clamp<int>(app.view.LegEnts, -1, kLegendEntries - 1);
    return static_cast<std::size_t>(last + 1);
}

void PutLegend(FieldWriter& out, const AppState& app) {
    const ChartFormat& f = app.format;
    const std::size_t entries = LegendEntryCount(app);
    // The file holds the last index again, so a legend without entries is written as -1.
    out.PutNum(static_cast<std::int16_t>(static_cast<int>(entries) - 1));
    for (std::size_t i = 0; i < entries; ++i) {
        out.PutString(f.EachLeg_Text[i], kLegendTextLimit);
        out.PutString(f.EachLegLine2_Text[i], kLegendTextLimit);
        out.PutNum(f.EachLeg_SymType1[i]);
        out.PutNum(f.EachLeg_SymType2[i]);
        out.PutNum(f.EachLeg_ConnType[i]);
        out.PutNum(f.bLegSym1[i]);
        out.PutNum(f.bLegSym2[i]);
        out.PutNum(f.bLegConn[i]);
    }
}

void PutGridsAndHeadings(FieldWriter& out, const ChartFormat& f) {
    out.PutNum(f.HorzGrid_Type);
    // The grid colours in this function are written as they stand, a negative one included; they
    // do not go through PutColor.
    out.PutNum(f.HorzGrid_Color);
    out.PutNum(f.bHorzGraph);
    out.PutNum(f.bHorzDesc);
    out.PutNum(f.bHorzOptCol1);
    out.PutNum(f.bHorzOptCol2);

    // One row a level, from yearly down to hourly, each as switch, line, frequency and colour.
    // That makes 24 words in a row, with nothing between the levels.
    const std::array<std::array<std::int16_t, 4>, 6> vertical = {{
        {f.bVertYearly, f.VertYearly_Line, f.VertYearly_Freq, f.VertYearly_Color},
        {f.bVertQuarterly, f.VertQuarterly_Line, f.VertQuarterly_Freq, f.VertQuarterly_Color},
        {f.bVertMonthly, f.VertMonthly_Line, f.VertMonthly_Freq, f.VertMonthly_Color},
        {f.bVertWeekly, f.VertWeekly_Line, f.VertWeekly_Freq, f.VertWeekly_Color},
        {f.bVertDaily, f.VertDaily_Line, f.VertDaily_Freq, f.VertDaily_Color},
        {f.bVertHourly, f.VertHourly_Line, f.VertHourly_Freq, f.VertHourly_Color},
    }};
    for (const auto& level : vertical)
        for (std::int16_t value : level) out.PutNum(value);

    // All six words of one heading level are written before the next level starts.
    for (std::size_t i = 0; i < kHeadingLevels; ++i) {
        out.PutNum(f.HeadType[i]);
        out.PutNum(f.HeadSubType[i]);
        out.PutNum(f.Date_Heading_Levels_Top[i]);
        out.PutNum(f.Date_Heading_Levels_Bottom[i]);
        out.PutNum(f.HeadFreq[i]);
        out.PutNum(f.StartVal[i]);
    }
}

void PutLegendLayoutAndSwitches(FieldWriter& out, AppState& app) {
    ChartFormat& f = app.format;
    const Calendar& cal = app.calendar;
    out.PutNum(f.LegOrient);
    out.PutNum(f.LegDown);
    out.PutNum(f.LegAccross);
    PutColor(out, f.LegConn_Color);
    PutColor(out, f.LegSym_Color);
    // The marks stand apart from the other fields of the legend entries and have no count of their
    // own. They rely on the index PutLegend wrote earlier, so LegEnts must not change between the
    // two calls.
    for (std::size_t i = 0; i < LegendEntryCount(app); ++i) out.PutNum(f.EachLeg_Mark[i]);
    out.PutNum(f.Titl_Just);
    out.PutNum(cal.GenStartMon);
    out.PutNum(f.bShowGuides);
    out.PutNum(f.bWeekends);
    out.PutNum(f.bGrayScale);
    out.PutNum(cal.Month_Days);
    out.PutNum(app.view.bHideTaskLinks);
    out.PutNum(cal.Time_Breakdown);
    out.PutNum(cal.bGeneric);
    out.PutNum(f.Add_1_Year);
    out.PutNum(f.Date_Heading_Top);
    out.PutNum(f.Date_Heading_Bottom);
}

void PutNames(FieldWriter& out, const NameTables& names) {
    // IntlData serves two lists: entries 0 to 11 hold the months, and entries 0 to 6 hold the
    // weekdays as well.
    for (std::size_t m = 0; m < 12; ++m) {
        const IntlEntry& e = names.IntlData[m];
        // Cuts a longer name to its first 18 characters, one below the field's limit of 19. A
        // shorter or empty name passes unchanged.
        out.PutString(e.MonthName.substr(0, kMaxNameChars), kMonthNameLimit);
        out.PutString(e.MonthAbbr, kMonthAbbrLimit);
        out.PutString(e.MonthLetter, kLetterLimit);
    }
    for (std::size_t d = 0; d < 7; ++d) {
        const IntlEntry& e = names.IntlData[d];
        out.PutString(e.DayName.substr(0, kMaxNameChars), kMonthNameLimit);
        // Cut to 7 characters, again one below the limit of the field.
        out.PutString(e.DayAbbr.substr(0, kMaxDayAbbrChars), kDayAbbrLimit);
        out.PutString(e.DayLetter, kLetterLimit);
    }
    out.PutString(names.Page_Word, kPageWordLimit);
    out.PutString(names.Of_Word, kPageWordLimit);
}

}  // namespace

int wrtemp(AppState& app, FieldWriter& out) {
    ChartFormat& f = app.format;
    out.PutBytes(kTemplateTag);
    const std::int16_t zoom = app.view.Mag_Factor;
    // A zoom outside 0 to 200 is written as 0, which fits the chart in the window: 150 stays 150,
    // while 250 and -1 become 0. Only the file gets the replacement; Mag_Factor keeps its value.
    out.PutNum(zoom >= 0 && zoom <= kMaxStoredZoom ? zoom : kFitInWindow);
    PutTools(out, f);
    PutSizesAndDefaults(out, app);
    PutStyles(out, app);
    out.PutString(f.Today_String, kTodayStringLimit);
    PutLegend(out, app);
    out.PutNum(f.Lines_Per_Page);
    out.PutNumFP(f.Legend_Ht);
    PutGridsAndHeadings(out, f);
    PutLegendLayoutAndSwitches(out, app);
    PutNames(out, app.names);
    // These tools come after the names, not beside the other tools in PutTools, and are again
    // written tool by tool, three words each.
    for (std::size_t i = 0; i < kTaskLinkTools; ++i) {
        out.PutNum(f.Tool_Vconn_Color[i]);
        out.PutNum(f.Tool_Vconn_LinePatt[i]);
        out.PutNum(f.Tool_Vconn_Type[i]);
    }
    out.PutNumFP(f.Chart_Horz);
    out.PutNumFP(f.Chart_Vert);
    // Two flags kept as reals; the reader takes the digits before the point.
    out.PutNumFP(f.bShowCurDateLine != 0 ? 1.0 : 0.0);
    out.PutNumFP(f.bRasterGDI != 0 ? 1.0 : 0.0);
    return out.failed() ? -1 : 0;
}

int WriteTemplateFile(AppState& app, const std::string& path, const platform::SinkWrapper& wrap) {
    bool saved = false;
    {
        WaitCursor wait(app);
        FieldWriter out;
        // The template is complete in memory before the disk is touched. If wrtemp fails, the
        // write is skipped and an existing file stays as it was.
        saved = wrtemp(app, out) == 0 && platform::WriteFileAtomically(path, out.bytes(), wrap);
    }
    if (!saved) {
        ShowMessage(app, kMsgFileProblem, kStopMessage);
        return 0;
    }
    return 1;
}

}  // namespace korvane
