/*
 * Allocates, grows and frees the vectors that hold a chart, its fonts and the cut buffer, and
 * keeps the byte counts that go with them. The work goes through small templates that turn a
 * failed allocation into false and draw on a simulated allocation budget. Lines sit in TaskData
 * with their slots in SymPtr, symbols in SymData and SymData2; when such a pair grows together,
 * room is reserved in both before either is resized. Growth can move the records, so pointers into
 * a store must be fetched again afterwards, and several growth functions unlock their store first.
 */
#include "shell/memory.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "shell/records.h"

namespace korvane {

namespace {

constexpr int kCutSpareBytes = 20;
constexpr int kCutSpareSymbols = 3;
constexpr std::int64_t kMaxStoreBytes = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kNoSymbol = -1;  // a slot not in use names no symbol record

// One allocation from the simulated memory; false once it has run out.
bool TakeAllocation(ChartStores& st) {
    // A negative budget means no limit and is never counted down; 0 means used up. With 2 left,
    // two calls succeed and the third fails.
    if (st.nAllocationsLeft < 0) return true;
    if (st.nAllocationsLeft == 0) return false;
    --st.nAllocationsLeft;
    return true;
}

// Runs one allocating step; false when memory or the vector's size limit ran out. Always
// inlined: the stores grow once per record a chart file is read into.
template <class Step>
[[gnu::always_inline]] inline bool Allocates(Step&& step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// Resizes a store; on failure it is left exactly as it was.
template <class T>
bool ResizeStore(ChartStores& st, std::vector<T>& store, std::size_t count) {
    if (!TakeAllocation(st)) return false;
    // Must be read before the resize, after which the size equals count and a shrink could no
    // longer be told from a growth.
    const bool shrinking = count < store.size();
    return Allocates([&] {
        store.resize(count);
        if (shrinking) store.shrink_to_fit();
    });
}

// Makes room in a store without changing its content, so that two stores that grow
// together can both be prepared before either changes. Room is made in doubling steps, so
// growing one record at a time stays linear.
template <class T>
bool ReserveStore(ChartStores& st, std::vector<T>& store, std::size_t count) {
    // A store that is already large enough costs nothing from the simulated budget; past this
    // point one allocation is counted even if the spare capacity suffices.
    if (count <= store.size()) return true;
    if (!TakeAllocation(st)) return false;
    return Allocates([&] {
        // With capacity 7, a request for 8 records reserves 14, so the next six single-record
        // growths need no new block.
        if (count > store.capacity()) store.reserve(std::max(count, 2 * store.capacity()));
    });
}

// A fresh store of `count` unused records, replacing the old one.
template <class T>
bool AllocStore(ChartStores& st, std::vector<T>& store, std::size_t count, const T& fill = T{}) {
    if (!TakeAllocation(st)) return false;
    return Allocates([&] {
        // The new store is built completely before the swap, so a failed allocation leaves the old
        // content in place. Old and new exist side by side until the lambda ends, when the old one
        // is freed.
        std::vector<T> fresh(count, fill);
        store.swap(fresh);
    });
}

template <class T>
void ReleaseStore(std::vector<T>& store) {
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<T>().swap(store);
}

std::int32_t Bytes(std::size_t count, int recordBytes) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(count) * recordBytes);
}

// Counts with the fixed record sizes, not with sizeof of the records in memory. Call it after a
// change to the size of TaskData or SymPtr, or the counts go stale.
void SyncLineGroupBytes(ChartStores& st) {
    st.dwBytesTaskData = Bytes(st.TaskData.size(), kLineRecBytes);
    st.dwBytesSymPtr = Bytes(st.SymPtr.size(), kSlotBytes);
}

void SyncSymbolBytes(ChartStores& st) {
    st.dwBytesSymData = Bytes(st.SymData.size(), kSymRecBytes);
    st.dwBytesSymData2 = Bytes(st.SymData2.size(), kSymRecBytes);
}

// Line records 0 to lastIndex with their slots, both stores changed only when both can be.
bool GrowLineGroup(ChartStores& st, int lastIndex) {
    const std::size_t records = static_cast<std::size_t>(lastIndex) + 1;
    const std::size_t slots = records * kSlotsPerLine;
    // If the second reservation fails, the first has only gained spare capacity: sizes, content
    // and byte counts still agree. After both succeed, the resizes below need no new memory.
    if (!ReserveStore(st, st.TaskData, records) || !ReserveStore(st, st.SymPtr, slots)) {
        return false;
    }
    // Only ever grows: a store that already holds more than asked for, such as SymPtr after
    // TaskData was shrunk, keeps its size.
    if (st.TaskData.size() < records) st.TaskData.resize(records);
    if (st.SymPtr.size() < slots) st.SymPtr.resize(slots, kNoSymbol);
    SyncLineGroupBytes(st);
    return true;
}

// Grows a store of bytes by `extra`, up to `limit` bytes, and keeps its byte count.
template <class Byte>
bool GrowBytes(ChartStores& st, std::vector<Byte>& store, std::int32_t& bytes, std::int64_t extra,
               std::int64_t limit) {
    // Summed in 64 bits, so a large extra is caught by the limit instead of wrapping round. The
    // byte count is written only after the resize succeeded, so a refusal leaves store and count
    // in step.
    const std::int64_t size = static_cast<std::int64_t>(store.size()) + extra;
    if (extra < 0 || size > limit) return false;
    if (!ResizeStore(st, store, static_cast<std::size_t>(size))) return false;
    bytes = static_cast<std::int32_t>(size);
    return true;
}

// Grows a text heap by `extra` bytes, within the 32-bit byte counts.
bool GrowHeap(ChartStores& st, std::vector<char>& heap, std::int32_t& bytes, std::int64_t extra) {
    return GrowBytes(st, heap, bytes, extra, kMaxStoreBytes);
}

// The unlock comes before the limit check, so the font lists are left unlocked even when the
// growth is refused. Starting at 22 bytes with steps of 8, a list ends at 63694 bytes, as the next
// step would pass 63700.
bool GrowFontList(AppState& app, std::vector<std::uint8_t>& list, std::int32_t& bytes, int step) {
    UnlockFontData(app);
    return GrowBytes(app.stores, list, bytes, step, kMaxListBytes);
}

// Empty is -1 for three of these counters but 0 for Num_CutSymText.
void ResetCutCounters(ChartStores& st) {
    st.Num_CutLines = -1;
    st.Num_CutSymbols = -1;
    st.Num_CutSymText = 0;
    st.curcutlen = -1;
}

}  // namespace

