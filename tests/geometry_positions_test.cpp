// Dates on the time scale: symbol positions with and without hourly detail, the task lines of
// a page, the current-date line, and the date under the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "geometry_fixture.h"
#include "timescale/date.h"
#include "timescale/getxy.h"
#include "timescale/grafcalc.h"

namespace korvane::geometry_test {
namespace {

// A ten-day chart on the start-up page: the schedule runs from 3181 to 9545 (6364 units).
class PositionsTest : public GeometryTest {
  protected:
    PositionsTest() {
        app.calendar.EndDate = D(1, 10, 2000);
        LayoutPage(app);
        IdentityMapping();
    }
};

TEST_F(PositionsTest, SymbolsStandMidDayAndAtTheEdgesOutsideTheSpan) {
    struct Case {
        DateRec date;
        int hour;
        int hourly;     // x with hourly detail
        int wholeDays;  // x without
    };
    for (Case c : std::vector<Case>{
             {D(12, 31, 1999), 12, 3181, 3181},  // before the start: the left edge
             {D(1, 1, 2000), 12, 3499, 3499},    // the start date: t = 0.5
             {D(1, 1, 2000), 0, 3181, 3499},     // hour 0 is the start of the day
             {D(1, 3, 2000), 0, 4453, 4772},     // hour 0 of day 3: t = 2
             {D(1, 3, 2000), 18, 4931, 4772},
             {D(1, 10, 2000), 23, 9518, 9226},  // the last day, one hour before its end
             {D(1, 11, 2000), 12, 9545, 9545},  // after the end: the right edge
             {D(1, 11, 2000), 23, 9545, 9545},  // ... whatever its hour
         }) {
        for (int hourly : {1, 0}) {
            app.calendar.Time_Breakdown = static_cast<std::int16_t>(hourly);
            DateRec date = c.date;
            const int expected = hourly ? c.hourly : c.wholeDays;
            EXPECT_EQ(SymbolLogicalX(app, date, c.hour), expected)
                << c.date.month << "/" << c.date.day << " h" << c.hour << " hourly " << hourly;
            EXPECT_EQ(app.geometry.TstXpos, expected - 3181);
        }
    }
}

TEST_F(PositionsTest, GetXPosMapsTheSymbolOfASlotToTheDevice) {
    const int early = AddSymbol(2, D(1, 1, 2000), 12);
    const int late = AddSymbol(2, D(1, 3, 2000), 0);
    EXPECT_EQ(GetXPos(app, 2, early), 3499);
    EXPECT_EQ(GetXPos(app, 2, late), 4453);

    SetMapping100(app.device, 11.0, 8.5);  // 96 pixels per inch
    EXPECT_EQ(GetXPos(app, 2, early), 369);

    EXPECT_EQ(GetXPos(app, 2, late + 1), -1);  // past the line's last symbol
    EXPECT_EQ(GetXPos(app, 2, -1), -1);
    EXPECT_EQ(GetXPos(app, 1, 0), -1);  // a line without symbols
    EXPECT_EQ(GetXPos(app, 99, 0), -1);
}

TEST_F(PositionsTest, ReCalcPlacesThePageLinesAndTheirSymbols) {
    MakeLines(14);
    app.format.Lines_Per_Page = 7;
    app.geometry.THRD_BOT = 2000;
    app.geometry.GRAPH_BOT = 9000;
    app.view.xChar = 8;
    app.view.yChar = 16;
    app.view.nHscrollPos = 2;
    app.view.nVscrollPos = 3;
    const int slot = AddSymbol(8, D(1, 3, 2000), 0);

    ReCalc(app, 7, 13);
    EXPECT_FLOAT_EQ(app.geometry.yinckeep, 1000.0f);
    for (int line = 7; line <= 13; ++line) {
        const LineRec& rec = app.stores.TaskData[static_cast<std::size_t>(line)];
        EXPECT_EQ(rec.line_mid, 2500 + (line - 7) * 1000) << line;
        EXPECT_EQ(rec.line_top, rec.line_mid - 48) << line;  // 3 rows of 16 pixels scrolled
    }
    EXPECT_EQ(app.stores.TaskData[6].line_mid, -1);  // not on the page: untouched
    const SymLinkRec& link = app.stores.SymData2[static_cast<std::size_t>(
        app.stores.SymPtr[8 * kSlotsPerLine + static_cast<std::size_t>(slot)])];
    EXPECT_EQ(link.Dev_X, 4453);
    EXPECT_EQ(link.Win_X, 4453 - 16);

    app.device.hdctyp = kOutPrinter;  // no scrolling on other devices
    ReCalc(app, 7, 13);
    EXPECT_EQ(app.stores.TaskData[7].line_top, app.stores.TaskData[7].line_mid);
    EXPECT_EQ(link.Win_X, link.Dev_X);
}

TEST_F(PositionsTest, LineHeightAllowsForTheDeviceScaleAndFewLines) {
    app.geometry.THRD_BOT = 2000;
    app.geometry.GRAPH_BOT = 9000;
    app.device.scaley = 2.0;
    ReCalc(app, 0, 6);
    EXPECT_NEAR(app.geometry.yinckeep, 6400.0 / 7, 1e-3);
    EXPECT_EQ(app.stores.TaskData[0].line_mid, 2457);
    EXPECT_EQ(app.stores.TaskData[1].line_mid, 3371);

    app.format.Lines_Per_Page = 0;
    EXPECT_EQ(TaskLineHeight(app), 100.0);
}

TEST_F(PositionsTest, ReCalcKeepsToTheLinesTheChartHas) {
    app.stores.TaskData[3].last_sym = 299;  // slots of symbol numbers that do not exist
    app.stores.SymPtr[3 * kSlotsPerLine] = 12345;
    ReCalc(app, -5, 50);  // cut to lines 0-6; the stray slots are skipped
    // Line height (9411 - 2000) / 7 = 1058.7: the centres of the first and the last line.
    EXPECT_EQ(app.stores.TaskData[0].line_mid, 2529);
    EXPECT_EQ(app.stores.TaskData[6].line_mid, 8881);
}

TEST_F(PositionsTest, CurrentDateLineStandsAtTheEndOfTheCurrentDay) {
    struct Case {
        DateRec curDate;
        int x;
    };
    for (Case c : std::vector<Case>{
             {D(1, 1, 2000), 3181},    // the start date: the left edge
             {D(1, 2, 2000), 4453},    // day number 2: the end of the second day
             {D(12, 25, 1999), 3181},  // before the start
             {D(1, 10, 2000), 9545},   // the last day
         }) {
        app.calendar.CurDate = c.curDate;
        EXPECT_EQ(CurrentDatePosition(app), 1);
        EXPECT_EQ(app.geometry.Cum_CurdPos, c.x) << c.curDate.month << "/" << c.curDate.day;
    }
}

TEST_F(PositionsTest, CurrentDateOfALongSpanDoesNotOverflow) {
    // About 730000 days: n * 6364 is far beyond 32 bits.
    app.calendar.StartDate = D(1, 1, 1000);
    app.calendar.EndDate = D(12, 31, 2999);
    LayoutPage(app);
    app.calendar.CurDate = D(7, 1, 2999);
    CurrentDatePosition(app);
    EXPECT_GT(app.geometry.Cum_CurdPos, 9530);
    EXPECT_LT(app.geometry.Cum_CurdPos, 9545);
}

TEST_F(PositionsTest, CurrentDateWithoutASpanStandsAtTheLeftEdge) {
    app.calendar.Cum_End = 0;
    app.calendar.CurDate = D(1, 5, 2000);
    EXPECT_EQ(CurrentDatePosition(app), 0);
    EXPECT_EQ(app.geometry.Cum_CurdPos, 3181);
}

TEST_F(PositionsTest, PointerGivesDateAndHourAcrossTheSchedule) {
    WorkDate w = PointerToDate(app, 3499);  // 318 units in: 11.99 hours
    EXPECT_EQ(w.month, 1);
    EXPECT_EQ(w.day, 1);
    EXPECT_EQ(w.year, 2000);
    EXPECT_EQ(w.hour, 11);

    app.view.xChar = 8;
    app.view.nHscrollPos = 10;  // the same page point, scrolled 80 pixels
    w = PointerToDate(app, 3499 - 80);
    EXPECT_EQ(w.day, 1);
    EXPECT_EQ(w.hour, 11);

    app.calendar.Time_Breakdown = 0;
    w = PointerToDate(app, 3499 - 80);
    EXPECT_EQ(w.hour, 12);

    w = PointerToDate(app, 100);  // left of the schedule: the start date
    EXPECT_EQ(w.day, 1);
    EXPECT_EQ(w.month, 1);
    EXPECT_EQ(w.hour, 12);
}

TEST_F(PositionsTest, PointerOverANineThousandDaySpanNeedsNoMoreThanItsDate) {
    app.calendar.EndDate = D(12, 31, 2040);
    app.calendar.Cum_End = 9000;
    app.geometry.GRAPH_LEFT = 0;
    app.geometry.GRAPH_RT = 10000;
    // 9999 * 9000 * 24 passes 32 bits: 215978 hours = day offset 8999, hour 2.
    WorkDate w = PointerToDate(app, 9999);
    EXPECT_EQ(w.year, 2024);
    EXPECT_EQ(w.month, 8);
    EXPECT_EQ(w.day, 21);
    EXPECT_EQ(w.hour, 2);

    w = PointerToDate(app, 5000);  // 108000 hours: day offset 4500
    EXPECT_EQ(w.year, 2012);
    EXPECT_EQ(w.month, 4);
    EXPECT_EQ(w.day, 27);
    EXPECT_EQ(w.hour, 0);
}

}  // namespace
}  // namespace korvane::geometry_test
