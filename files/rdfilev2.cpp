#include "files/rdfilev2.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/older_chart.h"
#include "files/older_template_fields.h"
#include "files/rdtaskv2.h"
#include "files/template_layout.h"
#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/memory.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

constexpr int kTitleTextLimit = 100;
constexpr int kFaceLimit = 30;
constexpr int kTodayLimit = 30;
constexpr int kLegendTextLimitV2 = 30;
constexpr int kLastHeadingLevel = 2;  // version 2 had three rows of date headings
constexpr std::int16_t kDefaultLegAccross = 3;
constexpr int kLastLine = kMaxLines - 1;

constexpr char kNoMergeText[] =
    "Charts of version 2 can not be merged. Open the chart and save it first.";

// Unit and format of each old date-heading row, in switch order.
constexpr std::array<std::pair<std::int16_t, std::int16_t>, kV2DateHeadingSwitches> kV2HeadingRows =
    {{{1, 1}, {1, 5}, {1, 4}, {2, 1}, {3, 1}, {3, 2}, {4, 3}, {4, 2}, {4, 1}, {5, 1}, {5, 2}}};

// What the reading of one part found.
enum class Read { Ok, Damaged, EndedEarly };

// A title or column-heading style: its texts, then face, size, style word and colour.
struct V2Style {
    std::string* title;  // a title line in front, or none
    StyleGroup group;    // without an underline word; heading lines in front when set
};

std::vector<V2Style> V2Styles(AppState& app) {
    ChartFormat& f = app.format;
    std::vector<V2Style> styles = {
        {&f.Titl1, StyleGroupWithoutUnderline(f, TextElement::Title1)},
        {&f.Titl2, StyleGroupWithoutUnderline(f, TextElement::Title2)},
        {&f.Titl3, StyleGroupWithoutUnderline(f, TextElement::Title3)},
    };
    for (TextElement e :
         {TextElement::ColumnHeading1, TextElement::ColumnHeading2, TextElement::ColumnHeading3,
          TextElement::Description, TextElement::PageNumber}) {
        styles.push_back({nullptr, StyleGroupWithoutUnderline(f, e)});
    }
    for (std::size_t row = 0; row <= kLastHeadingLevel; ++row)
        styles.push_back({nullptr, StyleGroupWithoutUnderline(f, DateRowElement(row))});
    for (TextElement e : {TextElement::CurrentDate, TextElement::SymbolText, TextElement::Legend})
        styles.push_back({nullptr, StyleGroupWithoutUnderline(f, e)});
    return styles;
}

bool ReadOptionalText(FieldReader& in, std::string* text, int limit) {
    return text == nullptr || ReadOlderText(in, *text, limit);
}

// A style group: a face longer than its limit or a negative size or style makes the file
// damaged; an empty face is the chart's default face; a colour outside the palette is black.
bool ReadStyle(AppState& app, const V2Style& s, FieldReader& in) {
    ChartFormat& f = app.format;
    const StyleGroup& g = s.group;
    if (!ReadOptionalText(in, s.title, kTitleTextLimit) ||
        !ReadOptionalText(in, g.headingA, kColumnHeadingLimit) ||
        !ReadOptionalText(in, g.headingB, kColumnHeadingLimit)) {
        return false;
    }
    std::string face;
    if (!ReadOlderText(in, face, kFaceLimit)) return false;
    const int size = in.GetNum();
    const int style = in.GetNum();
    const int color = in.GetNum();
    if (size < 0 || style < 0) return false;
    *g.font = face.empty() ? f.Default_Font : face;
    *g.size = Word(size);
    *g.boldItal = Word(style);
    *g.color = PaletteColorOrBlack(f, color);
    return true;
}

void ReadBackground(AppState& app, int color) {
    ChartFormat& f = app.format;
    const bool outside = color < 0 || color >= kPaletteSize;
    f.Background_Color = outside || app.device.Num_Colors < 3 ? f.white_index : Word(color);
    // The window paints its background in this colour from now on; at start-up it is made so.
    if (app.view.bNewSession == 0 && app.sys.window) app.sys.window->invalidate(std::nullopt, true);
}

void ReadColors(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    Calendar& cal = app.calendar;
    f.Frame_Color = PaletteColorOrBlack(f, in.GetNum());
    ReadBackground(app, in.GetNum());
    for (std::int16_t* color : {&f.GlobalText_Color, &f.GlobSymText_Color, &f.GlobSym_Color,
                                &f.GlobConn_Color, &f.GlobDesc_Color}) {
        *color = PaletteColorOrBlack(f, in.GetNum());
    }
    cal.WeekStartDay = Word(in.GetNum());
    cal.FYStartMon = Word(in.GetNum());
    cal.WKEndday = Word(in.GetNum());
    f.CurdLine_Color = PaletteColorOrBlack(f, in.GetNum());
    f.CurdLine_Pattern = Word(in.GetNum());
    f.CurdLine_Thickness = Word(in.GetNum());
}

