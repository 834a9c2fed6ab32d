// Reset values, read-1 bits and plain write rules of the register area.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "memory/MemoryMap.h"
#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

using namespace RegisterAddress;

struct AddressValue {
    std::uint16_t address;
    std::uint8_t value;
};

// What every register reads right after the chip reset. The port data
// registers read their pins and are checked with the board.
const std::vector<AddressValue> resetValues = {
    {R90, 0x00}, {R91, 0xC0}, {R92, 0xFE}, {R95, 0x00}, {R96, 0x00}, {R97, 0x00},
    {SMR1, 0x00}, {BRR1, 0xFF}, {SCR1, 0x00}, {TDR1, 0xFF}, {SSR1, 0x84}, {RDR1, 0x00},
    {SMR2, 0x00}, {BRR2, 0xFF}, {SCR2, 0x00}, {TDR2, 0xFF}, {SSR2, 0x84}, {RDR2, 0x00},
    {TMA, 0x10}, {TCA, 0x00}, {TCSRW, 0xAA}, {TCW, 0x00}, {TMC, 0x18}, {TCC, 0x00},
    {TCRF, 0x00}, {TCSRF, 0x00}, {TCFH, 0x00}, {TCFL, 0x00}, {OCRFH, 0xFF}, {OCRFL, 0xFF},
    {TMG, 0x00}, {ICRGF, 0x00}, {ICRGR, 0x00},
    {LPCR, 0x00}, {LCR, 0x80}, {LCR2, 0x60},
    {ADRRH, 0xFF}, {ADRRL, 0xFF}, {AMR, 0x30}, {ADSR, 0x7F},
    {PMR1, 0x00}, {PMR2, 0x00}, {PMR3, 0x00},
    {PWCR, 0xFC}, {PWDRU, 0xC0}, {PWDRL, 0x00},
    {PDR5, 0x00}, {PDR6, 0x00}, {PDR7, 0x00}, {PDR8, 0x00}, {PDRA, 0xF0}, {PDRB, 0x00},
    {PUCR1, 0x00}, {PUCR3, 0x00}, {PUCR5, 0x00}, {PUCR6, 0x00},
    {PCR1, 0xFF}, {PCR3, 0xFF}, {PCR4, 0xFF}, {PCR5, 0xFF}, {PCR6, 0xFF}, {PCR7, 0xFF},
    {PCR8, 0xFF}, {PCRA, 0xFF},
    {SYSCR1, 0x07}, {SYSCR2, 0xF0}, {IEGR, 0x60}, {IENR1, 0x00}, {IENR2, 0x00}, {IRR1, 0x20},
    {IRR2, 0x00}, {IWPR, 0x00}, {CKSTPR1, 0xFF}, {CKSTPR2, 0xFF},
};

const std::vector<std::uint16_t> notImplemented = {
    0xFF93, 0xFF94, 0xFF9E, 0xFF9F, 0xFFA0, 0xFFA1, 0xFFA2, 0xFFA3, 0xFFA4, 0xFFA5, 0xFFA6, 0xFFA7,
    0xFFAE, 0xFFAF, 0xFFBF, 0xFFC3, 0xFFC9, 0xFFCB, 0xFFCD, 0xFFCE, 0xFFCF, 0xFFD3, 0xFFD5, 0xFFDC,
    0xFFDF, 0xFFE5, 0xFFEC, 0xFFEE, 0xFFEF, 0xFFF5, 0xFFF8, 0xFFFC, 0xFFFD, 0xFFFE, 0xFFFF,
};

const std::vector<std::uint16_t> portDataRegisters = {PDR1, PDR3, PDR4};

struct WriteCase {
    std::uint16_t address;
    std::uint8_t written;
    std::uint8_t readBack;
};

