/*
 * Tests the key numbering conversions and the events that press and release a key on the emulated
 * chip. The fixture parks the CPU in a branch to itself, so running instructions changes nothing
 * else, and drives the machine with a stepping clock. Each test checks the key switch state and
 * the machine time. It also compares the queue size with the events standing at construction,
 * showing that the key events leave the queue once they are done.
 */
#include "core/KeyCode.h"
#include "core/KeyPressEvents.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Machine.h"
#include "support/MachineTestSupport.h"
#include "support/SteppingClock.h"

namespace {

// Key number 21 matches key code 35 in the KeyCode case below.
constexpr KeyNumber key{21};  // KeyCode 35

class KeyPresses : public ::testing::Test {
protected:
    KeyPresses() {
        // The CPU spins on a branch to itself with interrupts masked.
        constexpr std::uint16_t loop = 0x1000;
        // 0x40FE branches by -2, back onto itself.
        machine->addressSpace.writeWord(loop, 0x40FE);  // BRA -2
        machine->cpu.pc = loop;
    }

    // 1 while the key is down, 0 while it is up.
    std::uint8_t keyState() { return machine->chip.keySwitch(key).state(); }
    // The level seen on IRQ3's pin-function switch, which shows the key's return line.
    Level irq3Line() { return machine->chip.pinFunctionSwitches[3]->sw1.level; }

    // Runs slices until machine time reaches `time`.
    void runUntil(std::uint64_t time) {
        while (machine->machineTime() < time) machine->runSlice();
    }

