/*
 * Checks WindowTimer's period arithmetic. A timer never ticks until start. tickDue reports each
 * tick once. untilNextTick counts down to the next point on the grid laid from the start time.
 */
#include <gtest/gtest.h>

#include "platform/WindowTimer.h"

namespace {

TEST(WindowTimer, StoppedUntilStarted) {
    WindowTimer timer;
    EXPECT_FALSE(timer.tickDue(1'000'000));
    EXPECT_FALSE(timer.untilNextTick(0));
}

TEST(WindowTimer, TicksOncePerPeriod) {
    WindowTimer timer;
    timer.start(55, 1000);
    EXPECT_EQ(timer.untilNextTick(1000), 55u);
    EXPECT_FALSE(timer.tickDue(1054));
    EXPECT_TRUE(timer.tickDue(1055));
    EXPECT_FALSE(timer.tickDue(1055));
    EXPECT_EQ(timer.untilNextTick(1060), 50u);
    EXPECT_TRUE(timer.tickDue(1112));  // late: the next tick keeps the period's grid
    // Ticks are due at 1055, 1110 and 1165. At 1112 the wait is 1165 - 1112 = 53, not a fresh 55.
    EXPECT_EQ(timer.untilNextTick(1112), 53u);
}

TEST(WindowTimer, APumpFarBehindGetsOneTickThenAFullPeriod) {
    WindowTimer timer;
    timer.start(55, 0);
    EXPECT_TRUE(timer.tickDue(1000));
    EXPECT_FALSE(timer.tickDue(1000));
    EXPECT_EQ(timer.untilNextTick(1000), 55u);
    EXPECT_EQ(timer.untilNextTick(2000), 0u);
}

}  // namespace
