/*
 * Keeps the queue in an array whose oldest entry is at index 0; nFIFOPtr is the index of the
 * newest entry, or kFifoEmpty.
 */
#include "shell/fifo.h"

namespace korvane {

void FIFOInit(AppState& app) {
    app.stores.nFIFOStack.fill(0);
    app.stores.nFIFOPtr = kFifoEmpty;
}

int FIFOPush(AppState& app, int line) {
    ChartStores& st = app.stores;
    const int next = st.nFIFOPtr == kFifoEmpty ? 0 : st.nFIFOPtr + 1;
    if (next < 0 || next >= kFifoSize) return 0;
    st.nFIFOPtr = next;
    st.nFIFOStack[static_cast<std::size_t>(next)] = static_cast<std::int16_t>(line);
    return 1;
}

int FIFOPop(AppState& app) {
    ChartStores& st = app.stores;
    if (st.nFIFOPtr == kFifoEmpty || st.nFIFOPtr < 0) return kFifoEmpty;
    // A pointer past the end can only come from outside the queue; trust only the entries.
    const int last = st.nFIFOPtr < kFifoSize ? st.nFIFOPtr : kFifoSize - 1;
    const int taken = st.nFIFOStack[0];
    // Moves the rest down one place. After pushing 4 and 7, a pop returns 4, leaves 7 at index 0
    // and sets the pointer from 1 to 0.
    for (int i = 0; i < last; ++i) {
        st.nFIFOStack[static_cast<std::size_t>(i)] = st.nFIFOStack[static_cast<std::size_t>(i) + 1];
    }
    st.nFIFOStack[static_cast<std::size_t>(last)] = 0;
    st.nFIFOPtr = last - 1 < 0 ? kFifoEmpty : last - 1;
    return taken;
}

}  // namespace korvane
