// A run of the key-scan ROM (it sleeps, wakes on each key, scans the matrix,
// goes to standby and halts) is saved and restored into a new machine at
// many points on the way, and must end exactly as the same run done in one
// machine: memory, registers, devices, event queue and machine time.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/KeyCode.h"
#include "state/StateTestSupport.h"
#include "support/RomFiles.h"

namespace {

// Keys typed at given turns of the run loop: six that wake the ROM from
// sleep, then ON/C, which alone wakes it from standby.
struct TypedKey {
    int slice;
    int keyCode;
};
constexpr TypedKey typedKeys[] = {{300, 11}, {900, 23}, {1500, 35}, {2100, 47}, {2700, 52}, {3300, 22}, {3900, 18}};
constexpr int keyHoldUnits = 4;  // x 8,000 states
constexpr int runSlices = 4600;

class ScriptedRun {
public:
    explicit ScriptedRun(const std::vector<std::uint8_t>& rom) : rom(rom) {
        machine->loadRom(rom.data(), static_cast<std::uint32_t>(rom.size()));
        machine->reset();
    }

    void runTo(int lastSlice) {
        for (; slice < lastSlice; ++slice) {
            for (const TypedKey& key : typedKeys)
                if (key.slice == slice) machine->pressKeyFor(keyHoldUnits, keyNumberOf(KeyCode{key.keyCode}));
            machine->runSlice();
        }
    }

    // Saved and restored into a new machine, with a new host clock.
    void hop() {
        const std::vector<std::uint8_t> saved = stateBytes(*machine);
        clocks.push_back(std::make_unique<FakeClock>());
        machine = restoredMachine(*clocks.back(), rom, saved);
    }

    std::vector<std::unique_ptr<FakeClock>> clocks{1};
    MachineHandle machine = makeMachine(nullptr, nullptr, *(clocks[0] = std::make_unique<FakeClock>()));
    int slice = 0;

private:
    const std::vector<std::uint8_t>& rom;
};

TEST(SplitRunTest, RunSplitAtManyPointsEndsAsTheRunInOneGo) {
    const std::vector<std::uint8_t> rom = readRomImage(KEYSCAN_ROM);
    ASSERT_FALSE(rom.empty()) << KEYSCAN_ROM;
    ScriptedRun inOneGo(rom);
    ScriptedRun split(rom);

    // Split points a prime number of turns apart, so that they fall in
    // sleep, in scans, in standby and while keys are held.
    int hops = 0;
    for (int point = 37; point < runSlices; point += 113) {
        inOneGo.runTo(point);
        split.runTo(point);
        split.hop();
        ++hops;
        ASSERT_EQ(stateBytes(*split.machine), stateBytes(*inOneGo.machine)) << "after the split at turn " << point;
    }
    inOneGo.runTo(runSlices);
    split.runTo(runSlices);

    EXPECT_EQ(stateBytes(*split.machine), stateBytes(*inOneGo.machine));
    EXPECT_EQ(split.machine->machineTime(), inOneGo.machine->machineTime());
    EXPECT_EQ(split.machine->readDisplay(), inOneGo.machine->readDisplay());

    // The run did what the ROM is for: every key woke it, the last from standby.
    std::uint8_t wakeups = 0, inStandby = 0;
    split.machine->readMemory(requiredRomSymbol(KEYSCAN_SYMBOLS, "wakeups"), &wakeups, 1);
    split.machine->readMemory(requiredRomSymbol(KEYSCAN_SYMBOLS, "in_standby"), &inStandby, 1);
    EXPECT_EQ(wakeups, std::size(typedKeys));
    EXPECT_EQ(inStandby, 1);
    EXPECT_GT(hops, 30);
}

}  // namespace
