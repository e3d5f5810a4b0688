/*
 * Sets Num_Lines to the last line in use, or pads it to the end of that line's page. The last used
 * line is searched backwards under the lock; padding then unlocks the line group and adds records
 * through GetMoreMemory.
 */
#include "shell/packline.h"

#include <algorithm>

#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

int LastUsedLine(const ChartStores& st) {
    // The search starts at the lowest of the three bounds, so it never reads past the store; an
    // empty store gives -1.
    int line = std::min<int>(st.Num_Lines, st.Memory_Lines);
    line = std::min(line, static_cast<int>(st.TaskData.size()) - 1);
    for (; line >= 0; --line) {
        const LineRec& rec = Line(st, line);
        if (!IsEmptyLine(rec)) return line;
    }
    return -1;
}

// The last line of the page that holds `used` (at least one page).
int PaddedLastLine(int used, int perPage) {
    int last = perPage - 1;
    if (used >= 0) {
        // With 40 lines per page, used 39 stays 39, while 44 gives (45 / 40 + 1) * 40 - 1 = 79.
        last = (used + 1) % perPage == 0 ? used : ((used + 1) / perPage + 1) * perPage - 1;
    }
    last = std::max(last, perPage - 1);
    // The last page may stay short rather than run past the 3000-line limit.
    if (last > kMaxLines - 1) last = std::max(used, kMaxLines - 1);
    return last;
}

}  // namespace

int PackLines(AppState& app, int flag) {
    ChartStores& st = app.stores;
    if (!st.bTaskLocked) LockTaskData(app);
    const int used = LastUsedLine(st);
    if (flag == 0) {
        st.Num_Lines = static_cast<std::int16_t>(used);
        return st.Num_Lines;
    }

    const int target = PaddedLastLine(used, LinesPerPage(app));
    UnlockTaskData(app);
    if (st.Memory_Lines < target) {
        // Num_Lines follows Memory_Lines from here on, so a failed growth leaves it at a line that
        // exists.
        st.Num_Lines = st.Memory_Lines;
        while (st.Memory_Lines < target) {
            if (GetMoreMemory(app) == 0) {
                ShowMessage(app, kMsgNoMemoryToPasteLines, kPlainMessage);
                break;
            }
            st.Num_Lines = st.Memory_Lines;
        }
    } else {
        st.Num_Lines = static_cast<std::int16_t>(target);
    }
    return st.Num_Lines;
}

}  // namespace korvane
