// A machine destroyed while key presses are still queued frees them.
#include <gtest/gtest.h>

#include <memory>

#include "core/Machine.h"
#include "support/HeapInUse.h"
#include "support/MachineTestSupport.h"

namespace {

void makeAndDestroyWithQueuedPresses(FakeClock& clock) {
    const MachineHandle machine = makeMachine(nullptr, nullptr, clock);
    machine->pressKey(KeyNumber{8});
    machine->releaseKey(KeyNumber{8});
    machine->pressKeyFor(60, KeyNumber{21});
    machine->pressKeyFor(0, KeyNumber{21});
}

TEST(MachineShutdown, FreesTheKeyPressesStillQueued) {
    FakeClock clock;
    makeAndDestroyWithQueuedPresses(clock);  // whatever the first machine sets up for good
    const std::size_t before = heapInUse();
    makeAndDestroyWithQueuedPresses(clock);
    EXPECT_EQ(heapInUse(), before);
}

TEST(MachineShutdown, FreesATimedPressHalfWayThrough) {
    FakeClock clock;
    auto machine = makeMachine(nullptr, nullptr, clock);
    const std::size_t standing = machine->eventQueue.size();
    machine->pressKeyFor(60, KeyNumber{21});
    machine->runSlice();  // the key goes down; its release stays queued
    ASSERT_EQ(machine->eventQueue.size(), standing + 1);
    EXPECT_EQ(machine->chip.keySwitch(KeyNumber{21}).state(), 1);
    machine.reset();  // a leak here is reported by the sanitizer build
}

}  // namespace