// The lower bound of 2 also protects the callers that divide by the result to find page ends.
int LinesPerPage(const AppState& app) {
    return std::clamp<int>(app.format.Lines_Per_Page, 2, 99);
}

int AllocMinMemory(AppState& app) {
    ChartStores& st = app.stores;
    // Memory_Lines is the index of the last record, not a count. 40 lines per page give 39 and 40
    // records; 2 lines per page give the minimum 6 and 7 records. It is set before anything is
    // allocated and stays set on failure.
    st.Memory_Lines = static_cast<std::int16_t>(std::max(LinesPerPage(app) - 1, kMinMemoryLines));
    const std::size_t records = static_cast<std::size_t>(st.Memory_Lines) + 1;

    bool ok = AllocStore(st, st.Desc, kInitialDescBytes);
    if (ok) {
        st.dwBytesDesc = kInitialDescBytes;
        // The store takes as many whole records as fit, while the byte count keeps the full 182.
        ok = AllocStore(st, st.TextData, kInitialTextDataBytes / sizeof(TextRec));
    }
    if (ok) {
        st.dwBytesTextData = kInitialTextDataBytes;
        ok = AllocStore(st, st.SymText, kInitialSymTextBytes);
    }
    if (ok) {
        st.dwBytesSymText = kInitialSymTextBytes;
        ok = AllocStore(st, st.TaskData, records) &&
             AllocStore(st, st.SymPtr, records * kSlotsPerLine, kNoSymbol) &&
             AllocStore(st, st.SymData, kInitialSymRecords) &&
             AllocStore(st, st.SymData2, kInitialSymRecords);
    }
    // Taken from the actual sizes, so the counts are right even when the chain above stopped
    // halfway.
    SyncLineGroupBytes(st);
    SyncSymbolBytes(st);
    if (!ok) {
        ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
        return 0;
    }
    return 1;
}

