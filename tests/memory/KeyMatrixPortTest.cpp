/*
 * Checks how the pins of ports 1, 3 and 4 read back through the address space once the board links
 * them by pressed keys, pull-ups and the IRQ0 pin function. It also checks how those levels reach
 * the IRQ0 interrupt request. Each test gets its own machine, and setKey changes one key switch
 * and then has the chip reevaluate, so later reads and the pending-interrupt mask see the new
 * levels. Tests drive the chip only by byte writes and compare whole port reads or request bits.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/KeyCode.h"
#include "core/Machine.h"
#include "memory/RegisterAddresses.h"
#include "support/MachineInternals.h"

namespace {

namespace Address = RegisterAddress;

// The value pendingInterrupts() is expected to return when IRQ0 alone is requested, which is bit 4
// of its mask.
constexpr std::uint32_t irq0Request = 1u << 4;

class PortRegisters : public ::testing::Test {
protected:
    std::uint8_t read(std::uint16_t address) { return machine->addressSpace.readByte(address); }
    void write(std::uint16_t address, std::uint8_t value) { machine->addressSpace.writeByte(address, value); }
    // The chip is reevaluated right after the switch changes, so the reads that follow see levels
    // resolved with the new key state.
    void setKey(int keyCode, std::uint8_t state) {
        machine->chip.keySwitch(keyNumberOf(KeyCode{keyCode})).setState(state);
        machine->chip.reevaluate();
    }

    // Built anew for each test, so no register write or key state carries over from an earlier
    // test.
    MachineHandle machine = makeMachine();
};

// PDR1 reads 0x01 because only P10, on the pulled-up IRQ0 line, is high. PDR4 reads 0xF8 because
// bits 7-4 read 1 and P43 (bit 3) sits on the same line.
TEST_F(PortRegisters, AfterResetOnlyTheIrq0LineReadsHigh) {
    EXPECT_EQ(read(Address::PDR1), 0x01);
    EXPECT_EQ(read(Address::PDR3), 0x00);
    EXPECT_EQ(read(Address::PDR4), 0xF8);
}

TEST_F(PortRegisters, PullUpsMakeTheFreePinsOfPort1ReadHigh) {
    write(Address::PUCR1, 0xFF);
    EXPECT_EQ(read(Address::PDR1), 0xFF);
}

TEST_F(PortRegisters, TheLineOfIrq0IsCutFromP43WhileItsInputOwnsIt) {
    // PMR2 bit 3 hands the pin to IRQ0, so PDR4 drops bit 3 (0xF8 to 0xF0) while P10 still reads
    // the line high.
    write(Address::PMR2, 0x08);
    EXPECT_EQ(read(Address::PDR4), 0xF0);
    EXPECT_EQ(read(Address::PDR1), 0x01);
}

TEST_F(PortRegisters, Key35PullsOnlyP17LowWhileTheScanLinesDriveLow) {
    // With port 3 all outputs driving 0 and pull-ups on P17-P14, PDR1 reads 0xF1. Key 35 then
    // clears only bit 7 (0x71), and port 3 still reads its own 0x00.
    write(Address::PCR3, 0xFF);
    write(Address::PDR3, 0x00);
    write(Address::PUCR1, 0xF0);
    EXPECT_EQ(read(Address::PDR1), 0xF1);
    setKey(35, 1);
    EXPECT_EQ(read(Address::PDR1), 0x71);
    EXPECT_EQ(read(Address::PDR3), 0x00);
}

TEST_F(PortRegisters, AnOutputReadsBackItsDataUnlessAKeyTiesItToTheOppositeDriver) {
    write(Address::PCR3, 0xFF);
    write(Address::PDR3, 0xA5);
    EXPECT_EQ(read(Address::PDR3), 0xA5);
    // KeyCode 17 joins P31 (driving 0) to the IRQ0 line, which is pulled up only.
    setKey(17, 1);
    EXPECT_EQ(read(Address::PDR3), 0xA5);
    EXPECT_EQ(read(Address::PDR1) & 0x01, 0x00);
    // KeyCode 22 joins P37 (driving 1) to the same line: P31 and P37 now contend.
    setKey(22, 1);
    // From 0xA5 only bit 7 changes, giving 0x25: the contended P37 no longer reads its driven 1.
    EXPECT_EQ(read(Address::PDR3), 0x25);
}

// Key 18 holds its line low before PMR2 joins that line to the IRQ0 input, so the press alone
// requests nothing.
TEST_F(PortRegisters, GivingTheHeldVssKeysLineToIrq0RaisesItExactlyOnce) {
    write(Address::IEGR, 0x00);
    setKey(18, 1);
    EXPECT_EQ(machine->pendingInterrupts(), 0u);

    write(Address::PMR2, 0x08);
    EXPECT_EQ(machine->pendingInterrupts(), irq0Request);
    EXPECT_TRUE(machine->chip.registers.IRR1[0]);

    MachineInternals::clearInterruptRequests(*machine);
    // Writing the same PMR2 value again brings no new request once the earlier one is cleared.
    write(Address::PMR2, 0x08);
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
}

// IEGR bit 0 sets IRQ0's edgeSelect. While the key is held, neither pressing it again nor
// switching the edge requests anything. Releasing the key with edge 1 does request IRQ0, because
// the change is measured from the level stored while the key was held.
TEST_F(PortRegisters, ChangingTheEdgeRaisesNothingAndTheNextChangeComparesWithTheStoredLevel) {
    write(Address::PMR2, 0x08);
    write(Address::IEGR, 0x01);
    EXPECT_EQ(machine->chip.irqPins[0].edgeSelect, 1);
    setKey(18, 1);
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
    write(Address::IEGR, 0x00);
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
    setKey(18, 1);
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
    write(Address::IEGR, 0x01);
    setKey(18, 0);
    EXPECT_EQ(machine->pendingInterrupts(), irq0Request);
}

}  // namespace
