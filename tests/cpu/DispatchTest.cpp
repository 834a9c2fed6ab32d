/*
 * Checks fetch and dispatch. Every opcode byte in dispatchMap runs on a fresh machine with a load
 * and a store second byte, and its state count and PC advance must match the map. NOP and
 * undefined opcodes must change no register, CCR bit or memory word. PC arithmetic wraps at 16
 * bits, an odd PC fetches the even word below it, and construction and reset leave the registers
 * as the last test states.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "CpuTest.h"
#include "support/DispatchMap.h"

namespace {

using namespace reg;

// A new machine per opcode and second byte keeps one instruction's side effects out of the next
// run.
TEST(DispatchTest, EveryOpcodeHasItsLengthAndFixedStateCount) {
    for (const OpcodeRange& range : dispatchMap) {
        for (unsigned opcode = range.first; opcode <= range.last; ++opcode) {
            for (const unsigned second : {0x00u, 0x80u}) {  // load and store directions
                auto machine = makeMachine();
                Machine& m = *machine;
                // Every word register points to RAM at 0xF800, so pointer forms stay in RAM, and
                // each low byte register is 0.
                for (unsigned n = 0; n < 8; ++n) m.cpu.setWordRegister(static_cast<int>(n), 0xF800);  // R4L = 0
                m.addressSpace.writeWord(0x1000, static_cast<std::uint16_t>(opcode << 8 | second));
                m.cpu.pc = 0x1000;
                m.executeInstruction();
                EXPECT_EQ(m.sliceStates(), range.states) << std::hex << opcode << " " << second;
                // Forms that set PC themselves end anywhere, so only their state count is checked.
                if (!range.setsPc) {
                    EXPECT_EQ(m.cpu.pc, 0x1000 + range.length) << std::hex << opcode << " " << second;
                }
            }
        }
    }
}

class UndefinedOpcodeTest : public CpuTest {
protected:
    // A snapshot of all 32768 memory words, read as words, taken before and after each
    // instruction.
    std::vector<std::uint16_t> rawMemory() const {
        std::vector<std::uint16_t> words;
        for (std::uint32_t address = 0; address < 0x10000; address += 2)
            words.push_back(rawWord(static_cast<std::uint16_t>(address)));
        return words;
    }
};

TEST_F(UndefinedOpcodeTest, NopAndUndefinedOpcodesOnlyAdvance) {
    constexpr std::array<std::uint8_t, 11> opcodes = {0x00, 0x52, 0x53, 0x57, 0x58, 0x5C,
                                                      0x64, 0x65, 0x66, 0x78, 0x7A};
    // Distinct values 0x00, 0x11 up to 0xFF make a write to any byte register visible.
    for (unsigned i = 0; i < 16; ++i) m.cpu.setByteRegister(i, static_cast<std::uint8_t>(0x11 * i));
    for (const std::uint8_t opcode : opcodes) {
        for (const unsigned second : {0x00u, 0x5Au, 0xA5u, 0xFFu}) {
            const auto word = static_cast<std::uint16_t>(opcode << 8 | second);
            place(origin, {word, 0x7000});
            const auto registers = byteRegisters();
            const auto memory = rawMemory();
            // Starting CCR at the second byte gives each pass a different CCR that must come back
            // unchanged.
            m.cpu.setCcr(static_cast<std::uint8_t>(second));
            execute({word});
            EXPECT_EQ(byteRegisters(), registers) << std::hex << word;
            EXPECT_EQ(m.cpu.ccr(), second) << std::hex << word;
            EXPECT_EQ(rawMemory(), memory) << std::hex << word;
            expectAdvanced(2, 2);
        }
    }
}

TEST_F(CpuTest, ProgramCounterWrapsPastTheTop) {
    // 0xFFFE plus 2 wraps to 0x0000.
    execute({0x0000}, 0xFFFE);  // NOP
    EXPECT_EQ(m.cpu.pc, 0x0000);
}

TEST_F(CpuTest, SecondWordOfAnInstructionAtTheTopComesFromTheBottom) {
    place(0x0000, {0xBEEF});
    execute({0x7903}, 0xFFFE);  // MOV.W #imm,R3
    EXPECT_EQ(m.cpu.wordRegister(3), 0xBEEF);
    EXPECT_EQ(m.cpu.pc, 0x0002);
}

TEST_F(CpuTest, OddProgramCounterFetchesTheEvenWordAndStaysOdd) {
    place(origin, {0xF312});  // MOV.B #0x12,R3H
    // The fetch uses the word at origin, and PC still advances by 2, to origin + 3.
    m.cpu.pc = origin + 1;
    m.executeInstruction();
    EXPECT_EQ(m.cpu.byteRegister(R3H), 0x12);
    EXPECT_EQ(m.cpu.pc, origin + 3);
}

// The fetch reads raw memory even in the register area.
TEST_F(CpuTest, InstructionsInTheRegisterAreaExecuteTheirRawBytes) {
    execute({0xF3A5}, 0xFF92);  // MOV.B #0xA5,R3H
    EXPECT_EQ(m.cpu.byteRegister(R3H), 0xA5);
    EXPECT_EQ(m.cpu.pc, 0xFF94);
}

TEST(CpuStateTest, ConstructionClearsRegistersAndResetKeepsThem) {
    auto machine = makeMachine();
    Machine& m = *machine;
    EXPECT_EQ(m.cpu.words, cpu::CpuState::Words{});
    EXPECT_EQ(m.cpu.pc, 0);
    EXPECT_EQ(m.cpu.ccr(), Ccr::I);

    m.addressSpace.writeWord(0x0000, 0x0100);
    m.cpu.setWordRegister(5, 0x1234);
    m.cpu.setCcr(0x0F);
    m.reset();
    EXPECT_EQ(m.cpu.wordRegister(5), 0x1234);
    EXPECT_EQ(m.cpu.pc, 0x0100);
    EXPECT_EQ(m.cpu.ccr(), Ccr::I);
}

}  // namespace