int AllocCharMemory(AppState& app) {
    ChartStores& st = app.stores;
    if (!AllocStore(st, st.CharData, kInitialCharBytes)) return 0;
    st.dwBytesChar = kInitialCharBytes;
    return 1;
}

int AllocTempTextMemory(AppState& app) {
    return AllocStore(app.stores, app.stores.TempText, kTempTextBytes) ? 1 : 0;
}

// When the second list fails, the first stays allocated with its byte count set; FreeFontMemory
// releases both.
int AllocFontMemory(AppState& app) {
    ChartStores& st = app.stores;
    if (!AllocStore(st, st.ScrFontData, kInitialFontListBytes)) return 0;
    st.dwBytesScrFontData = kInitialFontListBytes;
    if (!AllocStore(st, st.PrtFontData, kInitialFontListBytes)) return 0;
    st.dwBytesPrtFontData = kInitialFontListBytes;
    return 1;
}

int GetMoreMemory(AppState& app) {
    ChartStores& st = app.stores;
    if (st.bTaskLocked) UnlockTaskData(app);
    // Checked before the addition, so the new index is at most 32766 and fits the 16-bit
    // Memory_Lines.
    if (st.Memory_Lines >= kMaxMemoryLineIndex) return 0;
    const int added = st.Memory_Lines + 1;
    if (!GrowLineGroup(st, added)) return 0;
    st.Memory_Lines = static_cast<std::int16_t>(added);
    LockTaskData(app);
    // The slot and record were just created; clrentry puts the new line in its cleared state, and
    // it needs the new Memory_Lines and the lock taken above to be in place only for this call.
    clrentry(app, added);
    UnlockTaskData(app);
    return 1;
}

void GetMemoryPage(AppState& app) {
    ChartStores& st = app.stores;
    const int perPage = LinesPerPage(app);
    // Num_Lines is a last index, so one is added to get the number of lines. With 40 per page,
    // Num_Lines 44 means 45 lines, rest 5 and 35 lines to add; Num_Lines 39 leaves rest 0 and adds
    // a full page.
    const int rest = (st.Num_Lines + 1) % perPage;
    const int count = rest != 0 ? perPage - rest : perPage;
    // Growth starts from Memory_Lines, so spare records beyond Num_Lines come on top of the count.
    // A failed growth is not noticed here; the lines below use whatever Memory_Lines was reached.
    for (int i = 0; i < count && st.Memory_Lines < kMaxLines - 1; ++i) GetMoreMemory(app);

    LockTaskData(app);
    for (int line = st.Num_Lines + 1; line <= st.Memory_Lines; ++line) clrentry(app, line);
    UnlockTaskData(app);
    // Padding never takes the chart past its last allowed line, nor shortens it.
    const int last = std::min<int>(st.Memory_Lines, kMaxLines - 1);
    st.Num_Lines = static_cast<std::int16_t>(std::max<int>(st.Num_Lines, last));
}

