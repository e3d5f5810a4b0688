#include "files/older_chart.h"

#include "files/chart_layout.h"
#include "files/gettemplate.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/records.h"
#include "timescale/convert.h"

namespace korvane {

namespace {

constexpr const char* kLineBreak = "\r\n";

bool ReadDate(FieldReader& in, DateRec& date) {
    DateRec d;
    d.month = Word(in.GetNum());
    d.day = Word(in.GetNum());
    d.year = Word(in.GetNum());
    d.cum = Word(in.GetNum());
    if (d.month < 0 || d.day < 0 || d.year < 0) return false;
    date = d;
    return true;
}

// Today from the platform's clock, turned into a date the way the system date always was:
// month/day/two-digit year, whatever order the user's settings give dates in. The start
// date's month, day and year when that fails.
void SetToday(AppState& app) {
    Calendar& cal = app.calendar;
    bool ok = false;
    if (app.sys.clock) {
        const platform::CivilDate today = app.sys.clock->today();
        const int yy = ((today.year % 100) + 100) % 100;
        const std::string text = std::to_string(today.month) + "/" + std::to_string(today.day) +
                                 "/" + std::to_string(yy);
        IntlSettings monthFirst = app.intl;
        monthFirst.DateFmt = 0;
        DateRec date = cal.CurDate;
        ok = Cvt_Date(cal, monthFirst, text, date, true) == 0;
        if (ok) cal.CurDate = date;
    }
    if (!ok) {
        cal.CurDate.month = cal.StartDate.month;
        cal.CurDate.day = cal.StartDate.day;
        cal.CurDate.year = cal.StartDate.year;
    }
}

enum class LinesRead { All, StoreFull, Damaged };

// Reads lines first to first + h. Num_Lines ends at the last line stored.
LinesRead ReadLines(AppState& app, FieldReader& in, const OlderChartLayout& layout, int first,
                    int h, bool& dropped) {
    ChartStores& st = app.stores;
    st.Num_Lines = Word(first - 1);
    for (int i = 0; i <= h; ++i) {
        const int line = first + i;
        LineFields fields;
        if (!layout.readLine(app, in, fields)) return LinesRead::Damaged;
        if (line > kMaxLines - 1) {
            dropped = true;
            continue;
        }
        if ((line >= st.Memory_Lines - 1 && GetMoreMemory(app) == 0) || !ValidLine(st, line)) {
            ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
            return LinesRead::StoreFull;
        }
        const int stored = ReadTaskDataV30C(app, line, fields, first);
        st.Num_Lines = Word(line);
        if (stored < 0) return LinesRead::Damaged;
    }
    return LinesRead::All;
}

}  // namespace

bool ReadOlderText(FieldReader& in, std::string& into, int limit) {
    std::string text;
    if (in.ReadString(text, limit) != FieldReader::StringRead::Ok) return false;
    into = text.substr(0, text.find('\0'));
    return true;
}

bool ReadTwoPartText(FieldReader& in, std::string& text) {
    std::string first;
    std::string second;
    if (!ReadOlderText(in, first, kLineTextLimit) || !ReadOlderText(in, second, kLineTextLimit))
        return false;
    text = second.empty() ? first : first + kLineBreak + second;
    // Saving writes a column with the limit the column keeps; cut here, it reads back the same.
    text = platform::CutTo(std::move(text), static_cast<std::size_t>(kLineTextLimit));
    return true;
}

// The three dates change together or not at all, so that a file damaged among them leaves no
// start date that the current date was not counted from.
bool ReadChartDates(AppState& app, FieldReader& in) {
    Calendar& cal = app.calendar;
    DateRec start, end, current;
    if (!ReadDate(in, start) || !ReadDate(in, end) || !ReadDate(in, current)) return false;
    cal.StartDate = start;
    cal.EndDate = end;
    cal.CurDate = current;
    cal.bCurdkey = 1;
    if (cal.CurDate.month <= 0 || cal.CurDate.day <= 0 || cal.CurDate.year <= 0) {
        cal.bCurdkey = 0;
        SetToday(app);
    }
    return true;
}

bool ReadDatesAndTitles(AppState& app, FieldReader& in) {
    if (!ReadChartDates(app, in)) return false;
    for (std::string* title : {&app.format.Titl1, &app.format.Titl2, &app.format.Titl3}) {
        if (!ReadOlderText(in, *title, kTitleLimit)) return false;
    }
    return true;
}

bool MakeChartStoresAnew(AppState& app) {
    ChartStores& st = app.stores;
    FreeMemory(app);
    st.nWindows = -1;
    st.LastTextPos = 0;
    if (AllocMinMemory(app) == 0) return false;
    st.LastSym = -1;
    st.desclen = -1;
    st.symtextlen = -1;
    LockTaskData(app);
    for (int line = 0; line <= st.Memory_Lines; ++line) clrentry(app, line);
    return true;
}

int ReadOlderChart(AppState& app, FieldReader& in, bool merge, const OlderChartLayout& layout) {
    ChartStores& st = app.stores;
    // A merged file without items of its own leaves the chart's items and their characters.
    if (layout.freeTextItems || !merge) st.LastTextPos = 0;
    std::string name;
    if (!ReadOlderText(in, name, kTemplateNameLimit)) return -1;
    // The name came from a file: only a plain file name is taken from it.
    app.files.TemplateName = platform::FileNameOnly(name);

    if (!merge) {
        app.files.bNamedTemplate = false;
        GetTemplate2(app);
        if (!MakeChartStoresAnew(app)) return -1;
    }
    if (layout.freeTextItems && ReadTextData30C(app, in, merge) < 0) return -1;
    if (!ReadDatesAndTitles(app, in)) return -1;

    const int h = in.GetNum();
    if (in.ranOut() || h < -1) return -1;
    const int first = merge ? st.Num_Lines + 1 : 0;
    if (!merge) {
        st.Num_Lines = Word(h);
        st.LastSym = -1;
        if (h < 0) return 1;
    }
    if (h < 0) {
        // A merged file without lines brings only its items, dates and titles.
        if (layout.lineLists && ReadTextDataPart230C(app, in) < 0) return -1;
        return 1;
    }
    bool dropped = false;
    const LinesRead lines = ReadLines(app, in, layout, first, h, dropped);
    DropDanglingReferences(st, first, st.Num_Lines);
    if (lines == LinesRead::Damaged) return -1;
    if (lines == LinesRead::StoreFull) return layout.lineStoreFull;
    if (layout.lineLists && ReadTextDataPart230C(app, in) < 0) return -1;
    if (dropped) ShowMessage(app, kMsgNotAllLinesRead, kPlainMessage);
    return 1;
}

}  // namespace korvane
