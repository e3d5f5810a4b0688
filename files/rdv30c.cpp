/*
 * Reads a KV30C chart front to back into the chart stores. RdFileV30C takes the sections in file
 * order: template name, free-text items, dates and titles, line records, then the items' line
 * lists. ReadLineFields reads a line whole into a LineFields before ReadTaskDataV30C stores it, so
 * a record damaged halfway is not stored in part. Num_Lines, LastSym, LastTextPos and nWindows
 * mark how far the stores are filled and advance with the reading. Links are checked only after
 * the lines, because one may name a line that comes later in the file.
 */
#include "files/rdv30c.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "files/chart_layout.h"
#include "files/gettemplate.h"
#include "files/older_chart.h"
#include "platform/paths.h"
#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/records.h"

namespace korvane {

namespace {

using StringRead = FieldReader::StringRead;

// A text as the zero-filled buffer of the old reader held it: up to its first zero byte.
std::string UpToZero(const std::string& text) {
    // Without a zero byte find gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find('\0'));
}

bool ReadSymbolFields(FieldReader& in, SymbolFields& fields) {
    for (std::int16_t* word : SymWords(fields.sym, fields.link)) *word = Word(in.GetNum());
    return ReadOlderText(in, fields.text, kSymTextLimit) && !in.ranOut();
}

// A task link's line in the chart the file's lines are put into.
std::int16_t ShiftedLine(std::int16_t line, int shift) {
    // A negative line means no target and must not be shifted into a real line number.
    if (line < 0) return line;
    const int moved = line + shift;
    return moved > std::numeric_limits<std::int16_t>::max() ? std::int16_t{-1} : Word(moved);
}

// Makes sure item record `index` exists, with one spare record behind it as the item store
// always keeps.
bool ItemRecordReady(AppState& app, int index) {
    ChartStores& st = app.stores;
    // Index 0 needs two records: its own and the spare one.
    const auto needed = static_cast<std::size_t>(index) + 2;
    while (st.TextData.size() < needed) {
        // The size is compared as well as the result, since a growth that added nothing would keep
        // this loop running forever.
        const std::size_t before = st.TextData.size();
        if (GetMoreTextMemory(app) == 0 || st.TextData.size() == before) return false;
    }
    LockTextData(app);
    return true;
}

// The line is checked before Line is asked for it, and the slot is then measured against that
// line's own last_sym.
bool LinkTargetExists(const ChartStores& st, int line, int slot, int lastLine) {
    if (line < 0 || line > lastLine || !ValidLine(st, line)) return false;
    const LineRec& target = Line(st, line);
    return HasSymbols(target) && slot >= 0 && slot <= target.last_sym;
}

// Reads lines first.. of the file (h + 1 of them); lines past the last allowed one are read
// and dropped. Returns the reader's result; Num_Lines ends at the last line stored.
int ReadLines(AppState& app, FieldReader& in, int first, int h, bool& dropped) {
    ChartStores& st = app.stores;
    const int linkShift = first;
    // Starts the count just before the first new line, so a failure on the first record leaves
    // only the lines that were there before.
    st.Num_Lines = Word(first - 1);
    for (int i = 0; i <= h; ++i) {
        const int line = first + i;
        LineFields fields;
        if (!ReadLineFields(in, fields)) return -1;
        // The loop goes on past the limit because the sections behind the lines can only be
        // reached by reading through every record.
        if (line > kMaxLines - 1) {
            dropped = true;
            continue;
        }
        if (line >= st.Memory_Lines - 1 && GetMoreMemory(app) == 0) {
            ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
            return 0;
        }
        if (!ValidLine(st, line)) {
            ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
            return 0;
        }
        const int stored = ReadTaskDataV30C(app, line, fields, linkShift);
        // Counted even when storing failed, so the part of the line that was stored belongs to the
        // chart.
        st.Num_Lines = Word(line);
        if (stored < 0) return -1;
    }
    return 1;
}

}  // namespace

bool ReadLineFields(FieldReader& in, LineFields& fields) {
    for (std::string& text : fields.texts) {
        if (!ReadOlderText(in, text, kLineTextLimit)) return false;
    }
    for (std::int16_t* word : LineWords(fields.rec)) *word = Word(in.GetNum());
    return ReadSymbolList<ReadSymbolFields>(in, fields.symbols, kMinSymRecordBytes);
}

int SetSym30C(AppState& app, std::int32_t s, const SymbolFields& fields, int linkShift) {
    ChartStores& st = app.stores;
    SymRec& sym = Sym(st, s);
    SymLinkRec& link = SymLink(st, s);
    sym = SymRec{};
    link = SymLinkRec{};
    const auto from = SymWords(fields.sym, fields.link);
    const auto to = SymWords(sym, link);
    // SymWords lists the fields of both sides in the same order, so equal indexes mean the same
    // field.
    for (std::size_t i = 0; i < from.size(); ++i) *to[i] = *from[i];
    link.Link1_Line = ShiftedLine(link.Link1_Line, linkShift);
    link.Link2_Line = ShiftedLine(link.Link2_Line, linkShift);
    return PutSymText(app, s, UpToZero(fields.text)) == 0 ? -1 : 1;
}

int ReadTaskDataV30C(AppState& app, int line, const LineFields& fields, int linkShift) {
    ChartStores& st = app.stores;
    LockTaskData(app);
    clrentry(app, line);
    for (int col = 1; col <= 3; ++col) {
        const std::string& text = fields.texts[static_cast<std::size_t>(col - 1)];
        if (!text.empty() && PutColumnInfo(app, col, line, text) == 0) {
            ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
            return -1;
        }
    }
    {
        const auto from = LineWords(fields.rec);
        const auto to = LineWords(Line(st, line));
        for (std::size_t i = 0; i < from.size(); ++i) *to[i] = *from[i];
    }
    for (std::size_t slot = 0; slot < fields.symbols.size(); ++slot) {
        const std::int32_t s = st.LastSym + 1;
        if (GetMoreSymMemory(app) == 0 || !ValidSymbol(st, s)) {
            ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
            return -1;
        }
        LockTaskData(app);
        // LastSym moves only once the store is known to hold symbol s. The slot is filled before
        // last_sym counts it, so last_sym doesn't run ahead of the filled slots.
        st.LastSym = s;
        SymbolSlot(st, line, static_cast<int>(slot)) = s;
        Line(st, line).last_sym = Word(static_cast<int>(slot));
        if (SetSym30C(app, s, fields.symbols[slot], linkShift) < 0) {
            ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
            return -1;
        }
    }
    return 1;
}

// Builds the item in a local record and writes it to TextData at the very end, so a failed read
// leaves the stored record as it was.
int ReadOneText30C(AppState& app, int index, FieldReader& in) {
    ChartStores& st = app.stores;
    TextRec t;
    for (std::int16_t* word : TextWords(t)) *word = Word(in.GetNum());
    std::string face;
    if (!ReadOlderText(in, face, kFaceNameLimit) || in.ranOut()) return -1;
    const std::size_t faceChars = std::min(face.size(), t.Face_Name.size() - 1);
    std::memcpy(t.Face_Name.data(), face.data(), faceChars);

    const int count = t.Char_Len;
    // The file's count is only a claim; the length is set again once characters have been copied.
    // A count of zero or less means that no string follows.
    t.Char_Len = 0;
    if (count > kFreeTextLimit) return -1;
    if (count > 0) {
        // Texts lie end to end in CharData: if the first item has 12 characters, the second starts
        // at position 12.
        t.Char_Pos = st.LastTextPos;
        if (GetMoreCharMemory(app, count) == 0) return -1;
        LockCharData(app);
        std::string text;
        if (in.ReadString(text, kFreeTextLimit) != StringRead::Ok) return -1;
        // The shorter of the count and the string wins: count 10 with a string of 7 stores 7, with
        // a string of 12 stores 10.
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(count));
        const auto pos = static_cast<std::size_t>(t.Char_Pos);
        if (pos + n > st.CharData.size()) return -1;
        std::memcpy(st.CharData.data() + pos, text.data(), n);
        t.Char_Len = Word(static_cast<int>(n));
        st.LastTextPos = Word(st.LastTextPos + static_cast<int>(n));
    }
    st.TextData[static_cast<std::size_t>(index)] = t;
    return 1;
}

