#include "core/KeyQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/EventCallback.h"
#include "core/Machine.h"
#include "memory/MemoryMap.h"
#include "memory/RegisterAddresses.h"
#include "support/MachineTestSupport.h"
#include "support/SteppingClock.h"

namespace {

constexpr std::uint64_t hold = KeyQueue::holdStates;
constexpr int onClear = 8;  // keyNumber of KeyCode 18

// One key going down or up, and the machine time at which it was seen.
struct Change {
    std::uint64_t at;
    int key;
    bool down;
};

class KeyQueueTest : public ::testing::Test {
protected:
    KeyQueueTest() {
        // The CPU spins on a branch to itself with interrupts masked, and
        // the timers are stopped (all module clocks off).
        machine->addressSpace.writeByte(RegisterAddress::CKSTPR1, 0x00);
        constexpr std::uint16_t loop = 0x1000;
        machine->addressSpace.writeWord(loop, 0x40FE);  // BRA -2
        machine->cpu.pc = loop;
    }

    KeyQueue& keys() { return machine->keyQueue; }

    // Runs slices until machine time reaches `until`, noting every key that
    // changes; or, without `until`, until the queue is idle.
    void run(std::optional<std::uint64_t> until = std::nullopt) {
        for (int slices = 0; (until ? machine->machineTime() < *until : !keys().idle()) && slices < 1'000'000; ++slices) {
            machine->runSlice();
            for (int key = 1; key <= Keys::count; ++key) {
                const bool down = machine->chip.keySwitch(KeyNumber{key}).state() == 1;
                if (down != wasDown[static_cast<std::size_t>(key)]) changes.push_back({machine->machineTime(), key, down});
                wasDown[static_cast<std::size_t>(key)] = down;
            }
        }
    }

    // The changes seen, each at its expected time or within firingSlack after it.
    void expectChanges(const std::vector<Change>& expected) {
        ASSERT_EQ(changes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("change " + std::to_string(i));
            EXPECT_EQ(changes[i].key, expected[i].key);
            EXPECT_EQ(changes[i].down, expected[i].down);
            EXPECT_GE(changes[i].at, expected[i].at);
            EXPECT_LT(changes[i].at, expected[i].at + firingSlack);
        }
    }

    void showBusy(bool lit) {
        constexpr int busySegment = 115;
        machine->addressSpace.writeByte(RegisterAddress::LCR, 0x20);  // the display on
        machine->addressSpace.writeByte(MemoryMap::displayStart + busySegment / 8, lit ? 1 << busySegment % 8 : 0);
        keys().holdBackWhileLit(busySegment, KeyNumber{onClear});
    }

    SteppingClock clock;
    MachineHandle machine = makeMachine(nullptr, nullptr, clock);
    std::array<bool, Keys::count + 1> wasDown{};  // by KeyNumber
    std::vector<Change> changes;
};

// However they arrive, keys go down one at a time, each held and then left
// up for a typed key's time, in the order given.
TEST_F(KeyQueueTest, KeysGivenTogetherGoDownOneAfterTheOther) {
    keys().give(KeyAction::type(KeyNumber{21}));
    keys().give(KeyAction::press(KeyNumber{1}));
    keys().give(KeyAction::release(KeyNumber{1}));  // a click whose press and release came in one batch
    keys().give(KeyAction::type(KeyNumber{21}));
    keys().give(KeyAction::type(KeyNumber{22}));
    run();
    expectChanges({{0, 21, true},
                   {hold, 21, false},
                   {2 * hold, 1, true},
                   {3 * hold, 1, false},
                   {4 * hold, 21, true},
                   {5 * hold, 21, false},
                   {6 * hold, 22, true},
                   {7 * hold, 22, false}});
    EXPECT_GE(machine->machineTime(), 8 * hold);
}

TEST_F(KeyQueueTest, AKeyGivenAfterTheLastKeysTimeGoesAtOnce) {
    keys().give(KeyAction::press(KeyNumber{1}));
    run(3 * hold);
    keys().give(KeyAction::release(KeyNumber{1}));
    const std::uint64_t releasedAt = machine->machineTime();
    run();
    expectChanges({{0, 1, true}, {releasedAt, 1, false}});
}

// While the CPU runs with BUSY lit, the keys wait; ON/C goes ahead of them
// at once, and the others follow in their order when BUSY goes out.
TEST_F(KeyQueueTest, ABusyCalculatorHoldsKeysBackButNotOnClear) {
    showBusy(true);
    keys().give(KeyAction::type(KeyNumber{21}));
    keys().give(KeyAction::type(KeyNumber{22}));
    run(hold);
    EXPECT_TRUE(changes.empty());
    keys().give(KeyAction::type(KeyNumber{onClear}));
    const std::uint64_t onClearAt = machine->machineTime();
    run(onClearAt + 4 * hold);
    EXPECT_EQ(changes.size(), 2u);
    showBusy(false);
    const std::uint64_t busyOutAt = machine->machineTime();
    run();
    ASSERT_EQ(changes.size(), 6u);
    EXPECT_EQ(changes[0].key, onClear);
    EXPECT_LT(changes[0].at, onClearAt + KeyQueue::busyCheckStates + firingSlack);
    EXPECT_EQ(changes[2].key, 21);
    EXPECT_GE(changes[2].at, busyOutAt);
    EXPECT_LT(changes[2].at, busyOutAt + KeyQueue::busyCheckStates + firingSlack);
    EXPECT_EQ(changes[4].key, 22);
}

// Machine time stands still while the CPU sleeps: each step of the queue
// comes early, one after the other, and still one key at a time. The host
// here is slow, 20 ms between turns: the EventCallback's period shrinks to
// its floor, and it is due again first after every turn.
TEST_F(KeyQueueTest, WhileTheCpuSleepsKeysStillGoOneAtATime) {
    clock.stepMicroseconds = 20'000;
    machine->powerDown.powerMode = PowerMode::SleepHigh;
    showBusy(true);  // not busy: the CPU sleeps
    for (const int key : {21, 22, 21}) keys().give(KeyAction::type(KeyNumber{key}));
    run();
    ASSERT_EQ(changes.size(), 6u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].key, (std::vector<int>{21, 21, 22, 22, 21, 21})[i]);
        EXPECT_EQ(changes[i].down, i % 2 == 0);
    }
    EXPECT_EQ(machine->machineTime(), 0u);
}

