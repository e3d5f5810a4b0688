// Shifting every symbol date of a chart, and a line's current-date offset set through its
// dialog as the drawing then sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/plotconn.h"
#include "drawing/plotsym.h"
#include "platform/testing/test_dialogs.h"
#include "symbols_fixture.h"
#include "timescale/date.h"
#include "timescale/grafcalc.h"
#include "timescale/offset.h"
#include "timescale/shift.h"

namespace korvane::symbols_test {
namespace {

// The casts are needed because brace initialisation refuses to narrow an int to a 16-bit member.
// The last member starts at 0, so a date built here carries no worked-out day number of its own.
DateRec Date(int month, int day, int year) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

// The cached day number is left out on purpose of the comparison: two dates with the same month,
// day and year give the same text, and ExpectDayNumbersAgree checks the cached number separately.
std::string Text(const DateRec& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

class ShiftTest : public ChartDrawingTest {
  protected:
    // Passing 0 for monthDays selects the ordinary calendar and leaves Month_Days as it was; any
    // other value switches bGeneric on and becomes the length of every month. Cum_End is not
    // touched here, so a test that reads it relies on the shift to bring it up to date.
    void Span(DateRec start, DateRec end, int monthDays = 0) {
        Calendar& cal = app.calendar;
        cal.StartDate = start;
        cal.EndDate = end;
        cal.bGeneric = monthDays != 0 ? 1 : 0;
        if (monthDays != 0) cal.Month_Days = static_cast<std::int16_t>(monthDays);
    }
    // Every symbol's date, hour and day number, in line and slot order.
    struct Dated {
        std::string date;
        int hour;
        // Worked out afresh by CalcCum in Symbols, not read from the symbol's cached number.
        int cum;
        friend bool operator==(const Dated&, const Dated&) = default;
    };
    // Num_Lines and last_sym are last indexes, not counts, hence the <= in both loops. A value of
    // -1 means none, and the loop body then never runs.
    std::vector<Dated> Symbols() {
        std::vector<Dated> out;
        for (int line = 0; line <= app.stores.Num_Lines; ++line) {
            const LineRec& rec = Line(app.stores, line);
            for (int slot = 0; slot <= rec.last_sym; ++slot) {
                const SymRec& s = SymIn(line, slot);
                // The calculation gets a copy so that taking a snapshot cannot alter the symbol's
                // own date record.
                DateRec copy = s.Sym_Date;
                out.push_back(
                    {Text(s.Sym_Date), s.Sym_Hour, static_cast<int>(CalcCum(app.calendar, copy))});
            }
        }
        return out;
    }
    // Every symbol's cached day number agrees with its date.
    void ExpectDayNumbersAgree() {
        for (int line = 0; line <= app.stores.Num_Lines; ++line) {
            const LineRec& rec = Line(app.stores, line);
            for (int slot = 0; slot <= rec.last_sym; ++slot) {
                // Recalculating on a copy keeps a stale cached number stale, so the comparison
                // below cannot pass merely because the check refreshed it.
                DateRec copy = SymIn(line, slot).Sym_Date;
                EXPECT_EQ(SymIn(line, slot).Sym_Date.cum, CalcCum(app.calendar, copy))
                    << Text(copy);
            }
        }
    }
};

struct ShiftCase {
    DateRec start, end, symbol;
    // A count without direction; backward decides which way the symbols go.
    int days;
    bool backward;
    int monthDays;  // 0: the ordinary calendar
    DateRec wantSymbol, wantStart, wantEnd;
};

class ShiftCaseTest : public ShiftTest, public ::testing::WithParamInterface<ShiftCase> {};

// The symbol is the only one the test adds, so its new date alone decides whether the span has to
// grow. The hour of 7 must come through unchanged, since a shift works in whole days.
TEST_P(ShiftCaseTest, SymbolMovesAndTheSpanTakesItIn) {
    const ShiftCase c = GetParam();
    Span(c.start, c.end, c.monthDays);
    const int slot = AddSymbol(4, c.symbol, 0, 7);
    // The result is 1 for a shift of 0 days too, as the last case shows; 0 is kept for shifts that
    // are refused.
    EXPECT_EQ(ShiftAllDates(app, c.days, c.backward), 1);
    EXPECT_EQ(Text(SymIn(4, slot).Sym_Date), Text(c.wantSymbol));
    EXPECT_EQ(SymIn(4, slot).Sym_Hour, 7);
    EXPECT_EQ(Text(app.calendar.StartDate), Text(c.wantStart));
    EXPECT_EQ(Text(app.calendar.EndDate), Text(c.wantEnd));
    // Moving the end date is not enough: Cum_End has to be recalculated with it, or the span's
    // date and its day number would disagree.
    DateRec end = app.calendar.EndDate;
    EXPECT_EQ(app.calendar.Cum_End, CalcCum(app.calendar, end));
    ExpectDayNumbersAgree();
}

// Worked through: 12/25/1995 plus 10 uses 6 days to reach the 31st and 4 more to reach 1/4/1996.
// With 20-day months a year has 240 days, so 12/15/1995 plus 365 is 12/15/1996 plus 125: 5 days to
// the 20th, then six whole months, giving 6/20/1997. That is also the last day of its month, so
// the end lands on the same date.
INSTANTIATE_TEST_SUITE_P(
    Shifts, ShiftCaseTest,
    ::testing::Values(
        // Over the year end: the end moves to the end of the new date's month.
        ShiftCase{Date(1, 1, 1995), Date(12, 31, 1995), Date(12, 25, 1995), 10, false, 0,
                  Date(1, 4, 1996), Date(1, 1, 1995), Date(1, 31, 1996)},
        // Before the start: the start moves to the first of the new date's month.
        ShiftCase{Date(1, 1, 1995), Date(12, 31, 1995), Date(1, 5, 1995), 10, true, 0,
                  Date(12, 26, 1994), Date(12, 1, 1994), Date(12, 31, 1995)},
        // Over a leap day, both ways.
        ShiftCase{Date(1, 1, 1996), Date(12, 31, 1996), Date(2, 25, 1996), 10, false, 0,
                  Date(3, 6, 1996), Date(1, 1, 1996), Date(12, 31, 1996)},
        ShiftCase{Date(1, 1, 1996), Date(12, 31, 1996), Date(3, 5, 1996), 5, true, 0,
                  Date(2, 29, 1996), Date(1, 1, 1996), Date(12, 31, 1996)},
        // Months of 20 days.
        ShiftCase{Date(1, 1, 1995), Date(12, 20, 1995), Date(1, 15, 1995), 10, false, 20,
                  Date(2, 5, 1995), Date(1, 1, 1995), Date(12, 20, 1995)},
        ShiftCase{Date(1, 1, 1995), Date(12, 20, 1995), Date(1, 3, 1995), 5, true, 20,
                  Date(12, 18, 1994), Date(12, 1, 1994), Date(12, 20, 1995)},
        ShiftCase{Date(1, 1, 1995), Date(12, 20, 1995), Date(12, 15, 1995), 365, false, 20,
                  Date(6, 20, 1997), Date(1, 1, 1995), Date(6, 20, 1997)},
        // A symbol already before the start is still moved by the days asked.
        ShiftCase{Date(6, 1, 1995), Date(12, 31, 1995), Date(3, 10, 1993), 20, false, 0,
                  Date(3, 30, 1993), Date(3, 1, 1993), Date(12, 31, 1995)},
        ShiftCase{Date(1, 1, 1995), Date(12, 31, 1995), Date(5, 5, 1995), 0, false, 0,
                  Date(5, 5, 1995), Date(1, 1, 1995), Date(12, 31, 1995)}));

struct RoundTrip {
    int monthDays;
    int days;
};

class ShiftRoundTripTest : public ShiftTest, public ::testing::WithParamInterface<RoundTrip> {};

// The comparison covers date, hour and recalculated day number for each symbol, so a shift that
// loses a day at a month or year border in one direction only is caught.
TEST_P(ShiftRoundTripTest, ForwardThenBackGivesBackEverySymbol) {
    const RoundTrip c = GetParam();
    Span(Date(1, 1, 1995), Date(12, 20, 1996), c.monthDays);
    // The last day of December in the calendar under test, for example 31 in the ordinary one and
    // 20 with 20-day months, so that one symbol sits right at a year border.
    const int last = c.monthDays != 0 ? c.monthDays : 31;
    AddSymbol(0, Date(1, 1, 1995), 0, 0);
    AddSymbol(0, Date(2, 20, 1995), 1, 13);
    AddSymbol(1, Date(12, last, 1995), 2, 23);
    AddSymbol(3, Date(2, 20, 1996), 3, 5);
    AddSymbol(13, Date(12, 20, 1996), 4, 12);
    const std::vector<Dated> before = Symbols();

    // A refused forward shift would make the way back meaningless, so the test stops here on
    // failure.
    ASSERT_EQ(ShiftAllDates(app, c.days, false), 1);
    ExpectDayNumbersAgree();
    ASSERT_EQ(ShiftAllDates(app, c.days, true), 1);
    ExpectDayNumbersAgree();
    EXPECT_EQ(Symbols(), before);
    // Only the start is compared. The symbol on 12/20/1996 sits on the last day of the span, so
    // the forward shift already pushes the end out.
    EXPECT_EQ(Text(app.calendar.StartDate), "1/1/1995");
}

// 365 is the longest shift accepted. In the ordinary calendar 10 days take 2/20/1996 over the leap
// day to 3/1/1996, and 59 days take 1/1/1995 to 3/1/1995.
INSTANTIATE_TEST_SUITE_P(Calendars, ShiftRoundTripTest,
                         ::testing::Values(RoundTrip{0, 1}, RoundTrip{0, 10}, RoundTrip{0, 59},
                                           RoundTrip{0, 365}, RoundTrip{20, 7},
                                           RoundTrip{28, 300}));

TEST_F(ShiftTest, LongShiftsAndChartsWithoutLinesChangeNothing) {
    Span(Date(1, 1, 1995), Date(12, 31, 1995));
    const int slot = AddSymbol(2, Date(6, 1, 1995), 0);
    // One day over the limit: the call answers 0, shows a single message and leaves the dates
    // alone.
    EXPECT_EQ(ShiftAllDates(app, 366, false), 0);
    ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(tp.messageBoxes.shown[0].text, "Max of 365 days for each shift");
    EXPECT_EQ(Text(SymIn(2, slot).Sym_Date), "6/1/1995");
    // As a last index, -1 stands for a chart without lines. The symbol is still in its store,
    // which lets the test read it back and see that it was not moved.
    app.stores.Num_Lines = -1;
    EXPECT_EQ(ShiftAllDates(app, 5, false), 0);
    EXPECT_EQ(Text(SymIn(2, slot).Sym_Date), "6/1/1995");
}

TEST_F(ShiftTest, OffsetSetInItsDialogMovesTheLinesCurrentDate) {
    app.format.bSymDateSens = 1;
    HideLabels();
    // 20 January lies between the chart's current date, the 16th, and the line's date after the
    // offset, the 21st, so the offset alone changes how it is drawn.
    const int late = AddSymbol(3, Jan(20), 1);
    Relayout();
    const Brush fill = ColorBrush(app.format.Tool_Sym_FillColor[1]);
    const Brush hollow = *app.objects.hBackgroundBrushG;
    // The recorder is emptied first, so the front primitive belongs to this drawing and not to an
    // earlier one.
    auto plot = [&] {
        rc.clear();
        PlotSym(app, 3, late, kPlotSymNormal);
        return Prims(rc).front().brush;
    };
    ASSERT_EQ(plot(), hollow);  // after the current date, 16 January

    // Five days ahead of schedule: the line's current date is the 21st.
    app.view.Select_LineNo = 3;
    tp.dialogs->expect("OFFSET").type(1105, "5").click(1107).click(1);
    ASSERT_EQ(RunOffsetDialog(app), 1);
    EXPECT_EQ(plot(), fill);
    // 16 plus 5 gives day 21, and the position is the end of that day.
    EXPECT_EQ(LineCurrentDatePos(app, 3), DayEndLogicalX(app, 16 + 5));

    // Cleared again: the chart's current date counts.
    tp.dialogs->expect("OFFSET").type(1105, "").click(1);
    RunOffsetDialog(app);
    EXPECT_EQ(plot(), hollow);
    // Without an offset the line falls back to the chart-wide position.
    EXPECT_EQ(LineCurrentDatePos(app, 3), app.geometry.Cum_CurdPos);
}

}  // namespace
}  // namespace korvane::symbols_test