int ReadTextData30C(AppState& app, FieldReader& in, bool merge) {
    ChartStores& st = app.stores;
    if (merge) st.nWindows = -1;
    const int last = in.GetNum();
    // The number is the index of the last item, so 2 means three items and -1 none. CanHold
    // refuses a count that the rest of the file has no room for, before any store grows.
    if (in.ranOut() || last < -1 || !in.CanHold(last + 1, kMinTextRecordBytes)) return -1;
    LockTextData(app);
    LockCharData(app);
    int result = 1;
    for (int i = 0; i <= last && result > 0; ++i) {
        if (!ItemRecordReady(app, i)) {
            result = -1;
            break;
        }
        st.nWindows = Word(i);
        if (ReadOneText30C(app, i, in) < 0) {
            // The item was not read whole: the items before it stay.
            st.nWindows = Word(i - 1);
            result = -1;
        }
    }
    // The loop ends through result instead of returning, so both locks are released after a
    // failure too.
    UnlockCharData(app);
    UnlockTextData(app);
    return result;
}

int ReadTextDataPart230C(AppState& app, FieldReader& in) {
    ChartStores& st = app.stores;
    const int items = std::min<int>(st.nWindows, static_cast<int>(st.TextData.size()) - 1);
    for (int i = 0; i <= items; ++i) {
        TextRec& t = st.TextData[static_cast<std::size_t>(i)];
        // k is the index of the item's last text line, with -1 for none. Its upper bound limits
        // the index into LineLens, and Last_TextLine is set only after all the lengths were read.
        const int k = in.GetNum();
        if (in.ranOut() || k < -1 || k >= kMaxTextLines) return -1;
        for (int j = 0; j <= k; ++j) t.LineLens[static_cast<std::size_t>(j)] = Word(in.GetNum());
        if (in.ranOut()) return -1;
        t.Last_TextLine = Word(k);
    }
    return 1;
}

