#include <gtest/gtest.h>

#include "core/EventCallback.h"
#include "support/MachineTestSupport.h"

namespace {

// Long host waits (the pump idling while the CPU is halted) push the period
// down; it must never reach 0, from which no measurement could raise it and
// every slice would end before the CPU ran.
TEST(EventCallback, PeriodStopsAtOneAndRecoversWhenTheHostIsFastAgain) {
    FakeClock clock;  // 1,000 ticks per 10 ms
    auto machine = makeQuietMachine(clock);
    EventCallback callback(*machine, clock);
    for (int firing = 0; firing < 40; ++firing) {
        clock.now += 1'000'000;  // 10 s between firings
        callback.fire();
        ASSERT_GE(callback.period, 1u);
    }
    EXPECT_EQ(callback.period, 1u);
    clock.now += 1;  // then a firing 10 us later
    callback.fire();
    EXPECT_GT(callback.period, 1u);
}

}  // namespace