// The legend entries' numbers and colours, which only their conversion uses.
struct V2Legend {
    int last = -1;
    std::array<int, kLegendEntries> number{};
    std::array<int, kLegendEntries> colour{};
    int converted = 0;  // entries converted so far
};

bool ReadLegendEntries(AppState& app, FieldReader& in, V2Legend& legend) {
    ChartFormat& f = app.format;
    int last = in.GetNum();
    if (last < -1) last = -1;
    // Version 2 had room for 15 entries, as the legend has now: more is a damaged file.
    if (last >= kLegendEntries) return false;
    legend.last = last;
    app.view.LegEnts = Word(last);
    for (std::size_t i = 0; static_cast<int>(i) <= last; ++i) {
        if (!ReadOlderText(in, f.EachLeg_Text[i], kLegendTextLimitV2)) return false;
        int number = in.GetNum();
        if (number >= 51 && number <= 99) number += 50;
        f.EachLeg_Type[i] = Word(number);
        legend.number[i] = number;
        legend.colour[i] = in.GetNum();
    }
    return true;
}

// The old switches of fields 32 and 33: a negative one marks a file that ends before its lines.
Read ReadSwitches(AppState& app, FieldReader& in,
                  std::array<std::int16_t, kV2DateHeadingSwitches>& headings) {
    ChartFormat& f = app.format;
    std::vector<std::int16_t*> words;
    for (std::int16_t& s : headings) words.push_back(&s);
    for (std::int16_t* w :
         {&f.bHorzGraph, &f.bHorzDesc, &f.bHorzOptCol1, &f.bHorzOptCol2, &f.bVertYearly,
          &f.bVertQuarterly, &f.bVertMonthly, &f.bVertWeekly, &f.bVertDaily}) {
        words.push_back(w);
    }
    for (std::int16_t* w : words) {
        const int value = in.GetNum();
        if (in.ranOut()) return Read::Damaged;
        if (value < 0) return Read::EndedEarly;
        *w = Word(value);
    }
    return Read::Ok;
}

// Fields 2 to 33: the format, the dates and the line count.
Read ReadFormat(AppState& app, FieldReader& in, int& lastLine,
                std::array<std::int16_t, kV2DateHeadingSwitches>& headings, V2Legend& legend) {
    ChartFormat& f = app.format;
    if (!ReadZoomField(app, in)) return Read::Damaged;
    lastLine = in.GetNum();
    if (lastLine < -1) return Read::Damaged;
    app.calendar.Cum_End = in.GetNum();
    if (!ReadChartDates(app, in)) return Read::Damaged;
    if (!ReadDisplaySwitches(app, in) || !ReadPaperAndSizes(f, in)) return Read::Damaged;
    ReadSymbolDefaults(f, in);
    ReadColors(app, in);
    for (const V2Style& s : V2Styles(app)) {
        if (!ReadStyle(app, s, in)) return Read::Damaged;
    }
    if (!ReadOlderText(in, f.Today_String, kTodayLimit)) return Read::Damaged;
    if (!ReadLegendEntries(app, in, legend)) return Read::Damaged;
    if (!ReadLinesPerPage(f, in) || !ReadLegendHeight(f, in)) return Read::Damaged;
    if (in.ranOut()) return Read::Damaged;
    return ReadSwitches(app, in, headings);
}

// Fields 35 to 38 after the lines; the file may end anywhere in them, or mark its end by a
// negative value.
void ReadLegendLayout(AppState& app, FieldReader& in, V2Toolbox& tools, V2Legend& legend) {
    ChartFormat& f = app.format;
    const bool dateSensitive = f.bSymDateSens != 0;
    OptionalFields tail(in);
    if (!ReadOrEnd(tail, f.LegOrient, 1) || !ReadOrEnd(tail, f.LegDown, std::nullopt) ||
        !ReadOrEnd(tail, f.LegAccross, kDefaultLegAccross)) {
        return;
    }
    if (f.LegAccross == 0) f.LegAccross = kDefaultLegAccross;
    for (std::int16_t* color : {&f.LegConn_Color, &f.LegSym_Color}) {
        const auto v = tail.Num();
        if (!v) return;
        *color = PaletteColorOrBlack(f, *v);
    }
    for (; legend.converted <= legend.last; ++legend.converted) {
        const auto e = static_cast<std::size_t>(legend.converted);
        if (!ReadOrEnd(tail, f.EachLeg_Mark[e], std::nullopt)) return;
        SetLegend(app, tools, legend.converted, legend.number[e], legend.colour[e],
                  f.EachLeg_Mark[e], dateSensitive);
    }
    if (!ReadOrEnd(tail, f.Titl_Just, 1)) return;
    const auto startMonth = tail.Num();
    if (startMonth)
        app.calendar.GenStartMon = *startMonth < 0 ? std::int16_t{1} : Word(*startMonth);
}

