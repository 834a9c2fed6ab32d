// The flag rule with its read latches, TCSRW's write protection and TCW's
// write enable.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

namespace Bit = RegisterBit;

using namespace RegisterAddress;

class WriteRuleTest : public MachineFixture {
protected:
    // Sets OVFH, CMFH, OVFL and CMFL straight in the register store, since no write can set a
    // flag. TCSRF then reads 0xCC.
    void setTimerFFlags() {
        for (int flag : {Bit::OVFH, Bit::CMFH, Bit::OVFL, Bit::CMFL}) registers().TCSRF[flag] = true;
    }
};

TEST_F(WriteRuleTest, SerialStatusFlagsClearOnlyAfterARead) {
    // This write comes without a prior read, so it leaves SSR1 at 0x84.
    write(SSR1, 0x00);
    EXPECT_EQ(read(SSR1), 0x84);  // that read arms the latch
    write(SSR1, 0x00);
    EXPECT_EQ(read(SSR1), 0x04);  // TDRE cleared; TEND is read-only
    write(SSR1, 0xFF);
    // The 0xFF write sets only bit 0, which is MPBT, giving 0x04 | 0x01.
    EXPECT_EQ(read(SSR1), 0x05);  // no write sets a flag; MPBT is written directly
}

TEST_F(WriteRuleTest, EachFlagRegisterHasItsOwnLatch) {
    read(SSR1);
    // The latch armed by reading SSR1 belongs to SSR1. Writes to SSR2 and TCSRF neither use it nor
    // clear anything.
    write(SSR2, 0x00);
    EXPECT_EQ(read(SSR2), 0x84);
    write(TCSRF, 0x00);  // SSR1's latch does not arm TCSRF's either
    write(SSR1, 0x00);
    EXPECT_EQ(read(SSR1), 0x04);
}

TEST_F(WriteRuleTest, AfterAReadOneWriteClearsTheFlagsWrittenAsZero) {
    setTimerFFlags();
    read(TCSRF);
    // 0x7F has only bit 7 at zero, so of the four flags only OVFH clears. Flags written as 1 stay.
    write(TCSRF, 0x7F);
    EXPECT_FALSE(registers().TCSRF[Bit::OVFH]);
    EXPECT_TRUE(registers().TCSRF[Bit::CMFH]);
    EXPECT_TRUE(registers().TCSRF[Bit::OVFL]);
    EXPECT_TRUE(registers().TCSRF[Bit::CMFL]);
}

TEST_F(WriteRuleTest, WithoutAReadNoFlagClears) {
    setTimerFFlags();
    write(TCSRF, 0x00);
    EXPECT_EQ(read(TCSRF), 0xCC);
}

// The first write after the read uses up the latch even though it clears nothing, so the later
// 0x00 write finds no latch.
TEST_F(WriteRuleTest, TheLatchPermitsOneWriteOnly) {
    setTimerFFlags();
    read(TCSRF);
    write(TCSRF, 0xFF);
    write(TCSRF, 0x00);
    EXPECT_EQ(read(TCSRF), 0xCC);
}

// A flag set after the read still clears on the write, because the read armed the register and not
// particular flags.
TEST_F(WriteRuleTest, TheLatchBelongsToTheRegisterNotToTheFlags) {
    read(TCSRF);  // no flag set at this read
    registers().TCSRF[Bit::OVFL] = true;
    write(TCSRF, 0x00);
    EXPECT_FALSE(registers().TCSRF[Bit::OVFL]);
}

TEST_F(WriteRuleTest, TimerFControlBitsAreWrittenDirectlyAndFlagsNeverSet) {
    write(TCSRF, 0xFF);
    // 0x33 shows the control bits taking the write while the four flags (0xCC) stay 0.
    EXPECT_EQ(read(TCSRF), 0x33);
    read(TCSRF);
    // With the latch armed, 0xCC clears the control bits (written 0) and still sets no flag.
    write(TCSRF, 0xCC);
    EXPECT_EQ(read(TCSRF), 0x00);
}

// One sequence of TCSRW writes and the value read after the last one.
struct ProtectionCase {
    const char* what;
    std::vector<std::uint8_t> writes;
    std::uint8_t readBack;
};

// Read value = 0xAA (B6WI, B4WI, B2WI, B0WI) | TCWE 0x40 | TCSRWE 0x10 | WDON 0x04 | WRST 0x01.
const std::vector<ProtectionCase> protectionCases = {
    {"WDON is protected while TCSRWE is 0", {0x04}, 0xAA},
    {"one write sets TCSRWE and then WDON", {0x14}, 0xBE},
    {"B4WI keeps TCSRWE, so WDON can be set", {0x10, 0x24}, 0xBE},
    {"a write that clears TCSRWE cannot set WDON", {0x10, 0x04}, 0xAA},
    {"B2WI protects WDON", {0x14, 0x38}, 0xBE},
    {"WDON cleared while TCSRWE is 1", {0x14, 0x10}, 0xBA},
    {"B6WI protects TCWE", {0x40, 0x80}, 0xEA},
    {"TCWE cleared through bit 7 = 0", {0x40, 0x20}, 0xAA},
    {"WRST is never set by a write", {0x13}, 0xBA},
};

TEST_F(WriteRuleTest, WatchdogControlWritesFollowTheProtectionBits) {
    for (const ProtectionCase& c : protectionCases) {
        const MachineHandle fresh = makeMachine(nullptr, nullptr, clock);
        // Writes go in order on a fresh machine. {0x14} sets TCSRWE and WDON together, giving 0xAA
        // | 0x10 | 0x04 = 0xBE. Adding 0x10 clears WDON, giving 0xBA.
        for (std::uint8_t value : c.writes) fresh->addressSpace.writeByte(TCSRW, value);
        EXPECT_EQ(fresh->addressSpace.readByte(TCSRW), c.readBack) << c.what;
    }
}

TEST_F(WriteRuleTest, WrstIsClearedOnlyWithTcsrweAndBits1And0Zero) {
    registers().TCSRW[Bit::WRST] = true;
    write(TCSRW, 0x00);  // TCSRWE still 0 when the rule is applied
    EXPECT_TRUE(registers().TCSRW[Bit::WRST]);
    // 0x11 keeps bit 0 and 0x12 keeps bit 1, so WRST stays set. Only 0x10, with TCSRWE set and
    // bits 1 and 0 zero, clears it.
    write(TCSRW, 0x11);
    EXPECT_TRUE(registers().TCSRW[Bit::WRST]);
    write(TCSRW, 0x12);
    EXPECT_TRUE(registers().TCSRW[Bit::WRST]);
    write(TCSRW, 0x10);
    EXPECT_FALSE(registers().TCSRW[Bit::WRST]);
}

TEST_F(WriteRuleTest, TheWatchdogCounterTakesWritesOnlyWhileTcweIsSet) {
    write(TCW, 0x55);
    EXPECT_EQ(read(TCW), 0x00);
    // Setting TCWE lets the next TCW write land. The later 0x00 write, with bit 7 at 0, clears
    // TCWE again, so 0x66 is dropped.
    write(TCSRW, 0x40);
    write(TCW, 0x55);
    EXPECT_EQ(read(TCW), 0x55);
    write(TCSRW, 0x00);
    write(TCW, 0x66);
    EXPECT_EQ(read(TCW), 0x55);
}

}  // namespace