int ReAllocTaskMemory(AppState& app, int n) {
    ChartStores& st = app.stores;
    // A request for 10 with 40 lines per page and Num_Lines 55 becomes 55, that is 56 records. The
    // cap comes last, so n fits the 16-bit counter.
    n = std::max({n, LinesPerPage(app) - 1, static_cast<int>(st.Num_Lines)});
    n = std::min(n, kMaxMemoryLineIndex);
    const std::size_t records = static_cast<std::size_t>(n) + 1;

    bool ok = true;
    if (records < st.TaskData.size()) {
        ok = ResizeStore(st, st.TaskData, records);
    } else if (records > st.TaskData.size() || records * kSlotsPerLine > st.SymPtr.size()) {
        // Asked to hold more lines than it has: the new records come cleared, with slots.
        ok = GrowLineGroup(st, n);
        // A failed growth left both sizes alone, so n falls back to the last line that has both a
        // record and its slots; with empty stores that is -1.
        if (!ok)
            n = static_cast<int>(std::min(st.TaskData.size(), st.SymPtr.size() / kSlotsPerLine)) -
                1;
    }
    SyncLineGroupBytes(st);
    // Also set after a failed shrink: the store then simply holds more records than Memory_Lines
    // names.
    st.Memory_Lines = static_cast<std::int16_t>(n);
    if (!ok) {
        ShowMessage(app, kMsgPossibleDataLoss, kStopMessage);
        return 0;
    }
    return 1;
}