// Legend entries whose marks the file does not hold still get their tools, so that every
// entry names a style of the rebuilt toolbox.
void ConvertRemainingLegend(AppState& app, V2Toolbox& tools, V2Legend& legend) {
    const bool dateSensitive = app.format.bSymDateSens != 0;
    for (; legend.converted <= legend.last; ++legend.converted) {
        const auto e = static_cast<std::size_t>(legend.converted);
        SetLegend(app, tools, legend.converted, legend.number[e], legend.colour[e],
                  app.format.EachLeg_Mark[e], dateSensitive);
    }
}

enum class LinesRead { All, StoreFull, Damaged };

// Lines 0 to lastLine of the file; those past the line limit are read and skipped.
LinesRead ReadLines(AppState& app, FieldReader& in, V2Toolbox& tools, int lastLine) {
    ChartStores& st = app.stores;
    const bool dateSensitive = app.format.bSymDateSens != 0;
    st.Num_Lines = -1;
    for (int line = 0; line <= lastLine; ++line) {
        V2LineFields fields;
        if (!ReadLineFieldsV2(in, fields)) return LinesRead::Damaged;
        if (line > kLastLine) continue;
        if ((line >= st.Memory_Lines - 1 && GetMoreMemory(app) == 0) || !ValidLine(st, line)) {
            ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
            return LinesRead::StoreFull;
        }
        const int stored = ReadTaskDataV2(app, tools, line, fields, dateSensitive);
        st.Num_Lines = Word(line);
        if (stored < 0) return LinesRead::Damaged;
    }
    return LinesRead::All;
}

// The format now comes from this file alone: it is offered for saving as a template, under a
// name of the user's choice.
void MarkFormatUnsaved(AppState& app) {
    app.files.bNamedTemplate = false;
    app.files.bNeedSaveTemplate = true;
}

}  // namespace

bool IsVersion2Chart(int versno) {
    return versno == 10 || versno == 21;
}

int RefuseVersion2Merge(AppState& app) {
    ProblemMessageBox(app, kNoMergeText);
    return -2;
}

void ApplyV2DateHeadings(ChartFormat& f,
                         const std::array<std::int16_t, kV2DateHeadingSwitches>& switches) {
    f.HeadType.fill(0);
    f.NumHeadings = -1;
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (switches[i] == 0) continue;
        if (f.NumHeadings < kLastHeadingLevel) ++f.NumHeadings;
        const auto level = static_cast<std::size_t>(f.NumHeadings);
        f.HeadType[level] = kV2HeadingRows[i].first;
        f.HeadSubType[level] = kV2HeadingRows[i].second;
    }
}

int RdFileV2(AppState& app, FieldReader& in, bool /*merge*/) {
    ChartStores& st = app.stores;
    V2Toolbox tools;
    V2Legend legend;
    app.format.LegOrient = 1;

    int fileLastLine = -1;
    std::array<std::int16_t, kV2DateHeadingSwitches> headings{};
    const Read format = ReadFormat(app, in, fileLastLine, headings, legend);
    if (format == Read::Damaged) return -1;
    if (format == Read::EndedEarly) {
        // The file ends before its lines: the chart has none (rather than keeping the lines
        // of the chart open before, which would then pass for this file's).
        if (!MakeChartStoresAnew(app)) return -1;
        ConvertRemainingLegend(app, tools, legend);
        MarkFormatUnsaved(app);
        return fileLastLine < 0 ? 1 : 0;
    }
    ApplyV2DateHeadings(app.format, headings);
    if (!MakeChartStoresAnew(app)) return -1;
    MarkFormatUnsaved(app);
    if (fileLastLine > kLastLine) ShowMessage(app, kMsgNotAllLinesRead, kPlainMessage);

    const LinesRead lines = ReadLines(app, in, tools, fileLastLine);
    DropDanglingReferences(st, 0, st.Num_Lines);
    if (lines == LinesRead::Damaged) return -1;
    if (lines == LinesRead::All) ReadLegendLayout(app, in, tools, legend);
    ConvertRemainingLegend(app, tools, legend);
    return lines == LinesRead::All ? 1 : 0;
}

}  // namespace korvane