    SteppingClock clock;
    MachineHandle machine = makeMachine(nullptr, nullptr, clock);
    // The run loop's callback and whatever the devices keep queued.
    const std::size_t standingEvents = machine->eventQueue.size();
};

TEST(KeyCode, KeysAreNumberedDownTheColumns) {
    struct Case {
        int keyCode;
        int keyNumber;
    };
    // The tens digit of a code is its column and the units digit its row, and the number is
    // (column - 1) × 8 + row. For example, 35 gives 2 × 8 + 5 = 21, and 58 gives 4 × 8 + 8 = 40.
    for (const Case c : {Case{11, 1}, Case{12, 2}, Case{18, 8}, Case{21, 9}, Case{22, 10}, Case{35, 21}, Case{58, 40}})
        EXPECT_EQ(keyNumberOf(KeyCode{c.keyCode}).value, c.keyNumber) << c.keyCode;
}

TEST(KeyCode, TheFaceplateOrderRunsAlongTheRows) {
    struct Case {
        int keyIndex;
        int keyCode;
    };
    // The index runs along the rows as (row - 1) × 5 + (column - 1). For example, 51 gives 0 + 4 =
    // 4, 12 gives 5 + 0 = 5, and 48 gives 35 + 3 = 38.
    for (const Case c : {Case{0, 11}, Case{1, 21}, Case{4, 51}, Case{5, 12}, Case{38, 48}, Case{39, 58}}) {
        EXPECT_EQ(keyCodeOf(KeyIndex{c.keyIndex}).value, c.keyCode) << c.keyIndex;
        EXPECT_EQ(keyIndexOf(KeyCode{c.keyCode}).value, c.keyIndex) << c.keyCode;
    }
}

TEST_F(KeyPresses, PressAndReleaseFireInTheNextSliceWithoutAnInstruction) {
    // Scan line P33 driving low, so that the key's return line shows the press.
    machine->chip.port3[3]->direction.setState(1);
    // Brings the pin levels up to date with the new direction before the key is pressed.
    machine->chip.reevaluate();
    const std::uint16_t pc = machine->cpu.pc;

    machine->pressKey(key);
    machine->runSlice();
    EXPECT_EQ(keyState(), 1);
    EXPECT_EQ(irq3Line(), Level::Low);
    // The press takes effect inside the slice with no instruction run: time is still 0 and the PC
    // is unchanged.
    EXPECT_EQ(machine->machineTime(), 0u);
    EXPECT_EQ(machine->cpu.pc, pc);

    machine->releaseKey(key);
    machine->runSlice();
    EXPECT_EQ(keyState(), 0);
    EXPECT_EQ(irq3Line(), Level::Floating);
    EXPECT_EQ(machine->machineTime(), 0u);
    EXPECT_EQ(machine->eventQueue.size(), standingEvents);
}

TEST_F(KeyPresses, AQuickClickLeavesTheKeyDownBecauseTheReleaseFiresFirst) {
    machine->pressKey(key);
    machine->releaseKey(key);
    // Both events are due at the same time, and the newest goes first among equals. The release
    // therefore fires first, on a key already up, and the press fires after it, leaving the key
    // down.
    machine->runSlice();
    EXPECT_EQ(keyState(), 0);
    machine->runSlice();
    EXPECT_EQ(keyState(), 1);
}

// What the front panel sends instead of the release of a quick click.
TEST_F(KeyPresses, AQuickClickEndedByATimedPressHoldsTheKeyForTheTimedPress) {
    constexpr std::uint64_t hold = 60 * KeyPressTimed::statesPerUnit;
    machine->pressKey(key);
    // The timed press, queued last at the same time, fires before the plain press. The plain press
    // then finds the key already down, and the timed release ends the hold.
    machine->pressKeyFor(60, key);
    machine->runSlice();
    machine->runSlice();
    EXPECT_EQ(keyState(), 1);
    while (keyState() == 1) {
        // firingSlack bounds how far past its due time the release may fire.
        ASSERT_LT(machine->machineTime(), hold + firingSlack);
        machine->runSlice();
    }
    EXPECT_GE(machine->machineTime(), hold);
    EXPECT_EQ(machine->eventQueue.size(), standingEvents);
}

TEST_F(KeyPresses, PressingAKeyThatIsDownLeavesItDownUntilOneRelease) {
    machine->pressKey(key);
    machine->pressKey(key);
    machine->runSlice();
    machine->runSlice();
    EXPECT_EQ(keyState(), 1);
    machine->releaseKey(key);
    machine->runSlice();
    EXPECT_EQ(keyState(), 0);
}

TEST_F(KeyPresses, ATimedPressHoldsTheKeyForDurationTimes8000States) {
    // 60 units at statesPerUnit each; at 8000 states per unit that is 480,000 states.
    constexpr std::uint64_t hold = 60 * KeyPressTimed::statesPerUnit;
    machine->pressKeyFor(60, key);
    machine->runSlice();
    EXPECT_EQ(keyState(), 1);
    EXPECT_EQ(machine->machineTime(), 0u);

    while (keyState() == 1) {
        ASSERT_LT(machine->machineTime(), hold + firingSlack);
        machine->runSlice();
    }
    EXPECT_GE(machine->machineTime(), hold);
    EXPECT_EQ(machine->eventQueue.size(), standingEvents);
}

TEST_F(KeyPresses, TheFirstOfTwoOverlappingTimedPressesToEndReleasesTheKey) {
    constexpr std::uint64_t unit = KeyPressTimed::statesPerUnit;
    machine->pressKeyFor(10, key);
    runUntil(5 * unit);
    const std::uint64_t secondStart = machine->machineTime();
    // A second press starts half-way through the first, at about 5 units, and would end near 15.
    machine->pressKeyFor(10, key);
    machine->runSlice();
    EXPECT_EQ(keyState(), 1);

    runUntil(10 * unit + firingSlack);
    // The first press's end, at 10 units, lifts the key even though the second press is still
    // running.
    EXPECT_EQ(keyState(), 0);
    EXPECT_LT(machine->machineTime(), secondStart + 10 * unit);

    runUntil(secondStart + 10 * unit + firingSlack);
    // The second press's end then finds the key already up and leaves it up.
    EXPECT_EQ(keyState(), 0);
    EXPECT_EQ(machine->eventQueue.size(), standingEvents);
}

TEST_F(KeyPresses, ATimedPressOfZeroGoesDownAndUpWithNoInstructionBetween) {
    const std::uint16_t pc = machine->cpu.pc;
    // With a duration of zero the release is due at once, so it fires in the very next slice.
    machine->pressKeyFor(0, key);
    machine->runSlice();
    EXPECT_EQ(keyState(), 1);
    machine->runSlice();
    EXPECT_EQ(keyState(), 0);
    EXPECT_EQ(machine->machineTime(), 0u);
    EXPECT_EQ(machine->cpu.pc, pc);
    EXPECT_EQ(machine->eventQueue.size(), standingEvents);
}

TEST(KeyPressEvent, NamesItsKind) {
    auto machine = makeMachine();
    KeyPressDown down(machine->chip, KeyNumber{1});
    KeyPressUp up(machine->chip, KeyNumber{1});
    KeyPressTimed timed(machine->chip, KeyNumber{1}, 3);
    EXPECT_STREQ(down.name(), "KeyPressDown");
    EXPECT_STREQ(up.name(), "KeyPressUp");
    EXPECT_STREQ(timed.name(), "KeyPressTimed");
    EXPECT_FALSE(down.repeats());
    EXPECT_FALSE(up.repeats());
    // Before its first firing the timed event has no delay. After that firing it asks to repeat
    // after duration × statesPerUnit states, here 3 units. After its second firing it stops
    // repeating and its delay returns to 0.
    EXPECT_EQ(timed.delay(), 0u);
    timed.fire();
    EXPECT_TRUE(timed.repeats());
    EXPECT_EQ(timed.delay(), 3 * KeyPressTimed::statesPerUnit);
    timed.fire();
    EXPECT_FALSE(timed.repeats());
    EXPECT_EQ(timed.delay(), 0u);
}

}  // namespace
