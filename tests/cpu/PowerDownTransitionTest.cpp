// The SLEEP transitions: every row and control index of the transition table
// against the transitions read as control bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

using namespace RegisterAddress;

struct ControlBits {
    bool lson, mson, ssby, tma3, dton;
};

// Bits 0 to 4 of the index are LSON, MSON, SSBY, TMA3 and DTON, e.g. 13 = 0b01101 gives LSON, SSBY
// and TMA3.
ControlBits bitsOf(unsigned index) {
    return {(index & 1) != 0, (index & 2) != 0, (index & 4) != 0, (index & 8) != 0, (index & 16) != 0};
}

// The transition table written as conditions. Only the two active modes and Subactive can leave
// their mode, and any unmatched combination keeps it.
PowerMode expectedAfterSleep(PowerMode mode, ControlBits b) {
    using enum PowerMode;
    if (mode == ActiveHigh || mode == ActiveMedium) {
        if (!b.lson && !b.mson && !b.ssby && !b.dton) return SleepHigh;
        if (b.mson && !b.lson && !b.ssby && !b.dton) return SleepMedium;
        if (b.ssby && !b.lson && !b.tma3 && !b.dton) return Standby;
        if (b.ssby && b.tma3 && !b.dton) return Watch;
        if (b.lson && b.ssby && b.tma3 && b.dton) return Subactive;
        // With DTON set, the two active speeds switch directly to each other without halting.
        if (mode == ActiveMedium && b.dton && !b.lson && !b.mson && !b.ssby) return ActiveHigh;
        if (mode == ActiveHigh && b.mson && b.dton && !b.lson && !b.ssby) return ActiveMedium;
    }
    if (mode == Subactive) {
        if (b.lson && b.tma3 && !b.ssby && !b.dton) return Subsleep;
        if (b.ssby && b.tma3 && !b.dton) return Watch;
        if (b.mson && b.ssby && b.tma3 && b.dton && !b.lson) return ActiveMedium;
        if (b.ssby && b.tma3 && b.dton && !b.lson && !b.mson) return ActiveHigh;
    }
    return mode;
}

class TransitionTest : public MachineFixture {
protected:
    // Each write zeroes the other bits of its register, so only the five control bits vary.
    void setControlBits(ControlBits b) {
        write(SYSCR1, static_cast<std::uint8_t>((b.ssby ? 0x80 : 0) | (b.lson ? 0x08 : 0)));
        write(SYSCR2, static_cast<std::uint8_t>((b.dton ? 0x08 : 0) | (b.mson ? 0x04 : 0)));
        write(TMA, b.tma3 ? 0x08 : 0x00);
    }
};

TEST_F(TransitionTest, TheControlIndexTakesItsBitsFromTheFirmwaresRegisters) {
    for (unsigned index = 0; index < 32; ++index) {
        setControlBits(bitsOf(index));
        // controlIndex must reassemble the same bit order that bitsOf uses.
        EXPECT_EQ(machine.powerDown.controlIndex(), index);
    }
}

TEST_F(TransitionTest, SleepFollowsTheTransitionTableFromEveryModeWithEveryControlIndex) {
    // All 8 modes against all 32 indexes, 256 cases in total.
    for (int mode = 0; mode < 8; ++mode) {
        for (unsigned index = 0; index < 32; ++index) {
            setControlBits(bitsOf(index));
            machine.powerDown.powerMode = static_cast<PowerMode>(mode);
            machine.powerDown.enterSleep();
            EXPECT_EQ(machine.powerDown.powerMode, expectedAfterSleep(static_cast<PowerMode>(mode), bitsOf(index)))
                << "mode " << mode << ", control index " << index;
        }
    }
}

TEST_F(TransitionTest, EveryTransitionIntoAHaltedModeNeedsDtonClear) {
    // Indexes 16 to 31 have DTON set, so from modes 0 to 2 none of them may halt.
    for (int mode = 0; mode < 3; ++mode) {
        for (unsigned index = 16; index < 32; ++index) {
            setControlBits(bitsOf(index));
            machine.powerDown.powerMode = static_cast<PowerMode>(mode);
            machine.powerDown.enterSleep();
            EXPECT_FALSE(machine.powerDown.isHalted()) << "mode " << mode << ", control index " << index;
        }
    }
}

TEST_F(TransitionTest, OnlyModes3To7AreHalted) {
    for (int mode = 0; mode < 8; ++mode) {
        machine.powerDown.powerMode = static_cast<PowerMode>(mode);
        EXPECT_EQ(machine.powerDown.isHalted(), mode >= 3) << "mode " << mode;
    }
}

TEST_F(TransitionTest, ACpuResetLeavesModeZeroAndClearsFourControlBitsButNotTma3) {
    write(SYSCR1, 0xFB);  // every kept bit
    write(SYSCR2, 0x1F);
    write(TMA, 0x08);
    machine.powerDown.powerMode = PowerMode::Watch;
    // Reset must leave Watch, a halted mode, and return to ActiveHigh.
    machine.reset();
    EXPECT_EQ(machine.powerDown.powerMode, PowerMode::ActiveHigh);
    EXPECT_EQ(machine.powerDown.controlIndex(), 8u);  // TMA3 only
    EXPECT_EQ(read(SYSCR1), 0x77);  // SSBY and LSON cleared
    EXPECT_EQ(read(SYSCR2), 0xF3);  // DTON and MSON cleared
}

}  // namespace
