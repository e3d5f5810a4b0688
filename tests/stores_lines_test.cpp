/*
 * Exercises the line store of a chart: allocating the minimum, growing by a line or a page,
 * shrinking, packing to whole pages, and clearing lines and symbols. Memory_Lines is the highest
 * line the store can hold and Num_Lines the highest in the chart, both counted from 0, so sizes
 * are one larger. The line records and their symbol slots grow together under one lock, which
 * growing releases and which clrentry and ClearSymbol require. Running out of memory is provoked
 * through nAllocationsLeft.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/columinf.h"
#include "shell/packline.h"
#include "stores_fixture.h"

namespace korvane {
namespace {

using platform::MbIcon;
using LineStore = testing::FreshChart;

TEST_F(LineStore, MinimumStoresHoldOnePageAndAtLeastSevenLines) {
    const ChartStores& st = app.stores;
    EXPECT_EQ(st.Memory_Lines, 6);
    EXPECT_EQ(st.TaskData.size(), 7u);
    // Seven lines, 0 to 6, take 60 bytes each for the record and 600 for their 300 symbol slots.
    EXPECT_EQ(st.dwBytesTaskData, 7 * 60);
    EXPECT_EQ(st.dwBytesSymPtr, 7 * 600);
    EXPECT_EQ(st.dwBytesSymData, 96);
    EXPECT_EQ(st.dwBytesSymData2, 96);
    EXPECT_EQ(st.dwBytesDesc, 64);
    EXPECT_EQ(st.dwBytesSymText, 46);
    EXPECT_EQ(st.dwBytesTextData, 182);
    EXPECT_EQ(st.TextData.size(), 1u);

    // Two lines per page fall under the floor and still give Memory_Lines 6; twenty give 19, which
    // means 20 * 300 = 6000 slots.
    for (int perPage : {2, 20}) {
        app.format.Lines_Per_Page = static_cast<std::int16_t>(perPage);
        ASSERT_EQ(AllocMinMemory(app), 1);
        EXPECT_EQ(app.stores.Memory_Lines, std::max(perPage - 1, 6));
        EXPECT_EQ(app.stores.SymPtr.size(), (app.stores.Memory_Lines + 1u) * 300u);
    }
}

TEST_F(LineStore, FailedMinimumAllocationShowsMessage45AndKeepsWhatItGot) {
    // The fixture has already allocated everything, so it must be freed first for the failure to
    // leave TaskData empty.
    FreeMemory(app);
    app.stores.nAllocationsLeft = 3;  // Desc, TextData, SymText
    EXPECT_EQ(AllocMinMemory(app), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Problem allocating memory");
    EXPECT_EQ(Shown()[0].icon, MbIcon::Stop);
    EXPECT_EQ(app.stores.dwBytesSymText, 46);
    EXPECT_TRUE(app.stores.TaskData.empty());
    EXPECT_FALSE(ValidLine(app.stores, 0));
}

TEST_F(LineStore, GetMoreMemoryAddsOneClearedLineAndLeavesTheGroupUnlocked) {
    ChartStores& st = app.stores;
    ASSERT_EQ(GetMoreMemory(app), 1);
    EXPECT_EQ(st.Memory_Lines, 7);
    EXPECT_EQ(st.dwBytesTaskData, 8 * 60);
    EXPECT_EQ(st.dwBytesSymPtr, 8 * 600);
    EXPECT_EQ(Line(st, 7), LineRec{});
    EXPECT_FALSE(st.bTaskLocked);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(LineStore, FailedLineGrowthKeepsTheStores) {
    ChartStores& st = app.stores;
    ASSERT_EQ(PutColumnInfo(app, 1, 6, "Last of page"), 1);
    // Growing by a line takes two allocations. With one left the records succeed and the slots
    // fail, and the records must then go back to seven so that both stores describe the same
    // lines.
    for (int left : {0, 1}) {  // the line records, then the slots, cannot grow
        st.nAllocationsLeft = left;
        EXPECT_EQ(GetMoreMemory(app), 0);
        EXPECT_EQ(st.Memory_Lines, 6);
        EXPECT_EQ(st.TaskData.size(), 7u);
        EXPECT_EQ(st.SymPtr.size(), 7u * 300u);
        EXPECT_EQ(st.dwBytesTaskData, 7 * 60);
    }
    std::string text;
    GetColumnInfo(app, 1, 6, text);
    EXPECT_EQ(text, "Last of page");
}

TEST_F(LineStore, GetMemoryPageCompletesThePageOrAddsOne) {
    ChartStores& st = app.stores;
    GetMemoryPage(app);  // lines 0-6 fill the page: a whole page more
    EXPECT_EQ(st.Num_Lines, 13);
    EXPECT_EQ(st.Memory_Lines, 13);

    st.Num_Lines = 9;  // within the second page: complete it
    Line(st, 12).offset_type = 1;
    GetMemoryPage(app);
    EXPECT_EQ(st.Memory_Lines, 13 + 4);
    EXPECT_EQ(st.Num_Lines, 17);
    EXPECT_EQ(Line(st, 12), LineRec{});
    EXPECT_FALSE(st.bTaskLocked);
}

TEST_F(LineStore, ShrinkingTheLineStoreCountsBytesBeyondSixteenBits) {
    ChartStores& st = app.stores;
    ASSERT_EQ(ReAllocTaskMemory(app, 1500), 1);
    ASSERT_EQ(st.Memory_Lines, 1500);
    const std::size_t slots = st.SymPtr.size();

    ASSERT_EQ(ReAllocTaskMemory(app, 1200), 1);
    EXPECT_EQ(st.TaskData.size(), 1201u);
    // 1201 * 60 = 72060 is more than the 65535 that sixteen bits can hold, so a narrower counter
    // would wrap.
    EXPECT_EQ(st.dwBytesTaskData, 72060);
    EXPECT_EQ(st.Memory_Lines, 1200);
    // Only the line records shrink; the slots keep the size they had for 1500 lines.
    EXPECT_EQ(st.SymPtr.size(), slots);
}

TEST_F(LineStore, ShrinkKeepsAPageAndEveryLineOfTheChart) {
    ChartStores& st = app.stores;
    ASSERT_EQ(ReAllocTaskMemory(app, 40), 1);
    ASSERT_EQ(ReAllocTaskMemory(app, 2), 1);
    // The requested size is only a wish: asking for 2 stops at the one-page minimum of 6, and
    // below, asking for 10 stops at the chart's last line, 20. Both still answer 1.
    EXPECT_EQ(st.Memory_Lines, 6);
    EXPECT_EQ(st.TaskData.size(), 7u);

    ASSERT_EQ(ReAllocTaskMemory(app, 40), 1);
    st.Num_Lines = 20;
    ASSERT_EQ(ReAllocTaskMemory(app, 10), 1);
    EXPECT_EQ(st.Memory_Lines, 20);
    EXPECT_TRUE(ValidLine(st, 20));
}

TEST_F(LineStore, FailedShrinkKeepsTheOldStoreAndShowsMessage86) {
    ChartStores& st = app.stores;
    ASSERT_EQ(ReAllocTaskMemory(app, 30), 1);
    // Shrinking needs an allocation of its own, so it can fail too. The old 31 records then stay,
    // while Memory_Lines already drops to 10, well inside them.
    st.nAllocationsLeft = 0;
    EXPECT_EQ(ReAllocTaskMemory(app, 10), 0);
    EXPECT_EQ(st.Memory_Lines, 10);
    EXPECT_EQ(st.TaskData.size(), 31u);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Memory Problems... Possible data loss");
    EXPECT_EQ(Shown()[0].icon, MbIcon::Stop);
}

// Marks the given lines used (with a text) and packs.
class PackLinesTest : public testing::FreshChart {
  protected:
    // Each line must exist in the store and lie within Num_Lines before text is put on it. The
    // growing loop ends only when allocations succeed, so set nAllocationsLeft after this call,
    // not before.
    int PackWithUsed(const std::vector<int>& used, int flag) {
        for (int line : used) {
            while (app.stores.Memory_Lines < line) GetMoreMemory(app);
            if (app.stores.Num_Lines < line) app.stores.Num_Lines = static_cast<std::int16_t>(line);
            EXPECT_EQ(PutColumnInfo(app, 1, line, "Task"), 1);
        }
        return PackLines(app, flag);
    }
};

TEST_F(PackLinesTest, PadsToWholePagesOfSevenLines) {
    struct Case {
        std::vector<int> used;
        int numLines;
    };
    const Case cases[] = {
        {{}, 6}, {{0}, 6}, {{6}, 6}, {{2, 7}, 13}, {{13}, 13}, {{14}, 20},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty chart; otherwise lines used by the previous case would
        // count as used here.
        FreeMemory(app);
        StartChart();
        EXPECT_EQ(PackWithUsed(c.used, 1), c.numLines);
        EXPECT_EQ(app.stores.Num_Lines, c.numLines);
        EXPECT_GE(app.stores.Memory_Lines, c.numLines);
        EXPECT_FALSE(app.stores.bTaskLocked);
    }
}

TEST_F(PackLinesTest, EightUsedLinesGiveThirteenAndAtLeastFourteenRecords) {
    EXPECT_EQ(PackWithUsed({0, 1, 2, 3, 4, 5, 6, 7}, 1), 13);
    EXPECT_GE(app.stores.TaskData.size(), 14u);
}

TEST_F(PackLinesTest, TrimsToTheLastUsedLine) {
    // Flag 0 trims without padding, so an empty chart ends at -1. Flag 1 then pads that same chart
    // to a full page.
    EXPECT_EQ(PackWithUsed({}, 0), -1);
    EXPECT_EQ(PackLines(app, 1), 6);

    FreeMemory(app);
    StartChart();
    AddSymbol(4);  // a symbol alone makes a line used
    app.stores.Num_Lines = 6;
    EXPECT_EQ(PackLines(app, 0), 4);
    // Trimming alone leaves the group locked, whereas a call that pads leaves it unlocked.
    EXPECT_TRUE(app.stores.bTaskLocked);
}

TEST_F(PackLinesTest, PaddingStopsAtTheLineLimit) {
    EXPECT_EQ(PackWithUsed({2996}, 1), 2999);
    EXPECT_EQ(PackWithUsed({2999}, 1), 2999);
}

TEST_F(PackLinesTest, FailedPaddingShowsMessage59AndStopsAtTheLastNewLine) {
    ChartStores& st = app.stores;
    PackWithUsed({7}, 0);     // line 7 opens a second page: lines up to 13 are needed
    st.nAllocationsLeft = 4;  // two more lines (records and slots each)
    EXPECT_EQ(PackLines(app, 1), 9);
    EXPECT_EQ(st.Memory_Lines, 9);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Unable to get memory to paste line(s)");
    EXPECT_EQ(Shown()[0].icon, MbIcon::None);
}

TEST_F(LineStore, ClrentryResetsALockedLineAndRefusesWithoutTheLock) {
    ChartStores& st = app.stores;
    Line(st, 3).offset_type = 1;
    Line(st, 3).last_sym = 4;
    clrentry(app, 3);
    EXPECT_EQ(Line(st, 3), LineRec{});

    Line(st, 3).offset_days = 12;
    // Without the lock the line must keep its 12 days, and the refusal is reported. Lines outside
    // the store, tried further down with the lock held, are ignored without a message, so the
    // count stays at 1.
    UnlockTaskData(app);
    clrentry(app, 3);
    EXPECT_EQ(Line(st, 3).offset_days, 12);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Program Error 03 - Contact Technical Support");
    EXPECT_EQ(Shown()[0].icon, MbIcon::None);

    LockTaskData(app);
    clrentry(app, -1);
    clrentry(app, st.Memory_Lines + 1);
    EXPECT_EQ(Shown().size(), 1u);
}

class ClearSymbolTest : public testing::FreshChart {
  protected:
    ClearSymbolTest() {
        s = AddSymbol(2);
        SymRec& sym = Sym(app.stores, s);
        sym.Sym_Type = 5;
        sym.Sym_Date = DateRec{3, 14, 2026, 72};
        sym.Sym_Hour = 9;
        sym.Text_Size = 14;
        SymLinkRec& link = SymLink(app.stores, s);
        link.Conn1_To = 1;
        link.Conn1_Type = 2;
        link.Link1_Line = 5;
        link.Link1_Sym = 0;
        link.Link1_Type = 3;
        link.SymText_Pos = 0;
        link.SymText_Len = 4;
    }
    std::int32_t s = -1;
};

TEST_F(ClearSymbolTest, ResetsTheSymbolButKeepsItsHourAndLinkTypes) {
    ClearSymbol(app, 2, 0);
    // The expected records are default ones with only the surviving fields filled in, so any other
    // field left over makes the comparison fail. Conn1_Type, for one, is reset although Link1_Type
    // stays.
    SymRec wantSym;
    wantSym.Sym_Hour = 9;
    EXPECT_EQ(Sym(app.stores, s), wantSym);
    SymLinkRec wantLink;
    wantLink.Link1_Type = 3;
    EXPECT_EQ(SymLink(app.stores, s), wantLink);
}

TEST_F(ClearSymbolTest, ChangesNothingOutsideTheRanges) {
    const SymRec sym = Sym(app.stores, s);
    const SymLinkRec link = SymLink(app.stores, s);
    const std::vector<std::pair<int, int>> outside = {{2, 300}, {2, -1}, {3000, 0}, {-1, 0}};
    for (auto [line, slot] : outside) ClearSymbol(app, line, slot);
    ClearSymbol(app, 100, 0);  // a line beyond the store
    EXPECT_EQ(Sym(app.stores, s), sym);
    EXPECT_EQ(SymLink(app.stores, s), link);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ClearSymbolTest, RefusesWithoutTheLockWithMessage20) {
    const SymRec sym = Sym(app.stores, s);
    UnlockTaskData(app);
    ClearSymbol(app, 2, 0);
    EXPECT_EQ(Sym(app.stores, s), sym);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Program Error 02 - Contact Technical Support");
    EXPECT_EQ(Shown()[0].icon, MbIcon::Stop);
}

TEST_F(LineStore, GetHowManyGivesTheSelectedLinesLastSlot) {
    EXPECT_EQ(GetHowMany(app), -1);
    AddSymbol(3);
    AddSymbol(3);
    app.view.Select_LineNo = 3;
    // The result is the index of the last slot, not a count: two symbols give 1, and a line
    // without symbols gives -1, as does a selected line beyond the store.
    EXPECT_EQ(GetHowMany(app), 1);
    app.view.Select_LineNo = 2;
    EXPECT_EQ(GetHowMany(app), -1);
    app.view.Select_LineNo = 500;
    EXPECT_EQ(GetHowMany(app), -1);
}

}  // namespace
}  // namespace korvane
