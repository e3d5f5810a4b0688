// The dialogs that change a chart's dates, driven headless end to end: Start, End, Fiscal Year
// Dates, Current Date Options, Task Line Current Date Offset and Shift all Dates, with their
// checks, messages, save flags and redraws, and the drawing that follows their choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pass_fixture.h"
#include "platform/testing/test_dialogs.h"
#include "resources/span_dialogs.h"
#include "timescale/date.h"
#include "timescale/offset.h"
#include "timescale/scrns.h"
#include "timescale/shift.h"
#include "timescale/stend.h"

namespace korvane::pass_test {
namespace {

using platform::testing::DialogScript;
using platform::testing::FillRectOp;

// The tests compare whole message lists with these strings, so a change in wording, punctuation or
// spacing, such as the two blanks after "Possible.", makes them fail.
constexpr const char* kBadRange = "Date Range is not Possible.  Please Revise.";
constexpr const char* kBadDays = "Number of days must be between 20 - 28";
constexpr const char* kNoWeekends = "Can not exclude weekends when using even length months";
constexpr const char* kTooLong = "Max of 365 days for each shift";

// Takes month, day, year in that order whatever date format the dialog uses. The casts are needed
// because brace initialisation refuses to narrow an int argument to a 16-bit field.
DateRec Date(int month, int day, int year) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

// The fourth field of DateRec takes no part, so a date the dialog filled in matches one from
// Date(), which leaves that field 0.
bool SameDay(const DateRec& a, const DateRec& b) {
    return a.month == b.month && a.day == b.day && a.year == b.year;
}

// Shared steps for driving one dialog: a test sets the state in app, queues a script with Expect,
// clears the flags where it checks them, and then calls the function that opens the dialog. The
// script plays inside that call, so results, messages and redraws can be read only afterwards.
class SpanDialogsTest : public PassTest {
  protected:
    // Returns the script by reference, so steps can be chained at once or added later, as the
    // offset test does for its optional click.
    DialogScript& Expect(const char* name) { return tp.dialogs->expect(name); }
    // Needs at least one dialog to have run, since back() on an empty container is undefined. With
    // several runs in one test it describes the latest.
    const platform::testing::TestDialogHost::Run& LastRun() const {
        return tp.dialogs->runs.back();
    }
    std::vector<std::string> Messages() const { return tp.messageBoxes.texts(); }
    // One invalidated entry is enough; which part of the window it covers is not looked at.
    bool Redrawn() const { return !tp.window.invalidated.empty(); }
    // Called after the set-up and just before the dialog runs, so that a flag, redraw or message
    // found later came from the dialog. Queued scripts and recorded runs stay.
    void ClearFlags() {
        app.stores.bNeedSave = false;
        app.files.bNeedSaveTemplate = false;
        tp.window.invalidated.clear();
        tp.messageBoxes.shown.clear();
    }
};

// ---- Start, End, Fiscal Year Dates ----

TEST_F(SpanDialogsTest, TemplatesCarryTheirCaptionsAndLimits) {
    EXPECT_EQ(StEndTemplate().name, "STENDBOX");
    EXPECT_EQ(StEndTemplate().caption, "Start, End, Fiscal Year Dates");
    EXPECT_EQ(StEndTemplate().find(1402)->limit, 10);
    EXPECT_EQ(StEndTemplate().find(2022)->limit, 2);
    EXPECT_EQ(StEndTemplate().find(2024)->text, "Months all same length");
    EXPECT_EQ(CurDateTemplate().caption, "Current Date Options");
    EXPECT_EQ(CurDateTemplate().find(2115)->text, "5");
    EXPECT_EQ(OffsetTemplate().caption, "Task Line Current Date Offset");
    EXPECT_EQ(OffsetTemplate().find(1107)->text, "Ahead of Schedule");
    EXPECT_EQ(ShiftTemplate().caption, "Shift all Dates");
    EXPECT_EQ(ShiftTemplate().find(1105)->limit, 3);
}

// Steps play in order, so the reads placed before the typing and selecting capture what the dialog
// showed on opening, and the checks on app.calendar cover what OK stored. Format 1 puts the day
// first: "31/12/95" is read as 31 December 1995.
TEST_F(SpanDialogsTest, ScheduleDetailsShowTheCalendarAndStoreItOnOk) {
    app.intl.DateFmt = 1;
    app.calendar.FYStartMon = 3;
    std::string start, end, order, days;
    std::vector<std::string> months, weekdays;
    // Starting at -1, a value no check expects, keeps a read that never happened from passing as
    // position 0 or as an unticked box.
    int fiscal = -1, week = -1, hourly = -1, equal = -1;
    Expect("STENDBOX")
        .readText(1402, &start)
        .readText(1403, &end)
        .readText(1410, &order)
        .readText(2022, &days)
        .readList(2012, &months)
        .readList(2013, &weekdays)
        .readSel(2012, &fiscal)
        .readSel(2013, &week)
        .readChecked(2021, &hourly)
        .readChecked(2024, &equal)
        .type(1402, "1/1/95")
        .type(1403, "31/12/95")
        .select(2012, 6)
        .select(2013, 1)
        .click(2019)
        .click(2021)
        .click(1);
    ClearFlags();
    EXPECT_EQ(RunStEndDialog(app), 1);
    EXPECT_EQ(start, "1/1/2026");
    EXPECT_EQ(end, "31/12/2026");
    EXPECT_EQ(order, "(DD/MM/YY)");
    EXPECT_EQ(days, "28");
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[11], "December");
    ASSERT_EQ(weekdays.size(), 7u);
    EXPECT_EQ(weekdays[1], "Monday");
    // The fiscal month is stored as its list position counted from 0: 3 shows as position 3, and
    // selecting position 6 stores 6.
    EXPECT_EQ(fiscal, 3);
    EXPECT_EQ(week, 0);  // a week start never set counts as Sunday
    EXPECT_EQ(std::make_pair(hourly, equal), std::make_pair(1, 0));

