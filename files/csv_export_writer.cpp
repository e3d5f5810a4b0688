/*
 * Turns the chart into the text of a CSV export. CsvExportText has LayoutText find the last line
 * and run expcsv or expcsv2, then converts the finished text once to the 8-bit set. Both writers
 * start with the same five lines, three titles and two dates, and share the pair and symbol
 * helpers. The text is built in memory and returned; writing it to a file is left to the caller.
 */
#include "files/csv_export_writer.h"

#include <algorithm>
#include <cstdint>

#include "files/csv_fields.h"
#include "platform/ansi_text.h"
#include "platform/text.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"

namespace korvane {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// An empty first field, a single space as the second, and the closing comma. It has two commas, as
// a filled pair does, so the fields after it keep their positions.
constexpr std::string_view kEmptyPair = ", ,";

// The symbols of a line, in slot order; slots that name no symbol record are left out.
template <typename Visit>
void ForLineSymbols(const ChartStores& st, int line, Visit visit) {
    if (!ValidLine(st, line)) return;
    // Caps the slot index at the size of a line's slot table, whatever last_sym holds. A last_sym
    // of -1 visits nothing.
    const int last = std::min<int>(Line(st, line).last_sym, kSlotsPerLine - 1);
    for (int slot = 0; slot <= last; ++slot) {
        const std::int32_t s = SymbolAt(st, line, slot);
        if (ValidSymbol(st, s)) visit(s);
    }
}

std::string ColumnText(const AppState& app, int col, int line) {
    std::string text;
    GetColumnInfo(app, col, line, text);
    return text;
}

// A text as the two fields of its pair, each followed by a comma.
void AppendPair(std::string& out, std::string_view text) {
    if (text.empty()) {
        out += kEmptyPair;
        return;
    }
    // Quotes appear only where a comma or quote needs them: "Pour, cure", a line break and "Strip"
    // give "Pour, cure",Strip, with the first field quoted and the second bare.
    const ExpLines pair = GetExpLines(text);
    out += CsvQuoted(pair.first);
    out += ',';
    out += CsvQuoted(pair.rest);
    out += ',';
}

void AppendTitlesAndSpan(std::string& out, const AppState& app, bool quoteDates) {
    for (const std::string* title : {&app.format.Titl1, &app.format.Titl2, &app.format.Titl3}) {
        // A line break inside a title would end its record early and shift the titles and dates
        // after it.
        out += CsvEnclosed(WithoutLineBreaks(*title));
        out += kLineEnd;
    }
    for (const DateRec* date : {&app.calendar.StartDate, &app.calendar.EndDate}) {
        const std::string text = CsvDateText(*date, app.intl);
        out += quoteDates ? CsvEnclosed(text) : text;
        out += kLineEnd;
    }
}

// A number of the EXPANDED layout: one above the stored value, unset values (-1) as 0.
void AppendNumber(std::string& out, std::int16_t value) {
    // Computed as int, so 32767 becomes 32768 without overflow. Values below -1 also come out as
    // 0, and 4 is written as 5.
    out += std::to_string(std::max<int>(value, -1) + 1);
    out += ',';
}

}  // namespace

int GetExportLines(const AppState& app) {
    const ChartStores& st = app.stores;
    int line = std::min<int>(st.Num_Lines, st.Memory_Lines);
    // An empty store gives -1 here. The loop is then skipped and the last statement raises the
    // result to 0.
    line = std::min(line, static_cast<int>(st.TaskData.size()) - 1);
    for (; line > 0; --line)
        if (!IsEmptyLine(Line(st, line))) break;
    return std::max(line, 0);
}

ExpLines GetExpLines(std::string_view text) {
    const std::size_t brk = platform::FindLineBreak(text);
    if (brk == std::string_view::npos) return {std::string(text), {}};
    // The rest still begins with the break that was found, and later breaks go too, with nothing
    // put in their place: A, B and C on three lines become "A" and "BC".
    return {std::string(text.substr(0, brk)), WithoutLineBreaks(text.substr(brk))};
}

std::string expcsv(const AppState& app, int lastLine, bool optCol1, bool optCol2) {
    std::string out;
    AppendTitlesAndSpan(out, app, true);
    for (int line = 0; line <= lastLine; ++line) {
        AppendPair(out, ColumnText(app, 1, line));
        if (optCol1) AppendPair(out, ColumnText(app, 2, line));
        if (optCol2) AppendPair(out, ColumnText(app, 3, line));
        // The pairs already end in a comma, so one is written only between dates. A line without
        // symbols ends right after its pairs.
        bool first = true;
        ForLineSymbols(app.stores, line, [&](std::int32_t s) {
            if (!first) out += ',';
            first = false;
            out += CsvEnclosed(CsvDateText(Sym(app.stores, s).Sym_Date, app.intl));
        });
        out += kLineEnd;
    }
    return out;
}

// Each chart line becomes one record with three pairs, one with the symbol count, and then one
// record per symbol. All three columns are written, used or not, so there are no column switches
// as in expcsv.
std::string expcsv2(const AppState& app, int lastLine) {
    const ChartStores& st = app.stores;
    std::string out;
    AppendTitlesAndSpan(out, app, false);
    for (int line = 0; line <= lastLine; ++line) {
        for (int col = 1; col <= 3; ++col) AppendPair(out, ColumnText(app, col, line));
        out += kLineEnd;

        int count = 0;
        // Counted with the same visitor that writes the records below, so the number matches them
        // even when slots are skipped. Both passes must keep the same filter.
        ForLineSymbols(st, line, [&](std::int32_t) { ++count; });
        out += std::to_string(count);
        out += ' ';
        out += kLineEnd;

        ForLineSymbols(st, line, [&](std::int32_t s) {
            const SymRec& sym = Sym(st, s);
            const SymLinkRec& link = SymLink(st, s);
            std::string text;
            GetSymText(app, s, text);
            out += CsvQuoted(CsvDateText(sym.Sym_Date, app.intl));
            out += ',';
            out += CsvQuoted(WithoutLineBreaks(text));
            out += ',';
            // The order of these six numbers is part of the layout, with type before target for
            // the connection and the link. Only the first connection and first link of a symbol
            // are written.
            AppendNumber(out, sym.Sym_Type);
            AppendNumber(out, link.Conn1_Type);
            AppendNumber(out, link.Conn1_To);
            AppendNumber(out, link.Link1_Type);
            AppendNumber(out, link.Link1_Line);
            AppendNumber(out, link.Link1_Sym);
            out += kLineEnd;
        });
    }
    return out;
}

namespace {

std::string LayoutText(const AppState& app, CsvLayout layout) {
    const int lastLine = GetExportLines(app);
    switch (layout) {
        case CsvLayout::Basic:
            return expcsv(app, lastLine, false, false);
        case CsvLayout::BasicOptCol1:
            return expcsv(app, lastLine, true, false);
        case CsvLayout::BasicOptCol12:
            return expcsv(app, lastLine, true, true);
        case CsvLayout::Expanded:
            return expcsv2(app, lastLine);
        case CsvLayout::ProjectCsv:
            // Leaves the switch for the empty text below.
            break;
    }
    return {};
}

}  // namespace

std::string CsvExportText(const AppState& app, CsvLayout layout) {
    // Stored texts are UTF-8 (dialogs, imports) or bytes of the 8-bit set (typed, old files);
    // the file holds them all in the 8-bit set, one encoding a reader can decode, and the
    // byte limits of the import then hold as many characters as were exported.
    return platform::ToWindows1252(LayoutText(app, layout));
}

}  // namespace korvane