int GetMoreSymMemory(AppState& app) {
    ChartStores& st = app.stores;
    if (st.bTaskLocked) UnlockTaskData(app);
    // One more than the larger of the two, so the stores have equal length afterwards even if they
    // differed before.
    const std::size_t records = std::max(st.SymData.size(), st.SymData2.size()) + 1;
    if (records > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return 0;
    if (!ReserveStore(st, st.SymData, records) || !ReserveStore(st, st.SymData2, records)) {
        return 0;
    }
    st.SymData.resize(records);
    st.SymData2.resize(records);
    SyncSymbolBytes(st);
    return 1;
}

// The sum is formed in 64 bits, so a large n cannot overflow. From the initial 64 bytes, n = 10
// gives 76; an n below -2 makes the growth negative and is refused.
int GetMoreDescMemory(AppState& app, int n) {
    ChartStores& st = app.stores;
    return GrowHeap(st, st.Desc, st.dwBytesDesc, static_cast<std::int64_t>(n) + 2) ? 1 : 0;
}

int GetMoreSymTextMemory(AppState& app, int n) {
    ChartStores& st = app.stores;
    return GrowHeap(st, st.SymText, st.dwBytesSymText, static_cast<std::int64_t>(n) + 2) ? 1 : 0;
}

int GetMoreTextMemory(AppState& app) {
    ChartStores& st = app.stores;
    UnlockTextData(app);
    // The step is added to the byte count, not to the store's size, so bytes too few for a whole
    // record are carried into the next step: 182, 359, 536 and so on up to 63548.
    const std::int32_t bytes = st.dwBytesTextData + kTextDataStep;
    if (bytes > kMaxListBytes) return 0;
    const std::size_t records = static_cast<std::size_t>(bytes) / sizeof(TextRec);
    // The larger of the two counts is used, so rounding down to whole records can never drop
    // existing ones.
    if (!ResizeStore(st, st.TextData, std::max(records, st.TextData.size()))) return 0;
    st.dwBytesTextData = bytes;
    return 1;
}

int GetMoreCharMemory(AppState& app, int n) {
    ChartStores& st = app.stores;
    // The limit applies to the text position, not to the size of the store: at LastTextPos 19990
    // an n of 8 passes and 9 is refused. This refusal shows no message and leaves the lock as it
    // was.
    if (n < 0 || static_cast<std::int64_t>(st.LastTextPos) + n >= kMaxCharData) return 0;
    UnlockCharData(app);
    if (!GrowHeap(st, st.CharData, st.dwBytesChar, static_cast<std::int64_t>(n) + 10)) {
        ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
        return 0;
    }
    return 1;
}

int GetMoreScrFontMemory(AppState& app) {
    ChartStores& st = app.stores;
    return GrowFontList(app, st.ScrFontData, st.dwBytesScrFontData, kScrFontStep) ? 1 : 0;
}

int GetMorePrtFontMemory(AppState& app) {
    ChartStores& st = app.stores;
    return GrowFontList(app, st.PrtFontData, st.dwBytesPrtFontData, kPrtFontStep) ? 1 : 0;
}

int InitCutMemory(AppState& app, int lines, int descBytes, int symbols, int textBytes) {
    ChartStores& st = app.stores;
    // Negative arguments count as 0, and the spare is added in 64 bits. A cut of 5 lines and 5
    // symbols gets 6 line records and 8 symbol records.
    const std::int64_t descSize = std::max(descBytes, 0) + std::int64_t{kCutSpareBytes};
    const std::int64_t textSize = std::max(textBytes, 0) + std::int64_t{kCutSpareBytes};
    const std::int64_t lineCount = std::max(lines, 0) + std::int64_t{1};
    const std::int64_t symCount = std::max(symbols, 0) + std::int64_t{kCutSpareSymbols};
    const bool fits = descSize <= kMaxStoreBytes && textSize <= kMaxStoreBytes &&
                      lineCount * static_cast<std::int64_t>(sizeof(CutLineRec)) <= kMaxStoreBytes &&
                      symCount * static_cast<std::int64_t>(sizeof(CutSymRec)) <= kMaxStoreBytes;

    const bool ok = fits && AllocStore(st, st.CutDesc, static_cast<std::size_t>(descSize)) &&
                    AllocStore(st, st.CutSymText, static_cast<std::size_t>(textSize)) &&
                    AllocStore(st, st.CutTaskData, static_cast<std::size_t>(lineCount)) &&
                    AllocStore(st, st.CutSymData, static_cast<std::size_t>(symCount));
    if (!ok) {
        // A failure partway would leave new stores beside old ones, so all four are dropped and
        // the counters emptied together. On success the counters are not touched; the caller fills
        // them.
        FreeCutMemory(app);
        ResetCutCounters(st);
        ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
        return 0;
    }
    st.dwBytesCutDesc = static_cast<std::int32_t>(descSize);
    st.dwBytesCutTaskData = Bytes(st.CutTaskData.size(), static_cast<int>(sizeof(CutLineRec)));
    st.dwBytesCutSymData = Bytes(st.CutSymData.size(), static_cast<int>(sizeof(CutSymRec)));
    return 1;
}

void FreeCutMemory(AppState& app) {
    ChartStores& st = app.stores;
    ReleaseStore(st.CutTaskData);
    ReleaseStore(st.CutSymData);
    ReleaseStore(st.CutDesc);
    ReleaseStore(st.CutSymText);
    st.dwBytesCutTaskData = 0;
    st.dwBytesCutSymData = 0;
    st.dwBytesCutDesc = 0;
}

void FreeMemory(AppState& app) {
    ChartStores& st = app.stores;
    ReleaseStore(st.Desc);
    ReleaseStore(st.SymData);
    ReleaseStore(st.SymData2);
    ReleaseStore(st.TaskData);
    ReleaseStore(st.SymPtr);
    ReleaseStore(st.SymText);
    ReleaseStore(st.TextData);
    st.dwBytesDesc = 0;
    st.dwBytesSymText = 0;
    st.dwBytesTextData = 0;
    // The stores are empty by now, so both calls set their byte counts to 0. Memory_Lines and
    // Num_Lines keep their old values.
    SyncLineGroupBytes(st);
    SyncSymbolBytes(st);
    FreeCutMemory(app);
    ResetCutCounters(st);
}

void FreeFontMemory(AppState& app) {
    ChartStores& st = app.stores;
    ReleaseStore(st.ScrFontData);
    ReleaseStore(st.PrtFontData);
    st.dwBytesScrFontData = 0;
    st.dwBytesPrtFontData = 0;
}

}  // namespace korvane