    const Calendar& cal = app.calendar;
    EXPECT_TRUE(SameDay(cal.StartDate, Date(1, 1, 1995)));
    EXPECT_TRUE(SameDay(cal.EndDate, Date(12, 31, 1995)));
    // The count includes both ends: 1 January to 31 December 1995 gives 365, not 364.
    EXPECT_EQ(cal.Cum_End, 365);
    EXPECT_EQ(cal.FYStartMon, 6);
    // The two week fields count differently. The start counts from Sunday as 1, so Monday, at list
    // position 1, is stored as 2; the end counts from Sunday as 0, so the Sunday before that
    // Monday is 0.
    EXPECT_EQ(cal.WeekStartDay, 2);
    EXPECT_EQ(cal.WKEndday, 0);
    // The box was ticked on opening, so the one click unticks it and stores 0.
    EXPECT_EQ(cal.Time_Breakdown, 0);
    EXPECT_EQ(app.format.Add_1_Year, 1);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(Redrawn());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(LastRun().problems.empty());
}

// For a refused entry the wanted values are what the calendar holds while the dialog is still
// open, which need not be what it held before.
struct RangeCase {
    const char* start;
    const char* end;
    const char* days;
    const char* message;  // nullptr: accepted
    DateRec wantStart;
    DateRec wantEnd;
    int wantCumEnd;
    int wantMonthDays;
};

class StEndRangeTest : public SpanDialogsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(StEndRangeTest, DatesAndMonthLengthAreChecked) {
    const RangeCase c = GetParam();
    // 24 differs from the 28 an empty field yields, so the result tells a length that was stored
    // from one that was left alone.
    app.calendar.Month_Days = 24;
    Expect("STENDBOX").type(1402, c.start).type(1403, c.end).type(2022, c.days).click(1);
    ClearFlags();
    RunStEndDialog(app);
    const Calendar& cal = app.calendar;
    if (c.message == nullptr) {
        EXPECT_TRUE(LastRun().closedByScript);
        EXPECT_TRUE(Messages().empty());
    } else {
        EXPECT_FALSE(LastRun().closedByScript);  // the dialog stayed open
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_FALSE(app.files.bNeedSaveTemplate);
    }
    // Set even when OK is refused, unlike the template flag, which stays clear in that case.
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(SameDay(cal.StartDate, c.wantStart));
    EXPECT_TRUE(SameDay(cal.EndDate, c.wantEnd));
    EXPECT_EQ(cal.Cum_End, c.wantCumEnd);
    EXPECT_EQ(cal.Month_Days, c.wantMonthDays);
}

// The rows show the order of the checks. A bad range leaves the 2026 dates and the length of 24
// alone. A bad length is found only after the dates are stored, so those rows expect the 1995
// dates but still 24. 19 and 29 lie just outside the limits, a leap year counts 366 days, and
// equal start and end dates count as 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, StEndRangeTest,
    ::testing::Values(
        RangeCase{"1/1/96", "12/31/96", "", nullptr, Date(1, 1, 1996), Date(12, 31, 1996), 366, 28},
        RangeCase{"3/4/05", "3/4/05", "20", nullptr, Date(3, 4, 2005), Date(3, 4, 2005), 1, 20},
        RangeCase{"1/20/95", "1/10/95", "", kBadRange, Date(1, 1, 2026), Date(12, 31, 2026), 365,
                  24},
        RangeCase{"1/1/95", "13/1/95", "", kBadRange, Date(1, 1, 2026), Date(12, 31, 2026), 365,
                  24},
        RangeCase{"", "1/10/95", "", kBadRange, Date(1, 1, 2026), Date(12, 31, 2026), 365, 24},
        RangeCase{"1/1/95", "12/31/95", "19", kBadDays, Date(1, 1, 1995), Date(12, 31, 1995), 365,
                  24},
        RangeCase{"1/1/95", "12/31/95", "29", kBadDays, Date(1, 1, 1995), Date(12, 31, 1995), 365,
                  24},
        RangeCase{"1/1/95", "12/31/95", "x", kBadDays, Date(1, 1, 1995), Date(12, 31, 1995), 365,
                  24}));

