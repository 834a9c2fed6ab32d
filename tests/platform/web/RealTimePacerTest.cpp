#include <gtest/gtest.h>

#include <algorithm>
#include <list>

#include "platform/web/RealTimePacer.h"
#include "support/MachineTestSupport.h"

// The pacer runs a machine of NOPs whose only event is the EventCallback,
// due every 1000 states (its clock standing still, its period stays).

namespace {

class RealTimePacerTest : public ::testing::Test {
protected:
    FakeClock clock;
    std::vector<std::string> log;
    std::list<ScriptedEvent> events;  // before the machine, which outlives no event
    MachineHandle machine = makeQuietMachine(clock);
    RealTimePacer pacer;

    RealTimePacerTest() { machine->start(); }

    void halt() {
        // NOP; SLEEP, from the reset vector 0x0004.
        const std::uint8_t program[] = {0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x80};
        machine->loadRom(program, sizeof program);
        machine->reset();
    }
};

TEST_F(RealTimePacerTest, RunsEightThousandStatesAMillisecondAndPaysBackWhatASliceRanOver) {
    EXPECT_FALSE(pacer.advance(*machine, 0.5));
    EXPECT_EQ(machine->machineTime(), 4000u);
    // 500 states owed: the slice runs on to the EventCallback at 5000.
    pacer.advance(*machine, 0.0625);
    EXPECT_EQ(machine->machineTime(), 5000u);
    pacer.advance(*machine, 0.0625);
    EXPECT_EQ(machine->machineTime(), 5000u);
    pacer.advance(*machine, 0.125);
    EXPECT_EQ(machine->machineTime(), 6000u);
}

TEST_F(RealTimePacerTest, AStalledFrameRunsAsTheLongestFrame) {
    pacer.advance(*machine, 1000);
    EXPECT_EQ(machine->machineTime(), 400'000u);
    pacer.advance(*machine, -5);
    EXPECT_EQ(machine->machineTime(), 400'000u);
}

TEST_F(RealTimePacerTest, ASleepingCpuWithNothingQueuedWaitsForInput) {
    halt();
    EXPECT_TRUE(pacer.advance(*machine, 10));
    EXPECT_EQ(machine->machineTime(), 4u);
    const std::uint64_t callbackDue = machine->eventQueue.list().front().due;
    EXPECT_TRUE(pacer.advance(*machine, 10));
    EXPECT_EQ(machine->eventQueue.list().front().due, callbackDue);

    // A key pressed meanwhile is queued: the machine runs again.
    machine->pressKeyFor(60, KeyNumber{22});
    EXPECT_FALSE(waitsForInput(*machine));
}

TEST_F(RealTimePacerTest, EventsQueuedWhileTheCpuSleepsStillFire) {
    halt();
    pacer.advance(*machine, 10);
    machine->schedule(events.emplace_back("queued", 500, log));
    EXPECT_TRUE(pacer.advance(*machine, 1));
    EXPECT_EQ(log, std::vector<std::string>{"queued"});
    EXPECT_EQ(machine->machineTime(), 4u);
}

// An event that always comes back at the same machine time (nothing does in
// the calculator) cannot hold the page: one frame fires it a bounded number
// of times.
TEST_F(RealTimePacerTest, AFrameFiresABoundedNumberOfEventsWhileTheCpuSleeps) {
    halt();
    ScriptedEvent& ticker = events.emplace_back("ticker", 50, log);
    ticker.repeatCount = 1'000'000;
    machine->schedule(ticker);
    EXPECT_FALSE(pacer.advance(*machine, 1));
    EXPECT_EQ(std::count(log.begin(), log.end(), "ticker"), RealTimePacer::haltedSliceLimit);
}

}  // namespace
