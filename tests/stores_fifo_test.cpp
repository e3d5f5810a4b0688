/*
 * Drives the queue of free lines through push, pop and init on a fresh chart. Lines come out
 * oldest first, a push answers 1 or, when the queue is full, 0, and popping an empty queue gives
 * 9999.
 */
#include <gtest/gtest.h>

#include "shell/fifo.h"
#include "stores_fixture.h"

namespace korvane {
namespace {

using FreeLineQueue = testing::FreshChart;

TEST_F(FreeLineQueue, PopsInTheOrderOfPushingAnd9999WhenEmpty) {
    FIFOInit(app);
    EXPECT_EQ(FIFOPop(app), 9999);
    FIFOPush(app, 3);
    FIFOPush(app, 5);
    EXPECT_EQ(FIFOPop(app), 3);
    FIFOPush(app, 7);
    EXPECT_EQ(FIFOPop(app), 5);
    EXPECT_EQ(FIFOPop(app), 7);
    EXPECT_EQ(FIFOPop(app), 9999);
    EXPECT_EQ(app.stores.nFIFOPtr, kFifoEmpty);
}

TEST_F(FreeLineQueue, HoldsFortyLinesAndRefusesMoreWithoutWritingPastItsEnd) {
    FIFOInit(app);
    for (int line = 100; line < 140; ++line) EXPECT_EQ(FIFOPush(app, line), 1);
    // nFIFOPtr is the index of the newest entry, so forty lines leave it at 39 and a refused push
    // must not move it.
    EXPECT_EQ(app.stores.nFIFOPtr, 39);
    for (int extra = 0; extra < 5; ++extra) EXPECT_EQ(FIFOPush(app, 999), 0);
    EXPECT_EQ(app.stores.nFIFOPtr, 39);
    for (int line = 100; line < 140; ++line) EXPECT_EQ(FIFOPop(app), line);
    EXPECT_EQ(FIFOPop(app), 9999);
}

TEST_F(FreeLineQueue, InitEmptiesAFilledQueue) {
    FIFOPush(app, 1);
    FIFOPush(app, 2);
    FIFOInit(app);
    EXPECT_EQ(FIFOPop(app), 9999);
    FIFOPush(app, 8);
    EXPECT_EQ(FIFOPop(app), 8);
}

}  // namespace
}  // namespace korvane
