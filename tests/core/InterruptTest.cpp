/*
 * Tests how the machine accepts interrupts: the enable bit of each vector, the order in which
 * pending requests are taken, and what acceptance pushes and sets in the CCR. It also tests how
 * reset and power-down modes treat pending requests. The fixture gives each vector its own handler
 * address and sets a stack and a start PC. A test can therefore tell from the PC alone which
 * vector was taken, and from the stack what was pushed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "support/MachineInternals.h"
#include "support/MachineTestSupport.h"

namespace {

class InterruptTest : public ::testing::Test {
protected:
    InterruptTest() {
        // Handlers at 0x0400 + 0x10 x vector; a stack below the top of RAM.
        for (int vector = 0; vector < 32; ++vector)
            machine->addressSpace.writeWord(2 * vector, static_cast<std::uint16_t>(0x0400 + 0x10 * vector));
        // Register 7 serves as the stack pointer. Starting at 0xFF80, the first push lands at
        // 0xFF7E.
        machine->cpu.setWordRegister(7, 0xFF80);
        machine->cpu.pc = 0x0200;
    }

    void enableEverything() {
        // Sets every bit of both enable registers, though only the listed sources respond to them.
        machine->chip.registers.IENR1.fill(true);
        machine->chip.registers.IENR2.fill(true);
    }

    FakeClock clock;
    MachineHandle machine = makeQuietMachine(clock);
};

TEST_F(InterruptTest, AcceptancePushesPcAndTheCcrTwiceAndEntersTheHandler) {
    enableEverything();
    machine->cpu.setCcr(0x4A);  // I clear, bit 6 and some flags set
    machine->requestInterrupt(11);
    machine->serviceInterrupts();

    // The PC is pushed first, at 0xFF7E. Then a word holding the CCR in both bytes goes to 0xFF7C,
    // which leaves the stack pointer at 0xFF7C.
    EXPECT_EQ(machine->addressSpace.readWord(0xFF7E), 0x0200);
    EXPECT_EQ(machine->addressSpace.readWord(0xFF7C), 0x4A4A);
    EXPECT_EQ(machine->cpu.wordRegister(7), 0xFF7C);
    EXPECT_EQ(machine->cpu.pc, 0x0400 + 0x10 * 11);
    EXPECT_EQ(machine->cpu.ccr(), 0xCA);
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
    EXPECT_EQ(machine->sliceStates(), 0u);
}

TEST_F(InterruptTest, WithIRequestsWaitAndAreThenTakenLowestFirstOnePerTurn) {
    enableEverything();
    machine->requestInterrupt(16);
    machine->requestInterrupt(4);
    machine->requestInterrupt(11);
    machine->serviceInterrupts();
    EXPECT_EQ(machine->cpu.pc, 0x0200);  // I is set: nothing taken

    machine->cpu.setCcr(0);
    machine->serviceInterrupts();
    // Of 16, 4 and 11, vector 4 is taken first although it was requested second: the lowest vector
    // wins.
    EXPECT_EQ(machine->cpu.pc, 0x0400 + 0x10 * 4);
    machine->serviceInterrupts();  // I was set by the acceptance
    EXPECT_EQ(machine->cpu.pc, 0x0400 + 0x10 * 4);

    for (int expected : {11, 16}) {
        machine->cpu.setCcr(0);
        machine->serviceInterrupts();
        EXPECT_EQ(machine->cpu.pc, 0x0400 + 0x10 * expected);
    }
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
}

TEST_F(InterruptTest, ARequestFoundDisabledIsDroppedForGood) {
    machine->cpu.setCcr(0);
    // No enable bit is set yet, so the request for vector 11 is cleared at service time. Enabling
    // it afterwards does not bring it back.
    machine->requestInterrupt(11);
    machine->serviceInterrupts();
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
    machine->chip.registers.IENR1[RegisterBit::IENTA] = true;
    machine->serviceInterrupts();
    EXPECT_EQ(machine->cpu.pc, 0x0200);
}

TEST_F(InterruptTest, OnlyTheListedSourcesCanBeEnabled) {
    enableEverything();
    // These vectors have enable bits. Every other vector must report disabled even with all bits
    // set.
    const std::vector<int> sources = {4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 19, 20};
    for (int vector = 0; vector < 32; ++vector) {
        const bool listed = std::find(sources.begin(), sources.end(), vector) != sources.end();
        EXPECT_EQ(machine->interruptEnabled(vector), listed) << "vector " << vector;
    }
}

TEST_F(InterruptTest, EachSourceHasItsOwnEnableBit) {
    // Each tuple is vector, enable register (1 or 2) and bit. For example, vector 11 is IENR1 bit
    // 7, and vector 13 is IENR2 bit 1.
    const std::vector<std::tuple<int, int, int>> bits = {
        {4, 1, 0}, {5, 1, 1}, {6, 1, 2}, {7, 1, 3}, {8, 1, 4}, {11, 1, 7},
        {13, 2, 1}, {14, 2, 2}, {15, 2, 3}, {16, 2, 4}, {19, 2, 6}, {20, 2, 7}};
    for (auto [vector, reg, bit] : bits) {
        machine->chip.registers.IENR1.fill(false);
        machine->chip.registers.IENR2.fill(false);
        EXPECT_FALSE(machine->interruptEnabled(vector));
        (reg == 1 ? machine->chip.registers.IENR1 : machine->chip.registers.IENR2)[bit] = true;
        EXPECT_TRUE(machine->interruptEnabled(vector)) << "vector " << vector;
    }
}

TEST_F(InterruptTest, RaiseIrqSetsTheRequestFlagAndRequestsVectorPinPlusFour) {
    machine->raiseIrq(2);
    EXPECT_TRUE(machine->chip.registers.IRR1[2]);
    // Pin 2 maps to vector 2 + 4 = 6, which is bit 6 of the pending mask. Raising it also drops
    // the slice budget to zero.
    EXPECT_EQ(machine->pendingInterrupts(), 1u << 6);
    EXPECT_EQ(machine->sliceBudget(), 0u);
}

TEST_F(InterruptTest, APendingRequestIsTakenAtTheSliceEndBeforeTheEventFires) {
    enableEverything();
    machine->cpu.setCcr(0);
    std::vector<std::string> log;
    ScriptedEvent event("event", 10, log);
    std::uint16_t pcWhenFired = 0;
    event.onFire = [&] { pcWhenFired = machine->cpu.pc; };
    machine->schedule(event);
    machine->requestInterrupt(13);
    machine->runSlice();
    // Vector 13's handler is at 0x04D0, so the PC seen at firing shows that the interrupt was
    // accepted before the event fired.
    EXPECT_EQ(pcWhenFired, 0x0400 + 0x10 * 13);
    // The pushed PC is where the slice's instructions left it.
    EXPECT_EQ(machine->addressSpace.readWord(0xFF7E), 0x0200 + 10);
}

TEST_F(InterruptTest, ResetChangesOnlyTheCpuControlState) {
    machine->addressSpace.writeWord(0, 0x1234);
    machine->cpu.setByteRegister(3, 0x55);
    MachineInternals::setMachineTime(*machine, 777);
    machine->cpu.setCcr(0x0F);
    machine->requestInterrupt(11);
    const std::size_t queued = machine->eventQueue.size();
    // The PC reloads from vector 0's word and the CCR becomes 0x80. Pending requests are dropped,
    // while registers, machine time and queued events are kept.
    machine->reset();
    EXPECT_EQ(machine->cpu.pc, 0x1234);
    EXPECT_EQ(machine->cpu.ccr(), 0x80);
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
    EXPECT_EQ(machine->cpu.byteRegister(3), 0x55);
    EXPECT_EQ(machine->machineTime(), 777u);
    EXPECT_EQ(machine->eventQueue.size(), queued);
}

}  // namespace

namespace {

TEST_F(InterruptTest, ARequestThatDoesNotWakeTheModeIsConsumedAndTheCpuStaysHalted) {
    enableEverything();
    machine->cpu.setCcr(0);
    machine->powerDown.powerMode = PowerMode::Standby;
    machine->requestInterrupt(11);  // Timer A does not wake standby
    machine->serviceInterrupts();
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
    EXPECT_TRUE(machine->powerDown.isHalted());
    EXPECT_EQ(machine->cpu.pc, 0x0200);
    // The stack pointer is unchanged at 0xFF80, which shows that nothing was pushed.
    EXPECT_EQ(machine->cpu.wordRegister(7), 0xFF80);
}

}  // namespace
