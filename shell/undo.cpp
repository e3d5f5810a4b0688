#include "shell/undo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// The parts of the stores an undo leaves as they are: the cut buffer (what was cut stays
// ready to paste), the lock flags, the save flag and the memory simulation.
struct KeptStores {
    std::vector<char> TempText;
    std::vector<CutLineRec> CutTaskData;
    std::vector<CutSymRec> CutSymData;
    std::vector<char> CutDesc;
    std::vector<char> CutSymText;
    decltype(ChartStores::dwBytesCutTaskData) dwBytesCutTaskData = 0;
    decltype(ChartStores::dwBytesCutSymData) dwBytesCutSymData = 0;
    decltype(ChartStores::dwBytesCutDesc) dwBytesCutDesc = 0;
    decltype(ChartStores::Num_CutLines) Num_CutLines = -1;
    decltype(ChartStores::Num_CutSymbols) Num_CutSymbols = -1;
    decltype(ChartStores::Num_CutSymText) Num_CutSymText = 0;
    decltype(ChartStores::curcutlen) curcutlen = -1;
    bool bTaskLocked = false;
    bool bCutTaskLocked = false;
    bool bTextDataLocked = false;
    bool bCharLocked = false;
    bool bFontsLocked = false;
    bool bNeedSave = false;
    int nAllocationsLeft = -1;
};

// Exchanges the kept parts of `st` with `kept`; done twice it gives both back unchanged.
void SwapKept(ChartStores& st, KeptStores& kept) {
    using std::swap;
    swap(st.TempText, kept.TempText);
    swap(st.CutTaskData, kept.CutTaskData);
    swap(st.CutSymData, kept.CutSymData);
    swap(st.CutDesc, kept.CutDesc);
    swap(st.CutSymText, kept.CutSymText);
    swap(st.dwBytesCutTaskData, kept.dwBytesCutTaskData);
    swap(st.dwBytesCutSymData, kept.dwBytesCutSymData);
    swap(st.dwBytesCutDesc, kept.dwBytesCutDesc);
    swap(st.Num_CutLines, kept.Num_CutLines);
    swap(st.Num_CutSymbols, kept.Num_CutSymbols);
    swap(st.Num_CutSymText, kept.Num_CutSymText);
    swap(st.curcutlen, kept.curcutlen);
    swap(st.bTaskLocked, kept.bTaskLocked);
    swap(st.bCutTaskLocked, kept.bCutTaskLocked);
    swap(st.bTextDataLocked, kept.bTextDataLocked);
    swap(st.bCharLocked, kept.bCharLocked);
    swap(st.bFontsLocked, kept.bFontsLocked);
    swap(st.bNeedSave, kept.bNeedSave);
    swap(st.nAllocationsLeft, kept.nAllocationsLeft);
}

// The live stores with their kept parts at the values a snapshot holds, for the length of
// one scope.
class WithoutKept {
  public:
    explicit WithoutKept(ChartStores& st) : st_(st) { SwapKept(st_, kept_); }
    ~WithoutKept() { SwapKept(st_, kept_); }
    WithoutKept(const WithoutKept&) = delete;
    WithoutKept& operator=(const WithoutKept&) = delete;

  private:
    ChartStores& st_;
    KeptStores kept_;
};

// Where the last drawing pass placed each line and symbol for its own device (the screen, a
// printer, a metafile). Every pass writes them anew, so they are no part of the chart: a
// snapshot holds none (as a line the pass has not placed), and a print or an export changes
// nothing an undo would give back.
struct Places {
    std::vector<std::array<std::int16_t, 2>> lines;    // line_top, line_mid
    std::vector<std::array<std::int16_t, 2>> symbols;  // Win_X, Dev_X
};

// Takes the places out of the stores, leaving each as a line or symbol not placed.
Places TakePlaces(ChartStores& st) {
    Places places;
    places.lines.reserve(st.TaskData.size());
    for (LineRec& rec : st.TaskData) {
        places.lines.push_back({rec.line_top, rec.line_mid});
        rec.line_top = rec.line_mid = -1;
    }
    places.symbols.reserve(st.SymData2.size());
    for (SymLinkRec& link : st.SymData2) {
        places.symbols.push_back({link.Win_X, link.Dev_X});
        link.Win_X = link.Dev_X = -1;
    }
    return places;
}

