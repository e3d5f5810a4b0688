/*
 * Turns the chart into bytes in memory and then replaces the target file in one step. wrfile fixes
 * the field order, and the line lists of the free-text items come last, apart from the items
 * themselves. WriteChartFile adds the cursor, the atomic write and the message. PackLines(app, 0)
 * in wrfile and PackLines(app, 1) after it belong together, because wrfile leaves Num_Lines at the
 * last line written.
 */
#include "files/wrfile.h"

#include <algorithm>
#include <cstring>

#include "files/chart_layout.h"
#include "files/wait_cursor.h"
#include "platform/paths.h"
#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "shell/packline.h"

namespace korvane {

namespace {

// The face name up to its terminating zero.
std::string_view FaceName(const TextRec& t) {
    const auto* end = std::find(t.Face_Name.begin(), t.Face_Name.end(), '\0');
    return std::string_view(t.Face_Name.data(),
                            static_cast<std::size_t>(end - t.Face_Name.begin()));
}

// The free-text items the store really holds.
int LastItem(const ChartStores& st) {
    // nWindows is taken as the highest index, not as a count: 5 with four items in the store gives
    // 3. An empty store gives -1, and loops up to the result then do nothing.
    return std::min<int>(st.nWindows, static_cast<int>(st.TextData.size()) - 1);
}

int PutDate(FieldWriter& out, const DateRec& d, std::int16_t firstWord) {
    out.PutNum(firstWord);
    out.PutNum(d.day);
    out.PutNum(d.year);
    return out.PutNum(d.cum);
}

// The last line to write: the last used line at or below Num_Lines, at least line 0.
int LastLineToWrite(const ChartStores& st) {
    int line = std::min<int>(st.Num_Lines, st.Memory_Lines);
    line = std::min(line, static_cast<int>(st.TaskData.size()) - 1);
    while (line > 0 && IsEmptyLine(Line(st, line))) --line;
    return std::max(line, 0);
}

// An invalid index still writes a full default symbol with an empty text. WriteLine has already
// written how many symbols follow, so leaving one out would shift every later field.
int WriteSymbol(const AppState& app, std::int32_t s, FieldWriter& out) {
    const ChartStores& st = app.stores;
    SymRec noSym;
    SymLinkRec noLink;
    const bool valid = ValidSymbol(st, s);
    const SymRec& sym = valid ? Sym(st, s) : noSym;
    const SymLinkRec& link = valid ? SymLink(st, s) : noLink;
    for (const std::int16_t* word : SymWords(sym, link)) out.PutNum(*word);
    std::string text;
    if (valid) GetSymText(app, s, text);
    return out.PutString(text, kSymTextLimit);
}

int WriteLine(const AppState& app, int line, FieldWriter& out) {
    const ChartStores& st = app.stores;
    const LineRec empty;
    const bool valid = ValidLine(st, line);
    const LineRec& rec = valid ? Line(st, line) : empty;
    for (int col = 1; col <= 3; ++col) {
        std::string text;
        if (valid) GetColumnInfo(app, col, line, text);
        out.PutString(text, kLineTextLimit);
    }
    for (const std::int16_t* word : LineWords(rec)) out.PutNum(*word);
    // The index of the last symbol, not a count: 2 means that three symbols follow, -1 that none
    // do.
    const int last = valid && HasSymbols(rec) ? rec.last_sym : -1;
    out.PutNum(static_cast<std::int16_t>(last));
    for (int slot = 0; slot <= last; ++slot) WriteSymbol(app, SymbolAt(st, line, slot), out);
    return out.failed() ? -1 : 0;
}

}  // namespace

int WriteTextData(AppState& app, FieldWriter& out) {
    ChartStores& st = app.stores;
    LockTextData(app);
    LockCharData(app);
    const int last = LastItem(st);
    out.PutNum(static_cast<std::int16_t>(std::max(last, -1)));
    for (int i = 0; i <= last; ++i) {
        TextRec& t = st.TextData[static_cast<std::size_t>(i)];
        if (t.Char_Len > kMaxFreeTextChars) t.Char_Len = kMaxFreeTextChars;
        const std::string_view text = ItemText(st, t);
        // The count written is the number of characters that follow it.
        if (t.Char_Len > 0) t.Char_Len = static_cast<std::int16_t>(text.size());
        for (const std::int16_t* word : TextWords(t)) out.PutNum(*word);
        out.PutString(FaceName(t), kFaceNameLimit);
        // Tested again because the count may just have become 0. A count of 0 or less has no text
        // field after it.
        if (t.Char_Len > 0) out.PutString(text, kFreeTextLimit);
        // Leaves the loop instead of returning, so that both unlocks below still run.
        if (out.failed()) break;
    }
    UnlockCharData(app);
    UnlockTextData(app);
    return out.failed() ? -1 : 0;
}

// The number of items is not written again, so this must cover the same items in the same order as
// WriteTextData.
int WriteTextDataPart2(const AppState& app, FieldWriter& out) {
    const ChartStores& st = app.stores;
    const int last = LastItem(st);
    for (int i = 0; i <= last && !out.failed(); ++i) {
        const TextRec& t = st.TextData[static_cast<std::size_t>(i)];
        // Keeps the index within the line list: -5 is written as -1 with no lengths after it, and
        // 2 is followed by three lengths.
        const int k = std::clamp<int>(t.Last_TextLine, -1, kMaxTextLines - 1);
        out.PutNum(static_cast<std::int16_t>(k));
        for (int j = 0; j <= k; ++j) out.PutNum(t.LineLens[static_cast<std::size_t>(j)]);
    }
    return out.failed() ? -1 : 0;
}

int wrfile(AppState& app, FieldWriter& out) {
    ChartStores& st = app.stores;
    PackLines(app, 0);
    LockTaskData(app);

    out.PutBytes(kChartTag);
    out.PutString(platform::FileNameOnly(app.files.TemplateName), kTemplateNameLimit);
    if (out.failed() || WriteTextData(app, out) != 0) return -1;

    const Calendar& cal = app.calendar;
    PutDate(out, cal.StartDate, cal.StartDate.month);
    PutDate(out, cal.EndDate, cal.EndDate.month);
    // With bCurdkey 0 the month is written as 0, while day, year and cum still follow, so the
    // number of fields stays the same.
    PutDate(out, cal.CurDate, cal.bCurdkey != 0 ? cal.CurDate.month : std::int16_t{0});

    out.PutString(app.format.Titl1, kTitleLimit);
    out.PutString(app.format.Titl2, kTitleLimit);
    out.PutString(app.format.Titl3, kTitleLimit);

    const int last = LastLineToWrite(st);
    st.Num_Lines = static_cast<std::int16_t>(last);
    out.PutNum(st.Num_Lines);
    for (int line = 0; line <= last; ++line) {
        if (WriteLine(app, line, out) != 0) return -1;
    }
    return WriteTextDataPart2(app, out);
}

int WriteChartFile(AppState& app, const std::string& path, const platform::SinkWrapper& wrap) {
    bool saved = false;
    {
        // The inner block ends before any message is shown, so the previous cursor is back by
        // then.
        WaitCursor wait(app);
        FieldWriter out;
        // When wrfile fails, the right side is not run and the file at `path` is not touched.
        saved = wrfile(app, out) == 0 && platform::WriteFileAtomically(path, out.bytes(), wrap);
        PackLines(app, 1);
    }
    if (!saved) {
        ShowMessage(app, kMsgFileProblem, kStopMessage);
        return 0;
    }
    return 1;
}

}  // namespace korvane
