#pragma once
// What the fuzz targets share: a program session as start-up leaves it, in a working
// directory of its own (so that a template name read from the input finds nothing), and a
// check of the rules every other part of the program relies on after a read.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_fields.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"

namespace korvane::fuzz {

// Moves into an empty directory once, before the first input. The fuzzer's corpus and
// artifact paths must therefore be given as absolute paths.
inline void EnterEmptyDirectory() {
    static const bool entered = [] {
        std::string dir = (std::filesystem::temp_directory_path() / "korvane-fuzz-XXXXXX").string();
        if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0) std::abort();
        return true;
    }();
    (void)entered;
}

struct Session {
    Session() {
        app.view.bNewSession = 0;
        initvars(app);
        app.env.KorvaPath = "/nonexistent-korvane-chart-directory";
        AllocCharMemory(app);
        AllocMinMemory(app);
        app.stores.Num_Lines = static_cast<std::int16_t>(LinesPerPage(app) - 1);
        LockTaskData(app);
        for (int line = 0; line <= app.stores.Memory_Lines; ++line) clrentry(app, line);
    }
    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "broken after read: %s\n", what);
    std::abort();
}

inline void CheckUsableChart(const AppState& app) {
    const ChartStores& st = app.stores;
    if (st.Num_Lines < 0 || st.Num_Lines > st.Memory_Lines || st.Num_Lines >= kMaxLines)
        Broken("line count");
    if (!ValidLine(st, st.Memory_Lines)) Broken("line store");
    if (st.nWindows >= static_cast<int>(st.TextData.size())) Broken("item count");
    for (int i = 0; i <= st.nWindows; ++i) {
        const TextRec& t = st.TextData[static_cast<std::size_t>(i)];
        if (t.Char_Len < 0 || t.Last_TextLine >= kMaxTextLines) Broken("item");
        if (t.Char_Len > 0 &&
            (t.Char_Pos < 0 || t.Char_Pos + t.Char_Len > static_cast<int>(st.CharData.size())))
            Broken("item text");
    }
    for (int line = 0; line <= st.Num_Lines; ++line) {
        const LineRec& rec = Line(st, line);
        if (rec.last_sym >= kSlotsPerLine) Broken("symbol count");
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const std::int32_t s = SymbolAt(st, line, slot);
            if (!ValidSymbol(st, s)) Broken("symbol number");
            const SymLinkRec& l = SymLink(st, s);
            if (l.Conn1_To < -1 || l.Conn1_To > rec.last_sym || l.Conn2_To < -1 ||
                l.Conn2_To > rec.last_sym)
                Broken("connector");
            for (auto [target, targetSlot] :
                 {std::pair{l.Link1_Line, l.Link1_Sym}, std::pair{l.Link2_Line, l.Link2_Sym}}) {
                if (target == -1) continue;
                if (target < 0 || target > st.Num_Lines || targetSlot < 0 ||
                    targetSlot > Line(st, target).last_sym)
                    Broken("task link");
            }
        }
    }
}

}  // namespace korvane::fuzz