// Puts places back into the records that have them (a line stands where the line of the
// same number stood; a symbol's place is right again after the next pass).
void PutPlaces(ChartStores& st, const Places& places) {
    const std::size_t lines = std::min(places.lines.size(), st.TaskData.size());
    for (std::size_t i = 0; i < lines; ++i) {
        st.TaskData[i].line_top = places.lines[i][0];
        st.TaskData[i].line_mid = places.lines[i][1];
    }
    const std::size_t symbols = std::min(places.symbols.size(), st.SymData2.size());
    for (std::size_t i = 0; i < symbols; ++i) {
        st.SymData2[i].Win_X = places.symbols[i][0];
        st.SymData2[i].Dev_X = places.symbols[i][1];
    }
}

// The live stores without their places for the length of one scope.
class WithoutPlaces {
  public:
    explicit WithoutPlaces(ChartStores& st) : st_(st), places_(TakePlaces(st)) {}
    ~WithoutPlaces() { PutPlaces(st_, places_); }
    WithoutPlaces(const WithoutPlaces&) = delete;
    WithoutPlaces& operator=(const WithoutPlaces&) = delete;

  private:
    ChartStores& st_;
    Places places_;
};

template <typename T>
std::size_t BytesOf(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

std::size_t BytesOf(const ChartStores& st) {
    return sizeof(ChartSnapshot) + BytesOf(st.TaskData) + BytesOf(st.SymPtr) + BytesOf(st.SymData) +
           BytesOf(st.SymData2) + BytesOf(st.Desc) + BytesOf(st.SymText) + BytesOf(st.TextData) +
           BytesOf(st.CharData) + BytesOf(st.ScrFontData) + BytesOf(st.PrtFontData);
}

void DropRedo(UndoHistory& h) {
    for (const UndoStep& step : h.redo) h.bytes -= step.chart.bytes;
    h.redo.clear();
}

// The oldest steps go while the history is over its bound; the newest always stays.
void Bound(UndoHistory& h) {
    while (h.undo.size() > 1 && (h.undo.size() > kMaxUndoSteps || h.bytes > kMaxUndoBytes)) {
        h.bytes -= h.undo.front().chart.bytes;
        h.undo.pop_front();
    }
}

// Puts `step` in place of the chart; the chart as it was is handed back as a step.
UndoStep Exchange(AppState& app, UndoStep step) {
    UndoHistory& h = app.undo;
    UndoStep now{TakeSnapshot(app), h.currentId};
    const bool formatChanged = step.chart.format != app.format ||
                               step.chart.calendar != app.calendar || step.chart.names != app.names;
    {
        WithoutKept keep(app.stores);
        const Places places = TakePlaces(app.stores);
        app.stores = std::move(step.chart.stores);
        PutPlaces(app.stores, places);
    }
    app.format = std::move(step.chart.format);
    app.calendar = step.chart.calendar;
    app.names = std::move(step.chart.names);
    h.currentId = step.id;
    app.stores.bNeedSave = h.currentId != h.savedId;
    if (formatChanged) app.files.bNeedSaveTemplate = true;
    return now;
}

// The chart as the action under way found it becomes an undo step when the chart has changed
// since; the redo steps go. False when nothing changed.
bool KeepPendingStep(AppState& app) {
    UndoHistory& h = app.undo;
    if (!h.pending || !ChartDiffersFrom(app, *h.pending)) return false;
    DropRedo(h);
    h.bytes += h.pending->bytes;
    h.undo.push_back(UndoStep{std::move(*h.pending), h.currentId});
    h.currentId = h.nextId++;
    Bound(h);
    return true;
}

// The action is over; a chart whose save flag is clear is the saved state from now on.
void EndAction(AppState& app) {
    app.undo.pending.reset();
    if (!app.stores.bNeedSave) app.undo.savedId = app.undo.currentId;
}

}  // namespace