// The stored length of 20 must not be used for the count: two months of 28 days give 56, while 20
// + 28 would give 48 and the real calendar 59.
TEST_F(SpanDialogsTest, EqualMonthsAreReadWithTheLengthTypedBesideTheDates) {
    app.calendar.bGeneric = 1;
    app.calendar.Month_Days = 20;
    Expect("STENDBOX").type(1402, "1/1/95").type(1403, "2/28/95").type(2022, "28").click(1);
    EXPECT_EQ(RunStEndDialog(app), 1);
    EXPECT_TRUE(SameDay(app.calendar.EndDate, Date(2, 28, 1995)));
    EXPECT_EQ(app.calendar.Cum_End, 56);
}

TEST_F(SpanDialogsTest, EqualMonthsWithWeekendsExcludedKeepTheDialogOpen) {
    app.format.bWeekends = 1;
    // The end moves to the 28th because a month of 28 days, the length in force here, has no 31st;
    // that leaves the weekend rule as the one to object.
    Expect("STENDBOX").type(1403, "12/28/26").click(2024).click(1);
    RunStEndDialog(app);
    EXPECT_FALSE(LastRun().closedByScript);
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoWeekends});
}

// The refused OK matters here: by then the typed dates are already in the calendar, so Cancel has
// to restore the state from when the dialog opened, not just drop what is in the fields.
TEST_F(SpanDialogsTest, CancelPutsBackTheWholeCalendarAfterAFailedOk) {
    app.format.Add_1_Year = 1;
    // A copy, not a reference, since the dialog writes to app.calendar itself. Add_1_Year lives in
    // app.format, so it is checked separately against the 1 set above.
    const Calendar before = app.calendar;
    Expect("STENDBOX")
        .type(1402, "2/1/95")
        .type(1403, "3/1/95")
        .type(2022, "40")
        .select(2013, 3)
        .click(2024)
        .click(2019)
        .click(2021)
        .click(1)
        .click(2);
    ClearFlags();
    EXPECT_EQ(RunStEndDialog(app), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{kBadDays});
    const Calendar& cal = app.calendar;
    EXPECT_TRUE(SameDay(cal.StartDate, before.StartDate));
    EXPECT_TRUE(SameDay(cal.EndDate, before.EndDate));
    EXPECT_EQ(cal.Cum_End, before.Cum_End);
    EXPECT_EQ(cal.bGeneric, 0);
    EXPECT_EQ(cal.Time_Breakdown, 1);
    EXPECT_EQ(app.format.Add_1_Year, 1);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_FALSE(Redrawn());
}

TEST_F(SpanDialogsTest, UntickingAddOneYearClearsIt) {
    app.format.Add_1_Year = 1;
    int shown = 0;
    Expect("STENDBOX").readChecked(2019, &shown).click(2019).click(1);
    RunStEndDialog(app);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(app.format.Add_1_Year, 0);
}

