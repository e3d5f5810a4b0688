#pragma once
// Shared set-up of the date-heading tests: a program state over the test platform with the
// English names, a device whose logical and device units are the same, a schedule area of a
// chosen number of units per day, and a measuring context whose font makes every character
// half its height wide (a font of height 10: 5 units a character).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing/recording_context.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "timescale/date.h"
#include "timescale/grid.h"
#include "timescale/internat.h"

namespace korvane::headings_test {

inline DateRec D(int month, int day, int year) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

inline std::vector<int> Lefts(const GridRow& row) {
    std::vector<int> out;
    for (const HeadingCell& c : row.cells) out.push_back(c.left);
    return out;
}

inline std::vector<int> Rights(const GridRow& row) {
    std::vector<int> out;
    for (const HeadingCell& c : row.cells) out.push_back(c.right);
    return out;
}

inline std::vector<std::string> Labels(const GridRow& row) {
    std::vector<std::string> out;
    for (const HeadingCell& c : row.cells) out.push_back(c.label);
    return out;
}

class HeadingsTest : public ::testing::Test {
  protected:
    static constexpr int kLeft = 1000;  // GRAPH_LEFT

    HeadingsTest() {
        InitNameTables(app.names);
        OutputDevice& dev = app.device;
        dev.factimx = dev.facdivx = dev.factimy = dev.facdivy = 1;
        dev.scalex = dev.scaley = 1.0;
        app.calendar.WKEndday = 6;
        app.calendar.FYStartMon = 0;
        SetFontHeight(10);
        Span(D(1, 1, 1995), D(12, 31, 1995), 10);
    }

    // The chart from `start` to `end` with `unitsPerDay` logical units for each day of the
    // schedule area, which starts at kLeft.
    void Span(DateRec start, DateRec end, int unitsPerDay) {
        Calendar& cal = app.calendar;
        cal.StartDate = start;
        cal.EndDate = end;
        cal.Cum_End = std::max<std::int32_t>(1, CalcCum(cal, end));
        app.geometry.GRAPH_LEFT = kLeft;
        app.geometry.GRAPH_RT = static_cast<std::int16_t>(kLeft + unitsPerDay * cal.Cum_End);
    }

    void SetFontHeight(int height) { measure.selectFont(platform::Font{"Roman", height}); }

    GridRow Row(int unit, int format, int freq = 1, int startVal = 1) {
        GridRequest req;
        req.format = format;
        req.freq = freq;
        req.startVal = startVal;
        req.fyStartMon = app.calendar.FYStartMon;
        req.measure = &measure;
        return GenerateGridRow(app, unit, req);
    }

    GridRow GridLines(int unit, int format, int freq = 1) {
        GridRequest req;
        req.format = format;
        req.grid = true;
        req.freq = freq;
        req.fyStartMon = app.calendar.FYStartMon;
        return GenerateGridRow(app, unit, req);
    }

    std::vector<std::string> Messages() const { return tp.messageBoxes.texts(); }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};
    platform::testing::RecordingContext measure;
};

}  // namespace korvane::headings_test
