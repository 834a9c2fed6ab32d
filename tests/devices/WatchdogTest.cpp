// Timer W: switching it on and off, counting, and the CPU reset on overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

namespace Bit = RegisterBit;

using namespace RegisterAddress;

class WatchdogTest : public MachineFixture {
protected:
    Watchdog& watchdog() { return machine.chip.watchdog; }
    void switchOn() { write(TCSRW, 0x14); }  // TCSRWE and WDON
};

TEST_F(WatchdogTest, SettingWdonStartsATickEvery8192States) {
    runThrough(100);
    const std::uint64_t now = machine.machineTime();
    switchOn();
    EXPECT_EQ(dueOf(watchdog().tick()), now + 8192);
    EXPECT_STREQ(watchdog().tick().name(), "Timer W");
    runThroughNext(watchdog().tick());
    EXPECT_EQ(read(TCW), 1);
    EXPECT_EQ(dueOf(watchdog().tick()), now + 2 * 8192);
}

TEST_F(WatchdogTest, ClearingWdonStopsTheTickAndKeepsTheCount) {
    switchOn();
    runThroughNext(watchdog().tick());
    write(TCSRW, 0x10);  // WDON 0
    EXPECT_FALSE(dueOf(watchdog().tick()).has_value());
    EXPECT_FALSE(watchdog().scheduled);
    EXPECT_EQ(read(TCW), 1);
    write(TCSRW, 0x14);  // a second start queues the tick once
    write(TCSRW, 0x14);
    EXPECT_EQ(entriesOf(watchdog().tick()), 1);
}

TEST_F(WatchdogTest, TheWatchdogOverflowsAfter256CountsAndResetsTheCpu) {
    machine.addressSpace.writeWord(0x0000, 0x0300);  // reset vector
    placeProgram(0x0400, {});
    machine.cpu.setCcr(0x00);
    switchOn();
    runThrough(255 * 8192);
    EXPECT_EQ(read(TCW), 255);
    EXPECT_FALSE(registers().TCSRW[Bit::WRST]);
    EXPECT_NE(machine.cpu.pc, 0x0300);

    runThrough(256 * 8192);
    EXPECT_EQ(read(TCW), 0);
    EXPECT_TRUE(registers().TCSRW[Bit::WRST]);
    EXPECT_EQ(read(TCSRW) & 0x05, 0x05);  // WRST and WDON
    EXPECT_EQ(machine.cpu.pc, 0x0300);
    EXPECT_EQ(machine.cpu.ccr(), 0x80);
    // A CPU reset only: the watchdog and the timers carry on.
    EXPECT_EQ(dueOf(watchdog().tick()), 257u * 8192);
    EXPECT_TRUE(machine.chip.timerA.scheduled);
    EXPECT_TRUE(machine.chip.timerG.scheduled);
    EXPECT_EQ(read(TMA), 0x10);
}

TEST_F(WatchdogTest, ThePowerModeDecidesWhetherTheWatchdogCounts) {
    // Modes 0-7: 'Y' clocked, 'S' only with PMR2 bit 5, 'N' never.
    const std::string byMode = "YYSYYNNN";
    for (int mode = 0; mode < 8; ++mode) {
        machine.powerDown.powerMode = static_cast<PowerMode>(mode);
        write(TCSRW, 0x10);
        write(PMR2, 0x20);
        EXPECT_FALSE(watchdog().isClocked()) << "mode " << mode << ", WDON 0";
        switchOn();
        EXPECT_EQ(watchdog().isClocked(), byMode[mode] != 'N') << "mode " << mode;
        write(PMR2, 0x00);
        EXPECT_EQ(watchdog().isClocked(), byMode[mode] == 'Y') << "mode " << mode;
    }
}

}  // namespace