// Kept bits, read-1 bits, read-only and masked registers, one write each
// from the reset state.
const std::vector<WriteCase> writeCases = {
    {R90, 0xA5, 0xA5},  // every bit kept
    {R91, 0x15, 0xD5},  // bits 7-6 read 1
    {R92, 0x00, 0xFE},  // only bit 0 kept
    {R92, 0x01, 0xFF},
    {R95, 0xFF, 0xDF},  // bit 5 reads 0
    {R96, 0x5A, 0x00},  // read-only
    {R97, 0x5A, 0x00},
    {SMR1, 0x3C, 0x3C},
    {TDR1, 0x42, 0x42},
    {RDR1, 0x5A, 0x00},  // read-only
    {RDR2, 0x5A, 0x00},  // read-only
    {TMA, 0x00, 0x10},  // bit 4 reads 1
    {TMA, 0xE3, 0xF3},
    {TCA, 0x5A, 0x00},  // read-only
    {TMC, 0x00, 0x18},  // bits 4-3 read 1
    {TMC, 0xE5, 0xFD},
    {TCC, 0x5A, 0x5A},  // TLC/TCC
    {TCRF, 0x77, 0x77},
    {TCFH, 0x12, 0x12},
    {TCFL, 0x34, 0x34},
    {OCRFH, 0x56, 0x56},
    {OCRFL, 0x78, 0x78},
    {TMG, 0xFF, 0x3F},  // bits 7-6 read 0
    {ICRGF, 0x5A, 0x00},  // read-only
    {ICRGR, 0x5A, 0x00},  // read-only
    {LPCR, 0x81, 0x81},
    {LCR, 0x00, 0x80},  // bit 7 reads 1
    {LCR, 0x20, 0xA0},
    {LCR2, 0x00, 0x60},  // bits 6-5 read 1
    {LCR2, 0x9F, 0xFF},
    {ADRRH, 0x00, 0xFF},  // read-only
    {ADRRL, 0x00, 0xFF},  // read-only
    {AMR, 0x00, 0x30},  // bits 5-4 read 1
    {AMR, 0xC5, 0xF5},
    {ADSR, 0x7F, 0x7F},  // bit 7 clear stops nothing, stores nothing
    {PMR3, 0xA5, 0xA5},
    {PWCR, 0x00, 0xFC},  // bits 7-2 read 1
    {PWCR, 0x02, 0xFE},
    {PWDRU, 0xFF, 0x3F},  // keeps bits 5-0 of a write
    {PWDRU, 0x00, 0x00},
    {PWDRL, 0x99, 0x99},
    {PDR5, 0x5A, 0x5A},
    {PDR8, 0xA5, 0xA5},
    {PDRA, 0x00, 0xF0},  // bits 7-4 read 1
    {PDRA, 0x05, 0xF5},
    {PDRB, 0x5A, 0x00},  // read-only
    {PUCR5, 0x5A, 0x5A},
    {PUCR6, 0xA5, 0xA5},
    {PCR1, 0x00, 0xFF},  // port control registers are write-only
    {PCR3, 0x00, 0xFF},
    {PCR4, 0x00, 0xFF},
    {PCR5, 0x00, 0xFF},
    {PCRA, 0x00, 0xFF},
    {SYSCR1, 0x00, 0x04},  // bit 2 reads 1
    {SYSCR1, 0xFB, 0xFF},
    {SYSCR2, 0x00, 0xE0},  // bits 7-5 read 1
    {SYSCR2, 0x0A, 0xEA},
    {IEGR, 0x00, 0x60},  // bits 6-5 read 1, bit 7 reads 0
    {IEGR, 0xFF, 0x7F},
    {IENR1, 0x9F, 0x9F},
    {IENR2, 0xDE, 0xDE},
    {IRR1, 0x01, 0x21},  // bit 5 reads 1
    {IRR1, 0x00, 0x20},
    {IRR1, 0xDF, 0xFF},
    {IRR2, 0x5E, 0x5E},
    {IWPR, 0x3C, 0x3C},
    {CKSTPR1, 0xF0, 0xF0},
    {CKSTPR2, 0x00, 0xF0},  // bits 7-4 read 1
    {CKSTPR2, 0x0A, 0xFA},
};

