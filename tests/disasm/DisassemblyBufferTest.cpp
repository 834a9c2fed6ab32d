/*
 * Tests the disassembly buffer built on a machine. Each formatInstruction call reads the
 * instruction at disasmAddress and appends its text with no separator. It then advances
 * disasmAddress by the instruction's length, wrapping at 16 bits, and adds its states to
 * stateTotal. The text stops growing at textCapacity - 1 characters and stays NUL-terminated,
 * while the address and the state total keep counting. The single-instruction
 * disassembleInstruction call must leave the buffer as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Machine.h"
#include "disasm/Disassembler.h"
#include "disasm/DisassemblyBuffer.h"

namespace {

class DisassemblyBufferTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so ownedMachine exists before machine binds to it,
    // and buffer is built on that machine; reordering these three would bind to a machine not yet
    // made.
    MachineHandle ownedMachine = makeMachine();
    Machine& machine = *ownedMachine;
    DisassemblyBuffer buffer{machine};

    // Builds the string from textLength rather than from the NUL, so a comparison also checks the
    // recorded length.
    std::string text() const { return std::string(buffer.text, buffer.textLength); }
};

TEST_F(DisassemblyBufferTest, StartsEmpty) {
    EXPECT_EQ(buffer.textLength, 0u);
    EXPECT_EQ(buffer.text[0], '\0');
    EXPECT_EQ(buffer.disasmAddress, 0);
    EXPECT_EQ(buffer.stateTotal, 0u);
}

TEST_F(DisassemblyBufferTest, FormatsTheInstructionAtDisasmAddress) {
    machine.addressSpace.writeWord(0x1000, 0x0C9A);
    buffer.disasmAddress = 0x1000;
    buffer.formatInstruction();
    EXPECT_EQ(text(), "0C9A       mov.b r1l, r2l");
    EXPECT_STREQ(buffer.text, "0C9A       mov.b r1l, r2l");
    EXPECT_EQ(buffer.disasmAddress, 0x1002);
    EXPECT_EQ(buffer.stateTotal, 2u);
}

TEST_F(DisassemblyBufferTest, AccumulatesWithoutSeparator) {
    machine.addressSpace.writeWord(0x0200, 0x5A00);
    machine.addressSpace.writeWord(0x0202, 0x1234);
    machine.addressSpace.writeWord(0x0204, 0x7B5C);
    machine.addressSpace.writeWord(0x0208, 0x46FE);
    buffer.disasmAddress = 0x0200;
    for (int i = 0; i < 3; ++i) buffer.formatInstruction();
    EXPECT_EQ(text(), "5A00 1234  jmp @1234h7B5C       eepmov.b46FE       bne #-2");
    // The address advances 0x0200 + 4 (jmp) + 4 (eepmov) + 2 (bne) = 0x020A, and the states add up
    // as 6 + 0 + 4.
    EXPECT_EQ(buffer.disasmAddress, 0x020A);
    EXPECT_EQ(buffer.stateTotal, 6u + 0u + 4u);
}

TEST_F(DisassemblyBufferTest, SecondWordAndAddressWrapAt16Bits) {
    machine.addressSpace.writeWord(0xFFFE, 0x7905);
    // The second word of an instruction at 0xFFFE is read from 0x0000.
    machine.addressSpace.writeWord(0x0000, 0xBEEF);
    buffer.disasmAddress = 0xFFFE;
    buffer.formatInstruction();
    EXPECT_EQ(text(), "7905 BEEF  mov.w #BEEFh, r5");
    // 0xFFFE + 4 wraps past 0xFFFF to 0x0002.
    EXPECT_EQ(buffer.disasmAddress, 0x0002);
}

TEST_F(DisassemblyBufferTest, FullTextStopsGrowingButCountingGoesOn) {
    const std::string nopText = "0000       nop";
    std::string everything;
    buffer.disasmAddress = 0x2000;  // zero-filled memory: a run of NOPs
    for (int i = 0; i < 100; ++i) {
        buffer.formatInstruction();
        everything += nopText;
    }
    // Each NOP adds 14 characters, 2 bytes and 2 states; after 100 of them the text is cut at
    // capacity while the address and states reach 200.
    EXPECT_EQ(buffer.textLength, DisassemblyBuffer::textCapacity - 1);
    EXPECT_EQ(buffer.text[DisassemblyBuffer::textCapacity - 1], '\0');
    EXPECT_EQ(text(), everything.substr(0, DisassemblyBuffer::textCapacity - 1));
    EXPECT_EQ(buffer.disasmAddress, 0x2000 + 200);
    EXPECT_EQ(buffer.stateTotal, 200u);
}

TEST_F(DisassemblyBufferTest, SingleInstructionLeavesTheMachinesBufferAlone) {
    machine.addressSpace.writeWord(0x0300, 0x5E00);
    machine.addressSpace.writeWord(0x0302, 0xABCD);
    const DisassembledInstruction instruction = disassembleInstruction(machine, 0x0300);
    EXPECT_EQ(instruction.text, "5E00 ABCD  jsr @ABCDh");
    EXPECT_EQ(instruction.length, 4u);
    EXPECT_EQ(instruction.states, 8u);
    EXPECT_EQ(buffer.textLength, 0u);
    EXPECT_EQ(buffer.disasmAddress, 0);
    EXPECT_EQ(buffer.stateTotal, 0u);
}

TEST_F(DisassemblyBufferTest, SingleInstructionLengthAcrossTheWrap) {
    machine.addressSpace.writeWord(0xFFFE, 0x7B5C);
    EXPECT_EQ(disassembleInstruction(machine, 0xFFFE).length, 4u);
}

}  // namespace