void DropDanglingReferences(ChartStores& st, int first, int last) {
    last = std::min<int>(last, st.Num_Lines);
    for (int line = std::max(first, 0); line <= last; ++line) {
        if (!ValidLine(st, line)) break;
        const LineRec& rec = Line(st, line);
        if (!HasSymbols(rec)) continue;
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const std::int32_t s = SymbolAt(st, line, slot);
            if (!ValidSymbol(st, s)) continue;
            SymLinkRec& l = SymLink(st, s);
            // Connectors stay within their own line: with last_sym 4, a connector to slot 5
            // becomes -1.
            for (std::int16_t* to : {&l.Conn1_To, &l.Conn2_To}) {
                if (*to < 0 || *to > rec.last_sym) *to = -1;
            }
            const std::array<std::pair<std::int16_t*, std::int16_t*>, 2> links = {
                {{&l.Link1_Line, &l.Link1_Sym}, {&l.Link2_Line, &l.Link2_Sym}}};
            for (const auto& [toLine, toSym] : links) {
                // Measured against the whole chart, not against `last`, since a link may lead
                // outside the range being checked. Line and slot are cleared together.
                if (!LinkTargetExists(st, *toLine, *toSym, st.Num_Lines)) {
                    *toLine = -1;
                    *toSym = -1;
                }
            }
        }
    }
}

int RdFileV30C(AppState& app, FieldReader& in, bool merge) {
    ChartStores& st = app.stores;
    // Free-text items are replaced in both modes, so their characters are written from the start
    // again.
    st.LastTextPos = 0;
    std::string name;
    if (!ReadOlderText(in, name, kTemplateNameLimit)) return -1;
    // The name came from a file: only a plain file name is taken from it.
    app.files.TemplateName = platform::FileNameOnly(name);

    if (!merge) {
        app.files.bNamedTemplate = false;
        // GetTemplate2 is given only app, so TemplateName must be set by now. The stores are made
        // anew before the first section that fills them.
        GetTemplate2(app);
        if (!MakeChartStoresAnew(app)) return -1;
    }

    if (ReadTextData30C(app, in, merge) < 0) return -1;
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
        return ReadTextDataPart230C(app, in);
    }
    bool dropped = false;
    const int result = ReadLines(app, in, first, h, dropped);
    // Runs after a failed read too, because the lines that stay may link to lines that never
    // arrived.
    DropDanglingReferences(st, first, st.Num_Lines);
    // After a stop among the lines, the reader doesn't stand at the line lists, so they can't be
    // read.
    if (result <= 0) return result;
    if (ReadTextDataPart230C(app, in) < 0) return -1;
    if (dropped) ShowMessage(app, kMsgNotAllLinesRead, kPlainMessage);
    return 1;
}

}  // namespace korvane
