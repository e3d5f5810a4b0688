#include "files/readtmp.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "files/older_chart.h"
#include "files/older_template_fields.h"
#include "files/template_layout.h"
#include "platform/text.h"
#include "timescale/date.h"

namespace korvane {

namespace {

constexpr int kFaceLimit = 30;
constexpr int kDateRowFaceLimit = 60;
// The names' counts were never checked: any count is read, and the name keeps what fits.
constexpr int kUncheckedLimit = std::numeric_limits<std::int16_t>::max();

void ReadDefaults(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    Calendar& cal = app.calendar;
    ReadSymbolDefaults(f, in);
    f.Frame_Color = Word(in.GetNum());
    SetBackgroundColor(app, in.GetNum());
    const int globalText = in.GetNum();
    f.GlobalText_Color = globalText <= 0 ? f.black_index : Word(globalText);
    for (std::int16_t* color :
         {&f.GlobSymText_Color, &f.GlobSym_Color, &f.GlobConn_Color, &f.GlobDesc_Color}) {
        *color = BlackIfZero(app, in.GetNum());
    }
    cal.WeekStartDay = Word(in.GetNum());
    cal.FYStartMon = Word(in.GetNum());
    cal.WKEndday = Word(in.GetNum());
    f.CurdLine_Color = Word(in.GetNum());
    f.CurdLine_Pattern = Word(in.GetNum());
    f.CurdLine_Thickness = Word(in.GetNum());
}

// The style groups of this version in file order: no underline words, no free-form text
// group, and the chart default text second.
std::vector<StyleGroup> StyleGroups30(AppState& app) {
    ChartFormat& f = app.format;
    std::vector<StyleGroup> groups;
    for (TextElement e :
         {TextElement::Title1, TextElement::ChartText, TextElement::Title2, TextElement::Title3,
          TextElement::ColumnHeading1, TextElement::ColumnHeading2, TextElement::ColumnHeading3,
          TextElement::Description, TextElement::PageNumber, TextElement::DateRow1,
          TextElement::DateRow2, TextElement::DateRow3, TextElement::DateRow4,
          TextElement::CurrentDate, TextElement::SymbolText, TextElement::SymbolDate,
          TextElement::SymbolMark, TextElement::Legend}) {
        groups.push_back(StyleGroupWithoutUnderline(f, e));
    }
    return groups;
}

bool ReadHeadingText(FieldReader& in, std::string* text) {
    return text == nullptr || ReadOlderText(in, *text, kColumnHeadingLimit);
}

// One style group. An empty face takes the chart's default face as it stands when the group
// is read; an empty chart default face makes both it and the default "Modern".
bool ReadStyle(AppState& app, const StyleGroup& g, FieldReader& in) {
    ChartFormat& f = app.format;
    if (!ReadHeadingText(in, g.headingA) || !ReadHeadingText(in, g.headingB)) return false;
    const bool dateRow = g.kind == StyleKind::DateRow;
    std::string face;
    if (!ReadOlderText(in, face, dateRow ? kDateRowFaceLimit : kFaceLimit)) return false;
    face = platform::CutTo(std::move(face), kMaxFaceChars);
    const int size = in.GetNum();
    const int style = in.GetNum();
    const int color = in.GetNum();
    if (size < 0 || style < 0) return false;
    *g.size = Word(size);
    *g.boldItal = Word(style);
    *g.color = BlackIfZero(app, color);
    if (g.kind == StyleKind::GlobalText && face.empty()) {
        f.GlobalText_Font = "Modern";
        f.Default_Font = f.GlobalText_Font;
    } else {
        *g.font = face.empty() ? f.Default_Font : face;
    }
    return true;
}

// The month and weekday names and the page words, the file's last section.
void ReadNames(NameTables& names, OptionalFields& tail) {
    bool refused = false;
    bool ended = false;
    auto text = [&](std::string& into, std::size_t keep) {
        if (ended) return;
        auto t = tail.Text(kUncheckedLimit, keep, refused);
        if (t) {
            into = std::move(*t);
        } else if (refused) {
            // A count below -1: nothing was taken, and the name is empty.
            refused = false;
            into.clear();
        } else {
            ended = true;
        }
    };
    for (IntlEntry& e : names.IntlData) {
        text(e.MonthName, kMaxNameChars);
        text(e.MonthAbbr, static_cast<std::size_t>(kMonthAbbrLimit));
        text(e.MonthLetter, static_cast<std::size_t>(kLetterLimit));
    }
    for (std::size_t d = 0; d < 7; ++d) {
        IntlEntry& e = names.IntlData[d];
        text(e.DayName, kMaxNameChars);
        text(e.DayAbbr, kMaxDayAbbrChars);
        text(e.DayLetter, static_cast<std::size_t>(kLetterLimit));
    }
    text(names.Page_Word, static_cast<std::size_t>(kPageWordLimit));
    text(names.Of_Word, static_cast<std::size_t>(kPageWordLimit));
}

// Sections 13 to 17, which end wherever an older, shorter file ends.
void ReadTail(AppState& app, FieldReader& in) {
    OptionalFields tail(in);
    if (ReadGridFields(app.format, tail) && ReadHeadingLevels(app.format, tail) &&
        ReadLegendLayout(app, tail)) {
        ReadNames(app.names, tail);
    }
}

}  // namespace

int RdTmp(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    f.LegOrient = 1;
    if (!ReadZoomField(app, in)) return -1;
    ReadToolDefaults(f, in);
    if (!ReadDisplaySwitches(app, in) || !ReadPaperAndSizes(f, in)) return -1;
    ReadDefaults(app, in);
    for (const StyleGroup& g : StyleGroups30(app)) {
        if (!ReadStyle(app, g, in)) return -1;
    }
    if (!ReadOlderText(in, f.Today_String, kTodayStringLimit)) return -1;
    if (!ReadLegendEntries(app, in) || !ReadLinesPerPage(f, in) || !ReadLegendHeight(f, in))
        return -1;
    // Up to here every field must be there.
    if (in.ranOut()) return -1;
    ReadTail(app, in);
    RebuildMonthDays(app.calendar);
    return 0;
}

}  // namespace korvane
