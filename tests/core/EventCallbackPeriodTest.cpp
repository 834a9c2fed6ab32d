#include <gtest/gtest.h>

#include <vector>

#include "core/EventCallback.h"
#include "support/MachineTestSupport.h"

namespace {

// Long host waits (the pump idling while the CPU is halted) push the period
// down; it must never reach 0, from which no measurement could raise it and
// every slice would end before the CPU ran.
TEST(EventCallback, PeriodStopsAtOneAndRecoversWhenTheHostIsFastAgain) {
    FakeClock clock;  // 1,000 ticks per 10 ms
    auto machine = makeQuietMachine(clock);
    EventCallback callback(*machine, nullptr, nullptr, clock);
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


// The host (the pump) waits longer on an overdue call than on a firing, whose
// wait would count in the next rate measurement.
TEST(EventCallback, TellsTheHostWhetherItCallsOnAFiringOrOverdue) {
    FakeClock clock;
    std::vector<bool> overdue;
    auto record = [](Machine* machine, void* data) {
        static_cast<std::vector<bool>*>(data)->push_back(machine->callbackEvent().callingOverdue());
        return 0;
    };
    auto machine = makeQuietMachine(clock, record, &overdue);
    EventCallback& callback = machine->callbackEvent();
    clock.now += 100;
    callback.fire();
    callback.callHostIfOverdue();  // 1 ms after the last call: not yet
    clock.now += 1000;
    callback.callHostIfOverdue();
    EXPECT_EQ(overdue, (std::vector<bool>{false, true}));
}

}  // namespace
