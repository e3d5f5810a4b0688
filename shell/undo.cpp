#include "shell/undo.h"

#include <utility>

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
        app.stores = std::move(step.chart.stores);
    }
    app.format = std::move(step.chart.format);
    app.calendar = step.chart.calendar;
    app.names = std::move(step.chart.names);
    h.currentId = step.id;
    app.stores.bNeedSave = h.currentId != h.savedId;
    if (formatChanged) app.files.bNeedSaveTemplate = true;
    return now;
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
    return !(snapshot.stores == app.stores);
}

void BeginUndoStep(AppState& app) {
    if (app.undo.depth++ == 0) app.undo.pending = TakeSnapshot(app);
}

void EndUndoStep(AppState& app) {
    UndoHistory& h = app.undo;
    if (h.depth > 0 && --h.depth > 0) return;
    if (h.pending && ChartDiffersFrom(app, *h.pending)) {
        DropRedo(h);
        h.bytes += h.pending->bytes;
        h.undo.push_back(UndoStep{std::move(*h.pending), h.currentId});
        h.currentId = h.nextId++;
        Bound(h);
    }
    EndAction(app);
}

void EndUndoStepWithoutStep(AppState& app) {
    UndoHistory& h = app.undo;
    if (h.depth > 0 && --h.depth > 0) return;
    EndAction(app);
}

void ClearUndoHistory(AppState& app) {
    UndoHistory& h = app.undo;
    h.depth = 0;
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

bool UndoLastStep(AppState& app) {
    UndoHistory& h = app.undo;
    if (h.undo.empty()) return false;
    UndoStep step = std::move(h.undo.back());
    h.undo.pop_back();
    h.bytes -= step.chart.bytes;
    UndoStep now = Exchange(app, std::move(step));
    h.bytes += now.chart.bytes;
    h.redo.push_back(std::move(now));
    return true;
}

bool RedoLastStep(AppState& app) {
    UndoHistory& h = app.undo;
    if (h.redo.empty()) return false;
    UndoStep step = std::move(h.redo.back());
    h.redo.pop_back();
    h.bytes -= step.chart.bytes;
    UndoStep now = Exchange(app, std::move(step));
    h.bytes += now.chart.bytes;
    h.undo.push_back(std::move(now));
    return true;
}

}  // namespace korvane
