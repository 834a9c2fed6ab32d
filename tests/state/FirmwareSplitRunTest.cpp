// The calculator firmware typed on: a TVM solve, a value stored, OFF and ON,
// the value recalled. The run is saved and restored into a new machine
// after every turn of the run loop (with a key held, while the firmware
// computes, while it sleeps and while it is off) and must stay exactly as
// the same run done in one machine: memory, registers, devices, event
// queue, machine time and display.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "firmware/board/CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"
#include "frontpanel/DisplayText.h"
#include "state/StateTestSupport.h"
#include "support/SteppingClock.h"

namespace {

constexpr const char* keySequence = "360 N 200000 PV 1264.14 ± PMT 0 FV I/YR 5 STO 1 SHIFT ON/C ON/C RCL 1 + 2 =";
constexpr const char* finalDisplay = "7.00";
constexpr int turnLimit = 200'000;

// The firmware run turn by turn, each key typed as the runner types it once
// the calculator has come to rest after the one before.
class TypedRun {
public:
    explicit TypedRun(const std::vector<int>& keys) : keys(keys) {
        const std::vector<std::uint8_t>& rom = firmwareImage();
        machine->loadRom(rom.data(), static_cast<std::uint32_t>(rom.size()));
        machine->reset();
    }

    // The CPU halted with nothing queued but the EventCallback: only a key
    // can wake it.
    bool atRest() const {
        return machine->powerDown.isHalted() && machine->pendingInterrupts() == 0 && machine->eventQueue.size() == 1;
    }
    bool finished() const { return next == keys.size() && atRest(); }

    void runTo(int lastTurn) {
        for (; turn < lastTurn && !finished(); ++turn) {
            if (next < keys.size() && atRest())
                machine->pressKeyFor(CalculatorSession::typedKeyDuration, KeyNumber{keys[next++]});
            machine->runSlice();
        }
    }

    // Saved and restored into a new machine, with a new host clock.
    void hop() {
        const std::vector<std::uint8_t> saved = stateBytes(*machine);
        clocks.push_back(std::make_unique<SteppingClock>());
        machine = restoredMachine(*clocks.back(), firmwareImage(), saved);
    }

    std::string display() {
        return describeDisplay(machine->readDisplay());
    }

    std::vector<std::unique_ptr<SteppingClock>> clocks{1};
    MachineHandle machine =
        makeMachine(nullptr, nullptr, *(clocks[0] = std::make_unique<SteppingClock>()));
    int turn = 0;

private:
    std::vector<int> keys;
    std::size_t next = 0;
};

// Where in the firmware's work a split falls.
std::string momentOf(const Machine& machine) {
    const bool keyDown = std::ranges::any_of(machine.chip.keySwitches, [](const Switch* key) { return key && key->state() != 0; });
    if (machine.powerDown.powerMode == PowerMode::Standby) return keyDown ? "off, key down" : "off";
    if (keyDown) return "key down";
    return machine.powerDown.isHalted() ? "asleep" : "computing";
}

TEST(FirmwareSplitRunTest, TypedRunSplitAtManyPointsEndsAsTheRunInOneGo) {
    const std::vector<int> keys = keyNumbers(keySequence);
    TypedRun inOneGo(keys);
    TypedRun split(keys);

    // A split after every turn of the run loop, so that every kind of moment
    // is among them.
    std::map<std::string, int> splitsAt;
    for (int turn = 1; !inOneGo.finished(); ++turn) {
        ASSERT_LT(turn, turnLimit) << "the firmware does not come to rest";
        inOneGo.runTo(turn);
        split.runTo(turn);
        ++splitsAt[momentOf(*split.machine)];
        split.hop();
        ASSERT_EQ(stateBytes(*split.machine), stateBytes(*inOneGo.machine)) << "after the split at turn " << turn;
    }
    split.runTo(turnLimit);

    EXPECT_TRUE(split.finished());
    EXPECT_EQ(split.turn, inOneGo.turn);
    EXPECT_EQ(split.machine->machineTime(), inOneGo.machine->machineTime());
    EXPECT_EQ(stateBytes(*split.machine), stateBytes(*inOneGo.machine));
    EXPECT_EQ(split.display(), finalDisplay);
    EXPECT_EQ(inOneGo.display(), finalDisplay);
    for (const char* moment : {"key down", "computing", "asleep", "off"})
        EXPECT_GT(splitsAt[moment], 0) << "no split " << moment;
}

}  // namespace
