/*
 * Reads and writes chart texts through position and length pairs kept in the line, cut-line and
 * symbol records, while the bytes lie in one shared heap per kind. Readers check the record's
 * number and let HeapText turn its pair into a view. Writers trim the text with Stored, then
 * append it behind the last used byte, which desclen, curcutlen or symtextlen gives; column and
 * symbol texts first try to reuse their old run. A record gets its new pair only once room is
 * certain, so a refused write leaves the old text readable.
 */
#include "shell/columinf.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/memory.h"

namespace korvane {

namespace {

constexpr int kCutTextPosWord = 24;  // CutLineRec words 24-26: positions, 27-29: lengths
constexpr int kCutTextLenWord = 27;
// Records keep lengths as signed 16-bit words: a length of 40000 would be stored as -25536, and
// HeapText would then give "" for it.
constexpr std::size_t kMaxTextLen = std::numeric_limits<std::int16_t>::max();

bool ValidColumn(int col) {
    return col >= 1 && col <= 3;
}

// The text up to its first zero byte, no longer than a 16-bit length can say.
std::string_view Stored(std::string_view text, std::size_t maxLen) {
    // The zero byte is looked for before the limit applies. A text that starts with one comes out
    // empty, and the Put functions then treat it like "".
    const std::size_t end = text.find('\0');
    if (end != std::string_view::npos) text = text.substr(0, end);
    return text.substr(0, maxLen);
}

// The bytes of a text in its heap; "" for a negative position or an empty length, and for a
// run that does not lie inside the heap.
std::string_view HeapText(const std::vector<char>& heap, std::int64_t pos, std::int64_t len) {
    if (pos < 0 || len <= 0) return {};
    // The sum is taken in 64 bits, so a large position cannot wrap round and pass the test. A run
    // may end exactly at the heap's end: position 95 with length 5 fits a heap of 100 bytes.
    if (pos + len > static_cast<std::int64_t>(heap.size())) return {};
    return std::string_view(heap.data() + pos, static_cast<std::size_t>(len));
}

// The text of a valid symbol in SymText.
std::string_view StoredSymText(const ChartStores& st, std::int32_t s) {
    const SymLinkRec& link = SymLink(st, s);
    return HeapText(st.SymText, link.SymText_Pos, link.SymText_Len);
}

// Copies a heap text into a caller's buffer, in the room the buffer has.
void Assign(std::string& buffer, std::string_view text) {
    buffer.assign(text.data(), text.size());
}

// Checks nothing itself: callers must have shown that the run lies inside the heap. The text must
// not be a view into the same heap, because memcpy forbids overlap and growing the heap may move
// the bytes.
void CopyInto(std::vector<char>& heap, std::int64_t pos, std::string_view text) {
    std::memcpy(heap.data() + pos, text.data(), text.size());
}

// Whether a text of `len` bytes fits in place of the old one at `pos`.
bool FitsInPlace(const std::vector<char>& heap, std::int64_t pos, std::int64_t oldLen,
                 std::size_t len) {
    const auto n = static_cast<std::int64_t>(len);
    // The measure is the current length, not the room the run once had. A text of 10 bytes
    // replaced by one of 4 leaves a length of 4, so a following text of 8 is appended.
    return pos >= 0 && oldLen >= n && pos + n <= static_cast<std::int64_t>(heap.size());
}

}  // namespace

int GetColumnInfo(const AppState& app, int col, int line, std::string& buffer) {
    const ChartStores& st = app.stores;
    if (!ValidColumn(col) || !ValidLine(st, line)) return 0;
    const LineRec& rec = Line(st, line);
    const auto c = static_cast<std::size_t>(col - 1);
    Assign(buffer, HeapText(st.Desc, rec.text_pos[c], rec.text_len[c]));
    return 1;
}

int PutColumnInfo(AppState& app, int col, int line, std::string_view text) {
    ChartStores& st = app.stores;
    if (!ValidColumn(col) || !ValidLine(st, line)) return 0;
    const auto c = static_cast<std::size_t>(col - 1);
    text = Stored(text, kMaxTextLen);
    const std::size_t n = text.size();
    LineRec& rec = Line(st, line);

    if (n == 0) {
        // Only the reference goes; the bytes stay in Desc. With position -1 HeapText gives "" and
        // FitsInPlace refuses, so the next text for this column is appended.
        rec.text_pos[c] = -1;
        rec.text_len[c] = -1;
        return 1;
    }
    if (FitsInPlace(st.Desc, rec.text_pos[c], rec.text_len[c], n)) {
        CopyInto(st.Desc, rec.text_pos[c], text);
        rec.text_len[c] = static_cast<std::int16_t>(n);
        return 1;
    }
    // The lock is taken again before the result is tested, so the failure return leaves the unlock
    // and lock calls paired too.
    UnlockDesc(app);
    const int grown = GetMoreDescMemory(app, static_cast<int>(n));
    LockDesc(app);
    if (grown == 0) return 0;
    // desclen is the index of the last used byte. With desclen 99, a text of 5 bytes takes 100 to
    // 104 and desclen becomes 104.
    const std::int32_t pos = st.desclen + 1;
    // The heap grew by n + 2 past its old end, which is at least desclen + 1.
    if (pos < 0 || static_cast<std::size_t>(pos) + n > st.Desc.size()) return 0;
    rec.text_pos[c] = pos;
    rec.text_len[c] = static_cast<std::int16_t>(n);
    st.desclen += static_cast<std::int32_t>(n);
    CopyInto(st.Desc, pos, text);
    return 1;
}

int GetCutColumnInfo(const AppState& app, int col, int cutLine, std::string& buffer) {
    const ChartStores& st = app.stores;
    if (!ValidColumn(col) || cutLine < 0 || cutLine > st.Num_CutLines ||
        static_cast<std::size_t>(cutLine) >= st.CutTaskData.size()) {
        return 0;
    }
    const auto& words = st.CutTaskData[static_cast<std::size_t>(cutLine)].words;
    const auto c = static_cast<std::size_t>(col - 1);
    // Column 2 has index 1, so its position comes from word 25 and its length from word 28.
    Assign(buffer, HeapText(st.CutDesc, words[kCutTextPosWord + c], words[kCutTextLenWord + c]));
    return 1;
}

int PutCutColumnInfo(AppState& app, int col, int cutLine, std::string_view text) {
    ChartStores& st = app.stores;
    // Unlike the reading function this does not compare with Num_CutLines, so a record can be
    // filled before that count includes it.
    if (!ValidColumn(col) || cutLine < 0 ||
        static_cast<std::size_t>(cutLine) >= st.CutTaskData.size()) {
        return 0;
    }
    text = Stored(text, kMaxTextLen);
    if (text.empty()) return 1;
    // A cut text goes behind the last one even when the record already has a text. CutDesc is not
    // grown here, so its present size is the limit.
    const std::int64_t pos = static_cast<std::int64_t>(st.curcutlen) + 1;
    const auto n = static_cast<std::int64_t>(text.size());
    // Positions and lengths of cut texts are 16-bit words.
    if (pos < 0 || pos + n > static_cast<std::int64_t>(st.CutDesc.size()) ||
        pos > std::numeric_limits<std::int16_t>::max()) {
        return 0;
    }
    auto& words = st.CutTaskData[static_cast<std::size_t>(cutLine)].words;
    const auto c = static_cast<std::size_t>(col - 1);
    words[kCutTextPosWord + c] = static_cast<std::int16_t>(pos);
    words[kCutTextLenWord + c] = static_cast<std::int16_t>(n);
    st.curcutlen += static_cast<std::int32_t>(n);
    CopyInto(st.CutDesc, pos, text);
    return 1;
}

int GetSymText(const AppState& app, std::int32_t s, std::string& buffer) {
    const ChartStores& st = app.stores;
    if (!ValidSymbol(st, s)) {
        // A missing symbol empties the buffer, where GetColumnInfo leaves it as it was for a
        // missing line.
        buffer.clear();
        return 0;
    }
    Assign(buffer, StoredSymText(st, s));
    return 1;
}

std::string_view SymTextView(const AppState& app, std::int32_t s) {
    const ChartStores& st = app.stores;
    return ValidSymbol(st, s) ? StoredSymText(st, s) : std::string_view{};
}

int PutSymText(AppState& app, std::int32_t s, std::string_view text) {
    ChartStores& st = app.stores;
    if (!ValidSymbol(st, s)) return 0;
    text = Stored(text, kMaxSymTextLen);
    const std::size_t n = text.size();
    SymLinkRec& link = SymLink(st, s);

    if (n == 0) {
        link.SymText_Len = 0;
        // Position -1 sends the next text to the end of SymText, as with an emptied column;
        // HeapText reads the zero length as "".
        link.SymText_Pos = -1;
        return 1;
    }
    if (FitsInPlace(st.SymText, link.SymText_Pos, link.SymText_Len, n)) {
        CopyInto(st.SymText, link.SymText_Pos, text);
        link.SymText_Len = static_cast<std::int16_t>(n);
        return 1;
    }
    UnlockSymText(app);
    const int grown = GetMoreSymTextMemory(app, static_cast<int>(n));
    LockSymText(app);
    if (grown == 0) return 0;
    const std::int32_t pos = st.symtextlen + 1;
    if (pos < 0 || static_cast<std::size_t>(pos) + n > st.SymText.size()) return 0;
    link.SymText_Pos = pos;
    link.SymText_Len = static_cast<std::int16_t>(n);
    st.symtextlen += static_cast<std::int32_t>(n);
    CopyInto(st.SymText, pos, text);
    return 1;
}

}  // namespace korvane