// The firmware starts the tick that settles its keyboard, then sleeps: SLEEP
// cuts the slice short, and the slice's event, the queue's, fires early. The
// key is not done with while the tick is still to come.
TEST_F(KeyQueueTest, AKeysTimeDoesNotEndBeforeTheMachinesOwnEvents) {
    struct StartsATick final : InstructionObserver {
        explicit StartsATick(ScriptedEvent& tick) : tick(tick) {}
        void beforeInstruction(Machine& m) override {
            if (!tick.isQueued()) m.schedule(tick);
            m.setInstructionObserver(nullptr);
        }
        ScriptedEvent& tick;
    };
    std::vector<std::string> log;
    ScriptedEvent tick("tick", 8192, log);
    tick.onFire = [&] { log.push_back(machine->chip.keySwitch(KeyNumber{1}).state() == 1 ? "key down" : "key up"); };
    StartsATick startsATick(tick);
    machine->addressSpace.writeWord(machine->cpu.pc, 0x0180);  // SLEEP
    Event& callback = machine->callbackEvent();
    machine->cancel(callback);
    machine->eventQueue.insert(callback, 100'000'000);

    keys().give(KeyAction::press(KeyNumber{1}));
    keys().give(KeyAction::release(KeyNumber{1}));
    machine->runSlice();  // the key goes down
    machine->setInstructionObserver(&startsATick);
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "key down"}));
    expectChanges({{0, 1, true}, {0, 1, false}});
}

// A timer left running while the CPU sleeps fires early again and again at
// one machine time, and nothing else would ever come: after some turns of
// the host the key's next event comes anyway.
TEST_F(KeyQueueTest, AfterHostTurnsAtOneMachineTimeTheNextKeyEventComes) {
    machine->powerDown.powerMode = PowerMode::SleepHigh;
    std::vector<std::string> log;
    ScriptedEvent ticker("ticker", 64, log);
    ticker.repeatCount = 1'000'000'000;
    machine->schedule(ticker);
    keys().give(KeyAction::type(KeyNumber{21}));
    for (int slice = 0; slice < 1000; ++slice) machine->runSlice();
    EXPECT_EQ(machine->chip.keySwitch(KeyNumber{21}).state(), 1);
    for (int turn = 0; turn < KeyQueue::haltedTurnLimit; ++turn) {
        EXPECT_EQ(machine->chip.keySwitch(KeyNumber{21}).state(), 1) << turn;
        keys().hostTurnWhileHalted();
        machine->runSlice();
    }
    EXPECT_EQ(machine->chip.keySwitch(KeyNumber{21}).state(), 0);
    EXPECT_EQ(machine->machineTime(), 0u);
    machine->cancel(ticker);
}

// The host's turns can run out right after a click was given, before the
// press has reached the switch (a turn may follow the last with no slice
// between): the press still comes first, then the release.
TEST_F(KeyQueueTest, TurnsRunningOutBeforeThePressReachesTheSwitchKeepTheOrder) {
    machine->powerDown.powerMode = PowerMode::SleepHigh;
    for (int turn = 1; turn < KeyQueue::haltedTurnLimit; ++turn) keys().hostTurnWhileHalted();
    keys().give(KeyAction::press(KeyNumber{1}));
    keys().give(KeyAction::release(KeyNumber{1}));
    keys().hostTurnWhileHalted();
    run();
    expectChanges({{0, 1, true}, {0, 1, false}});
}

// At the close: nothing more is pressed, and what the queue holds down goes
// up by events that a saved state keeps.
TEST_F(KeyQueueTest, AbandonedItLetsGoOfItsKeysAndDropsTheRest) {
    keys().give(KeyAction::press(KeyNumber{1}));
    keys().give(KeyAction::type(KeyNumber{21}));
    run(1);
    keys().abandon();
    const std::uint64_t abandonedAt = machine->machineTime();
    EXPECT_LT(abandonedAt, hold);
    EXPECT_TRUE(keys().idle());
    EXPECT_FALSE(keys().isQueued());
    run(4 * hold);
    expectChanges({{0, 1, true}, {abandonedAt, 1, false}});
}

// A restored machine may hold a key that nobody holds any more; a typed key
// under way keeps its own release.
TEST_F(KeyQueueTest, KeysLeftDownAfterARestoreAreReleased) {
    machine->pressKey(KeyNumber{5});
    machine->pressKeyFor(KeyQueue::typedKeyDuration, KeyNumber{6});
    run(1000);
    keys().releaseKeysLeftDown();
    run(2000);
    EXPECT_EQ(machine->chip.keySwitch(KeyNumber{5}).state(), 0);
    EXPECT_EQ(machine->chip.keySwitch(KeyNumber{6}).state(), 1);
    run(hold + firingSlack);
    EXPECT_EQ(machine->chip.keySwitch(KeyNumber{6}).state(), 0);
}

}  // namespace
