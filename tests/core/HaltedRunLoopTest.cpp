#include <gtest/gtest.h>

#include <algorithm>
#include <list>

#include "memory/RegisterAddresses.h"
#include "support/MachineTestSupport.h"

// The run loop while the CPU is halted: the host still gets its turns, and an
// interrupt that wakes the CPU lets the slice's event wait for its due time.

namespace {

struct HostCalls {
    HostClock* clock = nullptr;  // the machine's
    std::vector<std::uint64_t> at;  // host clock counter at each call
    std::vector<bool> idle;
    std::size_t stopAfter = 0;
};

int recordHostCall(Machine* machine, void* data) {
    auto* calls = static_cast<HostCalls*>(data);
    calls->at.push_back(calls->clock->counter());
    calls->idle.push_back(machine->isIdle());
    if (calls->at.size() == calls->stopAfter) machine->stop();
    return 0;
}

class HaltedRunLoop : public ::testing::Test {
protected:
    FakeClock clock;
    HostCalls calls;
    std::vector<std::string> log;
    // Events live in the fixture, declared before the machine: when the
    // machine goes, it asks every event still queued to discard itself.
    std::list<ScriptedEvent> events;
    ScriptedEvent& event(std::string label, std::uint32_t delay) { return events.emplace_back(std::move(label), delay, log); }
    MachineHandle machine = makeQuietMachine(clock, recordHostCall, &calls);

    HaltedRunLoop() {
        calls.clock = &clock;
        machine->powerDown.powerMode = PowerMode::SleepHigh;
    }
};

// A timer-like event due before the EventCallback reschedules itself at the
// unchanged machine time and would come first forever; each firing takes
// 1 ms of host time here (100 ticks of the fake clock).
TEST_F(HaltedRunLoop, AnEventThatAlwaysComesFirstDoesNotStarveTheHost) {
    ScriptedEvent& ticker = event("ticker", 50);
    ticker.repeatCount = 1'000'000;
    ticker.onFire = [&] { clock.now += 100; };
    machine->schedule(ticker);
    calls.stopAfter = 3;

    machine->run();

    ASSERT_EQ(calls.at.size(), 3u);
    EXPECT_EQ(calls.at, (std::vector<std::uint64_t>{1000, 2000, 3000}));
    EXPECT_EQ(calls.idle, (std::vector<bool>{true, true, true}));
    // The machine's own order is unchanged: only the ticker fired.
    EXPECT_EQ(log.size(), 30u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ticker"), 30);
    EXPECT_EQ(machine->machineTime(), 0u);
    EXPECT_EQ(machine->eventQueue.list().front().event, &ticker);
}

// A slow host shrinks the EventCallback's period: due again first after each
// of its firings, it would keep every other event from coming.
TEST_F(HaltedRunLoop, TheEventCallbackGivesWayToTheMachinesOwnEvents) {
    Event* callback = machine->eventQueue.list().front().event;
    machine->cancel(*callback);
    machine->eventQueue.insert(*callback, 10);
    ScriptedEvent& later = event("later", 5000);
    machine->schedule(later);
    machine->runSlice();
    EXPECT_EQ(log, std::vector<std::string>{"later"});
    EXPECT_EQ(machine->eventQueue.list().front().event, callback);
    EXPECT_EQ(machine->machineTime(), 0u);
}

TEST_F(HaltedRunLoop, TheHostIsNotCalledTwiceWithinTenMilliseconds) {
    ScriptedEvent& ticker = event("ticker", 50);
    ticker.repeatCount = 1'000'000;
    ticker.onFire = [&] {
        clock.now += 100;
        if (log.size() == 25) machine->stop();
    };
    machine->schedule(ticker);

    machine->run();

    EXPECT_EQ(calls.at, (std::vector<std::uint64_t>{1000, 2000}));
}

// vector 4 is IRQ0; a SleepHigh CPU wakes on every source.
class WakingSlice : public HaltedRunLoop {
protected:
    WakingSlice() {
        machine->addressSpace.writeByte(RegisterAddress::IENR1, 0x01);
        machine->addressSpace.writeWord(2 * 4, 0x2000);
        machine->cpu.setWordRegister(7, 0xFF80);
        machine->cpu.setCcr(0);
    }
};

TEST_F(WakingSlice, AnEventNotYetDueWaitsWhenTheSliceWakesTheCpu) {
    ScriptedEvent& late = event("late", 500);
    ScriptedEvent& sameTime = event("same time", 500);
    std::uint64_t firedAt = 0;
    late.onFire = [&] { firedAt = machine->machineTime(); };
    machine->schedule(sameTime);
    machine->schedule(late);
    machine->raiseIrq(0);

    machine->runSlice();
    EXPECT_FALSE(machine->isIdle());
    EXPECT_EQ(machine->cpu.pc, 0x2000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(machine->eventQueue.list().front().event, &late);
    EXPECT_EQ(machine->eventQueue.list().front().due, 500u);

    machine->runSlice();
    machine->runSlice();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "same time"}));
    EXPECT_EQ(firedAt, 500u);
}

TEST_F(WakingSlice, WithoutAWakeTheEventStillFiresAtOnce) {
    ScriptedEvent& late = event("late", 500);
    machine->schedule(late);
    machine->addressSpace.writeByte(RegisterAddress::IENR1, 0x00);
    machine->raiseIrq(0);

    machine->runSlice();
    EXPECT_TRUE(machine->isIdle());
    EXPECT_EQ(log, std::vector<std::string>{"late"});
    EXPECT_EQ(machine->machineTime(), 0u);
}

// A key typed while the calculator sleeps: the wake-up must not release it.
TEST_F(WakingSlice, ATimedKeyPressIsStillDownAfterTheWake) {
    constexpr KeyNumber key{21};
    ScriptedEvent& wake = event("wake", 0);
    wake.onFire = [&] { machine->raiseIrq(0); };
    // Halted, the EventCallback's period grows to its cap, so the end of the
    // key press becomes the earliest event.
    Event* callback = machine->eventQueue.list().front().event;
    machine->cancel(*callback);
    machine->eventQueue.insert(*callback, 1'000'000);
    machine->pressKeyFor(60, key);
    machine->runSlice();  // the key goes down
    machine->schedule(wake);
    machine->runSlice();  // wake fires and requests IRQ0
    machine->runSlice();  // the timed release is early: the interrupt wakes the CPU first
    EXPECT_FALSE(machine->isIdle());
    EXPECT_EQ(machine->chip.keySwitch(key).state(), 1);
    while (machine->machineTime() < 480'000) machine->runSlice();
    EXPECT_EQ(machine->chip.keySwitch(key).state(), 0);
}

}  // namespace
