/*
 * Grows and frees the chart's stores and compares their sizes with the dwBytes counters kept
 * beside them. The growth functions answer 1 or 0. A test sets nAllocationsLeft to the number of
 * allocations that may still succeed, just before the call that is meant to fail. Where a lock
 * flag is checked after a successful growth it is off, so a caller has to lock the group again
 * before going on.
 */
#include <gtest/gtest.h>

#include "shell/lock.h"
#include "stores_fixture.h"

namespace korvane {
namespace {

using platform::MbIcon;
using StoreGrowth = testing::FreshChart;

TEST_F(StoreGrowth, CharDataRefusesTextThatWouldReach19999Characters) {
    ChartStores& st = app.stores;
    ASSERT_EQ(AllocCharMemory(app), 1);
    EXPECT_EQ(st.dwBytesChar, 100);
    st.LastTextPos = 19000;
    LockCharData(app);
    // The limit applies to the text position plus the new text, not to the bytes allocated: 19000
    // + 998 = 19998 still passes. A refusal leaves size and lock alone and shows no message.
    EXPECT_EQ(GetMoreCharMemory(app, 999), 0);  // 19000 + 999 = 19999
    EXPECT_EQ(st.dwBytesChar, 100);
    EXPECT_TRUE(st.bCharLocked);
    EXPECT_EQ(GetMoreCharMemory(app, -5), 0);

    EXPECT_EQ(GetMoreCharMemory(app, 998), 1);
    // The buffer grows by the requested length plus 10, counted from its present size of 100 and
    // not from LastTextPos.
    EXPECT_EQ(st.dwBytesChar, 100 + 998 + 10);
    EXPECT_EQ(st.CharData.size(), 1108u);
    EXPECT_FALSE(st.bCharLocked);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StoreGrowth, FailedCharDataGrowthShowsMessage45) {
    ASSERT_EQ(AllocCharMemory(app), 1);
    app.stores.nAllocationsLeft = 0;
    EXPECT_EQ(GetMoreCharMemory(app, 20), 0);
    EXPECT_EQ(app.stores.dwBytesChar, 100);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Problem allocating memory");
    EXPECT_EQ(Shown()[0].icon, MbIcon::Stop);
}

TEST_F(StoreGrowth, TextDataGrowsBy177BytesUpTo63700) {
    ChartStores& st = app.stores;
    int growths = 0;
    while (GetMoreTextMemory(app) == 1) ++growths;
    // 63518 / 177 rounds down to 358 growths, which end at 63548 bytes; one more would need 63725
    // and is refused.
    EXPECT_EQ(growths, (63700 - 182) / 177);
    EXPECT_EQ(st.dwBytesTextData, 182 + growths * 177);
    EXPECT_LE(st.dwBytesTextData, 63700);
    EXPECT_GT(st.dwBytesTextData + 177, 63700);
    // Every growth adds room for at least one more item.
    EXPECT_EQ(st.TextData.size(), static_cast<std::size_t>(st.dwBytesTextData) / sizeof(TextRec));
    EXPECT_GE(st.TextData.size(), static_cast<std::size_t>(growths) + 1);
}

TEST_F(StoreGrowth, FontListsGrowInTheirStepsUpTo63700) {
    ChartStores& st = app.stores;
    ASSERT_EQ(AllocFontMemory(app), 1);
    LockFontData(app);
    ASSERT_EQ(GetMoreScrFontMemory(app), 1);
    EXPECT_FALSE(st.bFontsLocked);
    // Both lists start at 22 bytes. A screen font step adds 8 and a printer font step 11, giving
    // 30 and 33.
    EXPECT_EQ(st.dwBytesScrFontData, 30);
    ASSERT_EQ(GetMorePrtFontMemory(app), 1);
    EXPECT_EQ(st.dwBytesPrtFontData, 33);

    while (GetMoreScrFontMemory(app) == 1) {
    }
    while (GetMorePrtFontMemory(app) == 1) {
    }
    // The integer division drops the step that would not fit: 7959 steps of 8 end at 63694, and
    // 5788 steps of 11 at 63690.
    EXPECT_EQ(st.dwBytesScrFontData, 22 + (63700 - 22) / 8 * 8);
    EXPECT_EQ(st.dwBytesPrtFontData, 22 + (63700 - 22) / 11 * 11);
    EXPECT_EQ(st.ScrFontData.size(), static_cast<std::size_t>(st.dwBytesScrFontData));

    FreeFontMemory(app);
    EXPECT_EQ(st.dwBytesScrFontData, 0);
    EXPECT_EQ(st.dwBytesPrtFontData, 0);
    EXPECT_TRUE(st.PrtFontData.empty());
}

TEST_F(StoreGrowth, SymbolStoresGrowTogetherOrNotAtAll) {
    ChartStores& st = app.stores;
    ASSERT_EQ(GetMoreSymMemory(app), 1);
    EXPECT_EQ(st.dwBytesSymData, 128);
    EXPECT_EQ(st.dwBytesSymData2, 128);
    EXPECT_FALSE(st.bTaskLocked);

    st.nAllocationsLeft = 1;  // SymData could grow, SymData2 cannot
    EXPECT_EQ(GetMoreSymMemory(app), 0);
    // Both stores must keep the four records they had. SymData and SymData2 are indexed by the
    // same symbol number, so a lone extra record in one would break the pairing.
    EXPECT_EQ(st.SymData.size(), 4u);
    EXPECT_EQ(st.SymData2.size(), 4u);
    EXPECT_EQ(st.dwBytesSymData, 128);
}

TEST_F(StoreGrowth, TextHeapsGrowByTheTextAndTwo) {
    ChartStores& st = app.stores;
    ASSERT_EQ(GetMoreDescMemory(app, 30), 1);
    // 30 characters of text cost 32 bytes. A negative length is refused further down, so a growth
    // call can never shrink the heap.
    EXPECT_EQ(st.dwBytesDesc, 64 + 32);
    ASSERT_EQ(GetMoreSymTextMemory(app, 10), 1);
    EXPECT_EQ(st.dwBytesSymText, 46 + 12);
    EXPECT_EQ(GetMoreDescMemory(app, -10), 0);
    EXPECT_EQ(st.Desc.size(), 96u);
}

TEST_F(StoreGrowth, CutBufferIsSizedForTheCut) {
    ChartStores& st = app.stores;
    // Each part gets some slack: 50 + 20 bytes of descriptions, 80 + 20 of symbol text, 3 + 1
    // lines and 12 + 3 symbols. A cut line takes 660 bytes, its 60-byte record plus 600 for symbol
    // slots, and 168 is three symbols of 56.
    ASSERT_EQ(InitCutMemory(app, 3, 50, 12, 80), 1);
    EXPECT_EQ(st.CutDesc.size(), 70u);
    EXPECT_EQ(st.dwBytesCutDesc, 70);
    EXPECT_EQ(st.CutSymText.size(), 100u);
    EXPECT_EQ(st.CutTaskData.size(), 4u);
    EXPECT_EQ(st.dwBytesCutTaskData, 4 * 660);
    EXPECT_EQ(st.CutSymData.size(), 15u);
    EXPECT_EQ(st.dwBytesCutSymData, 12 * 56 + 168);

    FreeCutMemory(app);
    EXPECT_TRUE(st.CutTaskData.empty());
    EXPECT_EQ(st.dwBytesCutTaskData, 0);
}

TEST_F(StoreGrowth, FailedCutBufferShowsMessage45AndLeavesNoCutBuffer) {
    ChartStores& st = app.stores;
    st.Num_CutLines = 2;  // set by the cut before it allocates
    // Two allocations succeed and a later one fails, so the parts already obtained have to be
    // released. Num_CutLines must fall back to -1 as well, or a paste would look for lines that
    // are gone.
    st.nAllocationsLeft = 2;
    EXPECT_EQ(InitCutMemory(app, 3, 50, 12, 80), 0);
    EXPECT_TRUE(st.CutDesc.empty());
    EXPECT_TRUE(st.CutSymText.empty());
    EXPECT_TRUE(st.CutTaskData.empty());
    EXPECT_EQ(st.Num_CutLines, -1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Problem allocating memory");
    EXPECT_EQ(Shown()[0].icon, MbIcon::Stop);
}

TEST_F(StoreGrowth, FreeMemoryKeepsCharDataTempTextAndFonts) {
    ChartStores& st = app.stores;
    ASSERT_EQ(AllocCharMemory(app), 1);
    ASSERT_EQ(AllocTempTextMemory(app), 1);
    ASSERT_EQ(AllocFontMemory(app), 1);
    ASSERT_EQ(InitCutMemory(app, 1, 10, 1, 10), 1);
    st.Num_CutLines = 0;

    FreeMemory(app);
    EXPECT_TRUE(st.TaskData.empty());
    EXPECT_TRUE(st.SymPtr.empty());
    EXPECT_TRUE(st.SymData.empty());
    EXPECT_TRUE(st.Desc.empty());
    EXPECT_TRUE(st.TextData.empty());
    EXPECT_TRUE(st.CutTaskData.empty());
    EXPECT_EQ(st.Num_CutLines, -1);  // nothing left to paste
    EXPECT_EQ(st.dwBytesTaskData, 0);
    EXPECT_EQ(st.CharData.size(), 100u);
    EXPECT_EQ(st.TempText.size(), 10000u);
    EXPECT_EQ(st.ScrFontData.size(), 22u);
    EXPECT_FALSE(ValidLine(st, 0));
}

TEST_F(StoreGrowth, GroupLocksAreFlagsThatNestedCallersMayRepeat) {
    ChartStores& st = app.stores;
    LockTextData(app);
    LockTextData(app);
    EXPECT_TRUE(st.bTextDataLocked);
    // One unlock undoes both locks because nothing is counted. An outer caller cannot rely on its
    // lock once an inner one has unlocked the group.
    UnlockTextData(app);
    EXPECT_FALSE(st.bTextDataLocked);
    UnlockTextData(app);
    EXPECT_FALSE(st.bTextDataLocked);

    LockCutTaskData(app);
    EXPECT_TRUE(st.bCutTaskLocked);
    UnlockCutTaskData(app);
    EXPECT_FALSE(st.bCutTaskLocked);

    // GetMoreTextMemory unlocks TextData, even when it refuses.
    LockTextData(app);
    GetMoreTextMemory(app);
    EXPECT_FALSE(st.bTextDataLocked);
}

}  // namespace
}  // namespace korvane