TEST_F(SpanDialogsTest, WeekEndIsTheDayBeforeTheWeekStart) {
    // Starts count from Sunday as 1 and ends from Sunday as 0: a Sunday start (1) ends on Saturday
    // (6), a Monday start (2) wraps to Sunday (0), and a Saturday start (7) ends on Friday (5).
    const std::pair<int, int> cases[] = {{1, 6}, {2, 0}, {7, 5}};
    for (const auto& [start, end] : cases)
        EXPECT_EQ(WeekEndDay(static_cast<std::int16_t>(start)), end) << start;
}

// ---- Current Date Options ----

TEST_F(SpanDialogsTest, CurrentDateDialogShowsTheSettings) {
    // Deliberately out of range, to reach the fallback to thickness 1. Pattern and colour are list
    // positions and must come back as the same numbers.
    app.format.CurdLine_Thickness = 9;
    app.format.CurdLine_Pattern = 2;
    app.format.CurdLine_Color = 4;
    app.format.bCurDate = 0;
    std::string free, order, fixed;
    int type = -1, colour = -1, thicknessOne = 0, showDate = -1, showLine = -1;
    Expect("CURDATE")
        .readText(2100, &free)
        .readText(2103, &order)
        .readSel(2118, &type)
        .readSel(2108, &colour)
        .readChecked(2111, &thicknessOne)
        .readChecked(113, &showDate)
        .readChecked(110, &showLine)
        .click(2102);
    EXPECT_EQ(PutCurdBox(app), 0);
    EXPECT_EQ(free, "");  // no override: the field is empty
    EXPECT_EQ(order, "(MM/DD/YY)");
    EXPECT_EQ(std::make_pair(type, colour), std::make_pair(2, 4));
    EXPECT_EQ(thicknessOne, 1);  // a thickness outside 0-5 shows as 1
    EXPECT_EQ(std::make_pair(showDate, showLine), std::make_pair(0, 1));
    EXPECT_TRUE(app.files.bNeedSaveTemplate);  // in every outcome
    EXPECT_FALSE(Redrawn());

    // With the key at 1 the date counts as an override, so the same field that was empty above now
    // shows it.
    app.calendar.bCurdkey = 1;
    app.calendar.CurDate = Date(3, 9, 2026);
    Expect("CURDATE").readText(2100, &fixed).click(2102);
    PutCurdBox(app);
    EXPECT_EQ(fixed, "3/9/2026");
}

// A key of 1 means the current date is fixed by an override, 0 that it is free.
struct OverrideCase {
    const char* text;
    std::int16_t keyBefore;
    DateRec wantDate;
    std::int16_t wantKey;
};

class CurDateOverrideTest : public SpanDialogsTest,
                            public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(CurDateOverrideTest, OverrideTextFixesOrFreesTheCurrentDate) {
    const OverrideCase c = GetParam();
    app.calendar.bCurdkey = c.keyBefore;
    // This date is neither the clock's day, 22 December 2026, nor one of the other typed dates, so
    // the result shows whether the date was replaced, set to today or left alone.
    app.calendar.CurDate = Date(6, 30, 2026);
    Expect("CURDATE").type(2100, c.text).click(2101);
    EXPECT_EQ(PutCurdBox(app), 1);
    EXPECT_TRUE(SameDay(app.calendar.CurDate, c.wantDate));
    EXPECT_EQ(app.calendar.bCurdkey, c.wantKey);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(Redrawn());
}

// Retyping the date already in force does not fix it: the key stays 0. "1/2/" has four characters
// and frees the date, while "1/1/5" has five and leaves both date and key as they were.
INSTANTIATE_TEST_SUITE_P(
    Overrides, CurDateOverrideTest,
    ::testing::Values(OverrideCase{"3/15/27", 0, Date(3, 15, 2027), 1},  // the chart's century
                      OverrideCase{"6/30/26", 0, Date(6, 30, 2026), 0},  // the date it had
                      OverrideCase{"1/2/", 1, Date(12, 22, 2026), 0},    // short: today
                      OverrideCase{"", 1, Date(12, 22, 2026), 0},
                      OverrideCase{"2/30/2026", 1, Date(12, 22, 2026), 0},  // no date: today
                      OverrideCase{"1/1/5", 1, Date(6, 30, 2026), 1}));     // five: unchanged

TEST_F(SpanDialogsTest, FreedDateFallsBackToTheStartWhenTodayCannotBeRead) {
    app.calendar.bCurdkey = 1;
    // Month 13 and day 40 make the clock's date invalid, so today cannot be used. The key is still
    // cleared: the date is free even though it comes from the chart's start.
    tp.clock.date = platform::CivilDate{2026, 13, 40};
    Expect("CURDATE").type(2100, "").click(2101);
    PutCurdBox(app);
    EXPECT_TRUE(SameDay(app.calendar.CurDate, app.calendar.StartDate));
    EXPECT_EQ(app.calendar.bCurdkey, 0);
}

