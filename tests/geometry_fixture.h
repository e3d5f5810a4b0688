#pragma once
// Shared set-up of the geometry tests: a program state over the test platform, a chart of a
// given number of empty lines, symbols placed straight into the stores, and a device whose
// logical and device units are the same (so positions read as page units).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_records.h"
#include "timescale/grafcalc.h"

namespace korvane::geometry_test {

inline DateRec D(int month, int day, int year) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

// Text heights of a test: every height is set by the test, in device units.
struct FakeHeights : TextHeightSource {
    std::array<int, 4> title{};  // index 1-3
    int pageNumber = 0;
    int curDate = 0;
    std::array<int, 4> heading{};  // level 0-3
    std::array<int, 4> column{};   // index 1-3
    int titleHeight(int line) override { return title.at(static_cast<std::size_t>(line)); }
    int pageNumberHeight() override { return pageNumber; }
    int curDateHeight() override { return curDate; }
    int headingHeight(int level) override { return heading.at(static_cast<std::size_t>(level)); }
    int columnHeadingHeight(int col) override { return column.at(static_cast<std::size_t>(col)); }
};

class GeometryTest : public ::testing::Test {
  protected:
    GeometryTest() {
        app.calendar.StartDate = D(1, 1, 2000);
        app.calendar.EndDate = D(12, 31, 2000);
        MakeLines(7);
    }

    // A chart of `count` empty lines (Num_Lines = count - 1) and no symbols.
    void MakeLines(int count) {
        ChartStores& st = app.stores;
        st.TaskData.assign(static_cast<std::size_t>(count), LineRec{});
        st.SymPtr.assign(static_cast<std::size_t>(count) * kSlotsPerLine, 0);
        st.SymData.clear();
        st.SymData2.clear();
        st.Num_Lines = static_cast<std::int16_t>(count - 1);
        st.Memory_Lines = static_cast<std::int16_t>(count - 1);
    }

    // Appends a symbol at the end of the line's slots; returns its slot.
    int AddSymbol(int line, DateRec date, int hour) {
        ChartStores& st = app.stores;
        SymRec sym;
        sym.Sym_Date = date;
        sym.Sym_Hour = static_cast<std::int16_t>(hour);
        st.SymData.push_back(sym);
        st.SymData2.push_back(SymLinkRec{});
        LineRec& rec = st.TaskData[static_cast<std::size_t>(line)];
        const int slot = rec.last_sym + 1;
        st.SymPtr[static_cast<std::size_t>(line) * kSlotsPerLine + static_cast<std::size_t>(slot)] =
            static_cast<std::int32_t>(st.SymData.size() - 1);
        rec.last_sym = static_cast<std::int16_t>(slot);
        return slot;
    }

    // One device unit per logical unit, no line-height allowance.
    void IdentityMapping() {
        OutputDevice& dev = app.device;
        dev.factimx = dev.facdivx = dev.factimy = dev.facdivy = 1;
        dev.scalex = dev.scaley = 0.0;
    }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

}  // namespace korvane::geometry_test