class RegisterTableTest : public MachineFixture {};

TEST_F(RegisterTableTest, EveryRegisterReadsItsResetValueAfterTheChipReset) {
    for (const AddressValue& reg : resetValues)
        EXPECT_EQ(read(reg.address), reg.value) << std::hex << "address 0x" << reg.address;
}

TEST_F(RegisterTableTest, NotImplementedAddressesReadFFAndIgnoreWrites) {
    for (std::uint16_t address : notImplemented) {
        write(address, 0x00);
        EXPECT_EQ(read(address), 0xFF) << std::hex << "address 0x" << address;
    }
    // No write reached a register: everything still reads its reset value.
    for (const AddressValue& reg : resetValues)
        EXPECT_EQ(read(reg.address), reg.value) << std::hex << "address 0x" << reg.address;
}

TEST_F(RegisterTableTest, AWriteStoresTheKeptBitsAndAReadAddsTheReadOneBits) {
    for (const WriteCase& c : writeCases) {
        const MachineHandle fresh = makeMachine(nullptr, nullptr, clock);
        fresh->addressSpace.writeByte(c.address, c.written);
        EXPECT_EQ(fresh->addressSpace.readByte(c.address), c.readBack)
            << std::hex << "address 0x" << c.address << ", written 0x" << int{c.written};
    }
}

TEST_F(RegisterTableTest, TheTwoSerialChannelsKeepSeparateBitRates) {
    write(BRR1, 0x12);
    write(BRR2, 0x34);
    EXPECT_EQ(read(BRR1), 0x12);
    EXPECT_EQ(read(BRR2), 0x34);
}

TEST_F(RegisterTableTest, WritingTheTimerCRegisterLoadsReloadValueAndCounter) {
    write(TCC, 0x80);
    EXPECT_EQ(registers().TLC, 0x80);
    EXPECT_EQ(registers().TCC, 0x80);
    EXPECT_EQ(read(TCC), 0x80);
    registers().TCC = 0x11;  // the counter moves, the reload value stays
    EXPECT_EQ(read(TCC), 0x11);
    EXPECT_EQ(registers().TLC, 0x80);
}

TEST_F(RegisterTableTest, SettingARequestFlagRequestsNoInterrupt) {
    registers().IENR1[0] = true;
    write(IRR1, 0x01);
    EXPECT_TRUE(registers().IRR1[0]);
    EXPECT_EQ(machine.pendingInterrupts(), 0u);
}

TEST_F(RegisterTableTest, PwmUpperDataReadsC0OnlyUntilItsFirstWrite) {
    EXPECT_EQ(read(PWDRU), 0xC0);
    write(PWDRU, 0xC5);
    EXPECT_EQ(read(PWDRU), 0x05);
}

TEST_F(RegisterTableTest, AWordWriteNeverReachesARegister) {
    const std::optional<std::uint64_t> timerADue = dueOf(machine.chip.timerA.tick());
    machine.addressSpace.writeWord(TMA, 0x0C0C);
    EXPECT_EQ(read(TMA), 0x10);
    EXPECT_EQ(dueOf(machine.chip.timerA.tick()), timerADue);
}

TEST_F(RegisterTableTest, TheChipResetLeavesTheRegistersAsTheTablesSay) {
    // Change registers and latches, then run the chip reset again.
    for (std::uint16_t address = R90; address != 0; ++address) write(address, 0x5A);
    read(SSR1);
    read(TCSRF);
    registers().timerGCounter = 0x33;
    registers().TLC = 0x44;
    machine.chip.resetRegisters();

    EXPECT_FALSE(registers().ssr1Latch);
    EXPECT_FALSE(registers().tcsrfLatch);
    EXPECT_EQ(registers().timerGCounter, 0);
    EXPECT_EQ(registers().TLC, 0);
    for (const AddressValue& reg : resetValues)
        EXPECT_EQ(read(reg.address), reg.value) << std::hex << "address 0x" << reg.address;
}

}  // namespace