// Every control touched here moves its setting away from the value expected below, so one that
// Cancel failed to restore would show.
TEST_F(SpanDialogsTest, SwitchesActAtOnceAndCancelPutsThemBack) {
    Expect("CURDATE").click(113).click(110).click(2114).select(2118, 0).select(2108, 3).click(2102);
    PutCurdBox(app);
    const ChartFormat& f = app.format;
    EXPECT_EQ(f.bCurDate, 1);
    EXPECT_EQ(f.bShowCurDateLine, 1);
    EXPECT_EQ(f.CurdLine_Thickness, 1);
    EXPECT_EQ(f.CurdLine_Pattern, 1);
    EXPECT_EQ(f.CurdLine_Color, 13);
}

TEST_F(SpanDialogsTest, LabelAndLineFollowTheDialogsChoices) {
    Pass();
    const std::string label = "12/22/2026";
    ASSERT_EQ(TextsEqual(label).size(), 1u);
    // Taken once and used after each later pass, which works because the dialog changes how the
    // line looks and not the date that places it.
    const int x = app.geometry.Cum_CurdPos;
    ASSERT_FALSE(VerticalLinesAt(x).empty());

    // Red, solid, four thick; then the label hidden and the line two thick.
    Expect("CURDATE").select(2108, 2).select(2118, 0).click(2114).click(2101);
    PutCurdBox(app);
    Pass();
    const std::vector<LineOp> red = VerticalLinesAt(x);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].pen.color, (platform::Color{255, 0, 0}));
    EXPECT_EQ(red[0].pen.style, platform::PenStyle::Solid);
    EXPECT_EQ(TextsEqual(label).size(), 1u);

    // Builds on the first dialog, whose choices were kept by OK (2101); Cancel (2102) would have
    // put them back. The label is on at this point, so the single click on 113 hides it.
    Expect("CURDATE").click(113).click(2110).click(2101);
    PutCurdBox(app);
    Pass();
    EXPECT_TRUE(TextsEqual(label).empty());
    EXPECT_TRUE(VerticalLinesAt(x).empty());  // thickness 0 draws no line
}

TEST_F(SpanDialogsTest, LineListsDrawTypesAndSwatches) {
    // One recording context for each item, so the counts below belong to that item alone. Item -1
    // stands for no item and must draw no line.
    RecordingContext dotted, swatch, nothing;
    Expect("CURDATE")
        .drawItem(2118, 1, &dotted)
        .drawItem(2108, 4, &swatch)
        .drawItem(2118, -1, &nothing, false, true)
        .click(2102);
    PutCurdBox(app);
    const std::vector<LineOp> lines = dotted.ops<LineOp>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.style, platform::PenStyle::Dot);
    EXPECT_EQ(lines[0].pen.color, platform::kBlack);
    EXPECT_EQ(lines[0].from.y, lines[0].to.y);
    const std::vector<FillRectOp> fills = swatch.ops<FillRectOp>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.color, (platform::Color{0, 255, 0}));
    // Item 4 starts at 4 * 20 = 80 and the swatch is inset by 4, so its top is at 84.
    EXPECT_EQ(fills[0].rect.top, 4 * 20 + 4);  // colour items are 20 high
    EXPECT_TRUE(nothing.ops<LineOp>().empty());
}

TEST_F(SpanDialogsTest, ClickOnTheLabelSelectsItAndADoubleClickOpensTheDialog) {
    int dehilited = 0, grayed = 0;
    app.pass.windowHooks.DeHiliteStuff = [&](AppState& a) {
        ++dehilited;
        a.view.Select_Flag = -1;
    };
    app.pass.windowHooks.GrayMenuItems = [&](AppState&) { ++grayed; };
    app.view.Select_Flag = 1;
    EXPECT_EQ(SelCurd(app, false), 0);
    EXPECT_EQ(app.view.Select_Flag, 9);
    EXPECT_EQ(std::make_pair(dehilited, grayed), std::make_pair(1, 1));
    EXPECT_TRUE(tp.dialogs->runs.empty());
    EXPECT_FALSE(Redrawn());

    // The line is shown to begin with, so one click on 110 turns it off, and OK makes SelCurd
    // return 1 and redraw.
    Expect("CURDATE").click(110).click(2101);
    EXPECT_EQ(SelCurd(app, true), 1);
    EXPECT_EQ(app.view.Select_Flag, 9);
    EXPECT_EQ(app.format.bShowCurDateLine, 0);
    EXPECT_TRUE(Redrawn());
}

