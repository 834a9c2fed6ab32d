#include <gtest/gtest.h>

#include <list>

#include "support/MachineTestSupport.h"
#include "core/EventCallback.h"

namespace {

class RunLoopTest : public ::testing::Test {
protected:
    FakeClock clock;
    std::vector<std::string> log;
    // Events live in the fixture, declared before the machine: when the
    // machine goes, it asks every event still queued to discard itself.
    std::list<ScriptedEvent> events;
    ScriptedEvent& event(std::string label, std::uint32_t delay) { return events.emplace_back(std::move(label), delay, log); }
    MachineHandle machine = makeQuietMachine(clock);

    std::uint64_t dueOf(const char* name) const {
        for (const auto& entry : machine->eventQueue.list())
            if (std::string(entry.event->name()) == name) return entry.due;
        ADD_FAILURE() << name << " is not queued";
        return 0;
    }
};

// Memory starts as zeros, and the word 0x0000 is a 2-state NOP: a fresh
// machine executes NOPs from address 0.

TEST(Machine, AFreshMachineQueuesTheEventCallbackAt1000BesideTheTimersRunningFromReset) {
    FakeClock clock;
    auto machine = makeMachine(nullptr, nullptr, clock);
    std::vector<std::pair<std::string, std::uint64_t>> queued;
    for (const auto& entry : machine->eventQueue.list()) queued.emplace_back(entry.event->name(), entry.due);
    const std::vector<std::pair<std::string, std::uint64_t>> expected = {
        {"Timer G", 64}, {"EventCallback", 1000}, {"Timer C", 8192}, {"Timer A", 8192}};
    EXPECT_EQ(queued, expected);
}

TEST_F(RunLoopTest, AFreshMachineStartsAtTimeZeroWithTheCpuCleared) {
    ASSERT_EQ(machine->eventQueue.size(), 1u);
    EXPECT_STREQ(machine->eventQueue.list().front().event->name(), "EventCallback");
    EXPECT_EQ(machine->eventQueue.list().front().due, 1000u);
    EXPECT_EQ(machine->machineTime(), 0u);
    EXPECT_EQ(machine->cpu.ccr(), 0x80);
    EXPECT_EQ(machine->cpu.pc, 0);
    for (std::uint16_t reg : machine->cpu.words) EXPECT_EQ(reg, 0);
}

TEST_F(RunLoopTest, TheFirstSliceRunsUpToTheEventCallback) {
    machine->runSlice();
    EXPECT_EQ(machine->machineTime(), 1000u);
    EXPECT_EQ(machine->cpu.pc, 1000);  // 500 NOPs
}

TEST_F(RunLoopTest, EventsDueAtTheSameTimeFireNewestFirst) {
    ScriptedEvent& first = event("first", 0);
    ScriptedEvent& second = event("second", 0);
    machine->schedule(first);
    machine->schedule(second);
    machine->runSlice();
    machine->runSlice();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(first.releases, 1);
}

TEST_F(RunLoopTest, ASliceWhoseEventIsDueNowExecutesNothing) {
    ScriptedEvent& now = event("now", 0);
    machine->schedule(now);
    machine->runSlice();
    EXPECT_EQ(log, std::vector<std::string>{"now"});
    EXPECT_EQ(machine->machineTime(), 0u);
    EXPECT_EQ(machine->cpu.pc, 0);
}

TEST_F(RunLoopTest, AZeroDelayEventScheduledWhileFiringComesBeforeEverythingQueued) {
    ScriptedEvent& queued = event("queued", 100);
    ScriptedEvent& firing = event("firing", 100);
    ScriptedEvent& immediate = event("immediate", 0);
    machine->schedule(queued);
    machine->schedule(firing);
    firing.onFire = [&] { machine->schedule(immediate); };
    machine->runSlice();
    const std::uint16_t pcAfterFiring = machine->cpu.pc;
    machine->runSlice();
    machine->runSlice();
    EXPECT_EQ(log, (std::vector<std::string>{"firing", "immediate", "queued"}));
    EXPECT_EQ(machine->machineTime(), 100u);
    EXPECT_EQ(machine->cpu.pc, pcAfterFiring);
}

TEST_F(RunLoopTest, WhileHaltedTimeStandsStillAndARepeatingEventComesFirstAgain) {
    machine->powerDown.powerMode = PowerMode::SleepHigh;
    ScriptedEvent& ticker = event("ticker", 50);
    ScriptedEvent& other = event("other", 50);
    machine->schedule(other);
    machine->schedule(ticker);
    ticker.repeatCount = 5;
    for (int slice = 0; slice < 3; ++slice) machine->runSlice();
    EXPECT_EQ(machine->machineTime(), 0u);
    EXPECT_EQ(machine->cpu.pc, 0);
    // ticker fires, is rescheduled at the same unchanged due time as newest,
    // and so comes before "other" again.
    EXPECT_EQ(log, (std::vector<std::string>{"ticker", "ticker", "ticker"}));
}

TEST_F(RunLoopTest, RepeatingEventsAreRescheduledFromTheTimeTheyFired) {
    ScriptedEvent& ticker = event("ticker", 300);
    ticker.repeatCount = 1;
    machine->schedule(ticker);
    machine->runSlice();
    EXPECT_EQ(machine->machineTime(), 300u);
    EXPECT_EQ(dueOf("ticker"), 600u);
}

// An event that comes back at once for ever (a timer's tick without a clock)
// would stand machine time still and keep the EventCallback from its turn:
// it fires twice at a time, and the CPU runs in between. (Once, an event may
// come back at once: a key held for no time.)
TEST_F(RunLoopTest, AnEventComingBackAtOnceForEverLetsMachineTimeGoOn) {
    ScriptedEvent& spinner = event("spinner", 0);
    spinner.repeatCount = 1'000'000;
    machine->schedule(spinner);
    for (int slice = 0; slice < 5000 && machine->machineTime() < 1000; ++slice) machine->runSlices(1000);
    EXPECT_GE(machine->machineTime(), 1000u);
}

struct PeriodCase {
    std::uint64_t elapsedTicks;  // host ticks between construction and the first firing
    std::uint32_t expectedPeriod;
};

class EventCallbackPeriod : public ::testing::TestWithParam<PeriodCase> {};

// The fake clock gives 1,000 ticks per 10 ms, so a firing after e ticks
// measures 1000 x 1000 / e states per 10 ms, and the period moves halfway there.
TEST_P(EventCallbackPeriod, MovesHalfwayTowardsTenMillisecondsOfStates) {
    FakeClock clock;
    auto machine = makeQuietMachine(clock);
    clock.now = GetParam().elapsedTicks;
    machine->runSlice();
    EXPECT_EQ(machine->eventQueue.list().front().due, 1000u + GetParam().expectedPeriod);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventCallbackPeriod,
                         ::testing::Values(PeriodCase{1000, 1000},  // exactly real time
                                           PeriodCase{500, 1500},   // host twice as fast
                                           PeriodCase{4000, 625},   // host four times slower
                                           PeriodCase{0, 1000}));   // no tick elapsed: unchanged

TEST(EventCallback, PeriodNeverExceedsOneMillionStates) {
    FakeClock clock;
    auto machine = makeQuietMachine(clock);
    EventCallback callback(*machine, nullptr, nullptr, clock);
    for (int firing = 0; firing < 4; ++firing) {
        clock.now += 1;
        callback.fire();
        EXPECT_LE(callback.period, EventCallback::maximumPeriod);
    }
    EXPECT_EQ(callback.period, EventCallback::maximumPeriod);
}

struct CallbackRecord {
    int calls = 0;
    Machine* seen = nullptr;
    int stopAfter = 0;
};

int recordCall(Machine* machine, void* data) {
    auto* record = static_cast<CallbackRecord*>(data);
    ++record->calls;
    record->seen = machine;
    if (record->calls == record->stopAfter) machine->stop();
    return 0;
}

TEST(Run, SleepsAfterTheFirstSliceAndStopsAtTheEndOfTheSliceThatCalledStop) {
    FakeClock clock;
    CallbackRecord record;
    record.stopAfter = 3;
    // Declared before the machine: still queued when the machine goes.
    std::vector<std::string> log;
    ScriptedEvent late("late", 1'000'000, log);
    auto machine = makeQuietMachine(clock, recordCall, &record);
    machine->schedule(late);

    machine->run();

    EXPECT_EQ(record.calls, 3);
    EXPECT_EQ(record.seen, machine.get());
    EXPECT_FALSE(machine->isRunning());
    // Each firing had no tick elapsed, so the period stayed 1000.
    EXPECT_EQ(machine->machineTime(), 3000u);
    // The slice that called stop() completed: the callback is queued again.
    EXPECT_EQ(machine->eventQueue.list().front().due, 4000u);
    // 1000 > 0 after the first slice: one sleep; the next mark is 161,000 ahead.
    EXPECT_EQ(clock.sleeps, std::vector<unsigned>{20});
}

// runUntil, the entry through which a host drives machine time.

// A fresh machine executes 2-state NOPs from address 0; the EventCallback,
// its clock standing still, keeps its period of 1000 states.
TEST_F(RunLoopTest, RunUntilRunsSliceAfterSliceUpToTheTarget) {
    machine->start();
    machine->runUntil(10'000);
    EXPECT_EQ(machine->machineTime(), 10'000u);
    EXPECT_EQ(machine->cpu.pc, 10'000);

    // The last slice ends at its event, here beyond the target.
    machine->runUntil(10'500);
    EXPECT_EQ(machine->machineTime(), 11'000u);
}

TEST_F(RunLoopTest, RunUntilStopsWhenTheCpuHalts) {
    // NOP; SLEEP, from the reset vector 0x0004.
    const std::uint8_t program[] = {0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x80};
    machine->loadRom(program, sizeof program);
    machine->reset();
    machine->runUntil(10'000);
    EXPECT_TRUE(machine->isIdle());
    EXPECT_EQ(machine->machineTime(), 4u);
}

// Machine time stands still while the CPU is halted: each call fires one
// event, so that the host decides how long it lets the halted machine spin.
TEST_F(RunLoopTest, RunUntilFiresOneEventACallWhileTheCpuIsHalted) {
    machine->powerDown.powerMode = PowerMode::SleepHigh;
    machine->schedule(event("first", 100));
    machine->schedule(event("second", 200));

    machine->runUntil(10'000);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    machine->runUntil(10'000);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(machine->machineTime(), 0u);
}

TEST_F(RunLoopTest, RunUntilEndsWithTheSliceInWhichTheRunIsStopped) {
    ScriptedEvent& stopper = event("stopper", 2500);
    stopper.onFire = [&] { machine->stop(); };
    machine->schedule(stopper);

    machine->start();
    machine->runUntil(10'000);
    EXPECT_EQ(machine->machineTime(), 2500u);
    EXPECT_FALSE(machine->isRunning());
}

}  // namespace

namespace {

int countCall(Machine*, void* data) {
    ++*static_cast<int*>(data);
    return 0;
}

TEST(RunSlice, ASliceCutShortStillFiresItsEventAtTheEarlierTime) {
    FakeClock clock;
    int callbacks = 0;
    auto machine = makeQuietMachine(clock, countCall, &callbacks);
    // NOP; SLEEP: entering a sleep mode ends the slice after the SLEEP.
    const std::uint8_t program[] = {0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x80};
    machine->loadRom(program, sizeof program);
    machine->reset();
    machine->runSlice();
    EXPECT_EQ(machine->machineTime(), 4u);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(machine->powerDown.isHalted());
    machine->runSlice();
    EXPECT_EQ(machine->machineTime(), 4u);
    EXPECT_EQ(callbacks, 2);
}

}  // namespace