ChartSnapshot TakeSnapshot(AppState& app) {
    ChartSnapshot snapshot;
    {
        WithoutKept keep(app.stores);
        WithoutPlaces places(app.stores);
        snapshot.stores = app.stores;
    }
    snapshot.format = app.format;
    snapshot.calendar = app.calendar;
    snapshot.names = app.names;
    snapshot.bytes = BytesOf(snapshot.stores);
    return snapshot;
}

bool ChartDiffersFrom(AppState& app, const ChartSnapshot& snapshot) {
    if (snapshot.format != app.format || snapshot.calendar != app.calendar ||
        snapshot.names != app.names)
        return true;
    WithoutKept keep(app.stores);
    WithoutPlaces places(app.stores);
    return !(snapshot.stores == app.stores);
}

void BeginUndoStep(AppState& app) {
    if (app.undo.depth++ == 0) app.undo.pending = TakeSnapshot(app);
}

void EndUndoStep(AppState& app) {
    UndoHistory& h = app.undo;
    if (h.depth > 0 && --h.depth > 0) return;
    KeepPendingStep(app);
    EndAction(app);
}

void EndUndoStepOnItsOwn(AppState& app) {
    UndoHistory& h = app.undo;
    if (h.depth <= 1) {
        EndUndoStep(app);
        return;
    }
    --h.depth;
    if (KeepPendingStep(app)) h.pending = TakeSnapshot(app);
}

void EndUndoStepWithoutStep(AppState& app) {
    UndoHistory& h = app.undo;
    if (h.depth > 0 && --h.depth > 0) return;
    EndAction(app);
}

void NoteNewTextBox(AppState& app) {
    app.undo.newTextBoxFrom = app.undo.currentId;
}

void JoinNewTextBoxStep(AppState& app, std::uint64_t typedFrom, bool boxGone) {
    UndoHistory& h = app.undo;
    const std::uint64_t from = std::exchange(h.newTextBoxFrom, 0);
    // The last step is the typing, the one before it the making of the box.
    const std::size_t n = h.undo.size();
    if (from == 0 || n < 2 || h.undo[n - 2].id != from || h.undo[n - 1].id != typedFrom) return;
    h.bytes -= h.undo.back().chart.bytes;
    h.undo.pop_back();
    // Making an empty box does not mark the chart changed: when the chart was saved, it was
    // saved as it is without the box.
    if (h.savedId == typedFrom) h.savedId = from;
    if (!boxGone) return;
    // The chart as it was before the box, down to the memory grown for it.
    UndoStep made = std::move(h.undo.back());
    h.undo.pop_back();
    h.bytes -= made.chart.bytes;
    Exchange(app, std::move(made));
    if (h.depth > 0) h.pending = TakeSnapshot(app);
}

void ClearUndoHistory(AppState& app) {
    UndoHistory& h = app.undo;
    h.depth = 0;
    h.newTextBoxFrom = 0;
    h.undo.clear();
    h.redo.clear();
    h.bytes = 0;
    h.pending.reset();
    h.currentId = h.nextId++;
    // A chart that comes changed (a recovered one) has no saved state in the history.
    h.savedId = app.stores.bNeedSave ? 0 : h.currentId;
}

bool CanUndo(const AppState& app) {
    return !app.undo.undo.empty();
}

bool CanRedo(const AppState& app) {
    return !app.undo.redo.empty();
}

namespace {

// Puts the chart back as the newest step of `from` had it, and keeps the state it replaced as
// the newest step of `to`: the one move behind both Undo and Redo.
template <typename From, typename To>
bool TakeStepBack(AppState& app, From& from, To& to) {
    if (from.empty()) return false;
    UndoHistory& h = app.undo;
    UndoStep step = std::move(from.back());
    from.pop_back();
    h.bytes -= step.chart.bytes;
    UndoStep now = Exchange(app, std::move(step));
    h.bytes += now.chart.bytes;
    to.push_back(std::move(now));
    return true;
}

}  // namespace

bool UndoLastStep(AppState& app) {
    return TakeStepBack(app, app.undo.undo, app.undo.redo);
}

bool RedoLastStep(AppState& app) {
    return TakeStepBack(app, app.undo.redo, app.undo.undo);
}

}  // namespace korvane