// ---- Task Line Current Date Offset ----

struct OffsetCase {
    const char* text;
    int direction;  // 0 none clicked, else the button
    std::int16_t wantType;
    std::int16_t wantDays;
};

class OffsetDialogTest : public SpanDialogsTest,
                         public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(OffsetDialogTest, OkStoresTheSelectedLinesOffset) {
    const OffsetCase c = GetParam();
    // Type 0 and 7 days are the values before the dialog, so a row that clicks no direction shows
    // the old type being kept.
    Line(app.stores, 2).offset_type = 0;
    Line(app.stores, 2).offset_days = 7;
    app.view.Select_LineNo = 2;
    DialogScript& script = Expect("OFFSET").type(1105, c.text);
    if (c.direction != 0) script.click(c.direction);
    script.click(1);
    ClearFlags();
    EXPECT_EQ(RunOffsetDialog(app), 1);
    EXPECT_EQ(Line(app.stores, 2).offset_type, c.wantType);
    EXPECT_EQ(Line(app.stores, 2).offset_days, c.wantDays);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(Redrawn());
}

// An empty text clears the offset to type -1 and 0 days, even though a direction was clicked. Text
// that is not a number also gives 0 days but keeps the direction, and a negative number becomes 0
// rather than turning the direction round.
INSTANTIATE_TEST_SUITE_P(Offsets, OffsetDialogTest,
                         ::testing::Values(OffsetCase{"12", 1107, 1, 12},
                                           OffsetCase{"999", 0, 0, 999},
                                           OffsetCase{"", 1107, -1, 0},
                                           OffsetCase{"-4", 1106, 0, 0},
                                           OffsetCase{"ab", 1107, 1, 0}));

TEST_F(SpanDialogsTest, OffsetDialogShowsTheLineAndCancelKeepsIt) {
    Line(app.stores, 1).offset_type = 1;
    Line(app.stores, 1).offset_days = 3;
    app.view.Select_LineNo = 1;
    std::string days;
    int ahead = 0;
    Expect("OFFSET").readText(1105, &days).readChecked(1107, &ahead).click(1106).click(2);
    ClearFlags();
    EXPECT_EQ(RunOffsetDialog(app), 0);
    EXPECT_EQ(days, "3");
    EXPECT_EQ(ahead, 1);
    EXPECT_EQ(Line(app.stores, 1).offset_type, 1);
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_FALSE(Redrawn());

    app.view.Select_LineNo = -1;  // nothing selected: nothing opens
    EXPECT_EQ(RunOffsetDialog(app), 0);
    // Still the one run from above, so the second call returned before opening a dialog; its 0
    // alone would look the same as Cancel.
    EXPECT_EQ(tp.dialogs->runs.size(), 1u);
}

// ---- Shift all Dates (the dialog; the shift itself in span_shift_test) ----

TEST_F(SpanDialogsTest, ShiftDialogRefusesLongShiftsAndRemembersTheDirection) {
    // 366 is the first value over the limit. The script has no Cancel, so it ends with the dialog
    // still open after the refusal.
    Expect("SHIFT").type(1105, "366").click(1);
    ClearFlags();
    RunShiftDialog(app);
    EXPECT_FALSE(LastRun().closedByScript);
    EXPECT_EQ(Messages(), std::vector<std::string>{kTooLong});
    EXPECT_TRUE(app.stores.bNeedSave);

    int forward = 0, backward = 0;
    Expect("SHIFT").readChecked(1106, &forward).click(1107).type(1105, "5").click(1);
    ClearFlags();
    EXPECT_EQ(RunShiftDialog(app), 1);
    EXPECT_EQ(forward, 1);  // initially forward
    // The direction is kept in app.view, outside the dialog, which is how the next dialog can open
    // with 1107 ticked.
    EXPECT_TRUE(app.view.bShiftBackward);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(tp.cursors.shape, platform::CursorShape::Arrow);
    Expect("SHIFT").readChecked(1107, &backward).click(2);
    EXPECT_EQ(RunShiftDialog(app), 0);
    EXPECT_EQ(backward, 1);
}

}  // namespace
}  // namespace korvane::pass_test
