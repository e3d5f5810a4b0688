#pragma once
// A fresh chart as the program starts one: minimum stores, every line record cleared, the
// counters at their empty values, the line group locked, message boxes logged.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"

namespace korvane::testing {

class FreshChart : public ::testing::Test {
  protected:
    FreshChart() {
        app.view.bNewSession = 0;
        StartChart();
    }

    void StartChart() {
        ChartStores& st = app.stores;
        ASSERT_EQ(AllocMinMemory(app), 1);
        st.LastSym = -1;
        st.desclen = -1;
        st.symtextlen = -1;
        st.nWindows = -1;
        st.Num_Lines = static_cast<std::int16_t>(LinesPerPage(app) - 1);
        LockTaskData(app);
        for (int line = 0; line <= st.Memory_Lines; ++line) clrentry(app, line);
    }

    // Appends a new symbol to the line as the editing code does; returns its number.
    std::int32_t AddSymbol(int line) {
        ChartStores& st = app.stores;
        EXPECT_EQ(GetMoreSymMemory(app), 1);
        LockTaskData(app);
        const std::int32_t s = ++st.LastSym;
        LineRec& rec = Line(st, line);
        ++rec.last_sym;
        SymbolSlot(st, line, rec.last_sym) = s;
        return s;
    }

    const std::vector<platform::MessageBoxRequest>& Shown() const { return tp.messageBoxes.shown; }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

}  // namespace korvane::testing
