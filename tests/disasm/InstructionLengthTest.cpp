// The CPU's handlers and the disassembler's formatters each know how long
// every instruction is. Here the two are held against each other for every
// first word.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/Machine.h"
#include "disasm/Disassembler.h"

namespace {

constexpr std::uint16_t at = 0x1000;
// Every register, the vectors and the stack hold `away`; the second word
// holds `far`. A jump thus lands on one of them, never near `at`.
constexpr std::uint16_t away = 0x8000;
constexpr std::uint16_t far = 0xA000;

class InstructionLength : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::uint16_t vector = 0; vector < 0x100; vector += 2) m.addressSpace.writeWord(vector, away);
    }

    // Where the instruction ends as the CPU sees it, counted from `at`: the
    // address it falls through to, the return address a call pushes, or the
    // end of the first or second word from which a jump took its target. A
    // taken relative branch adds its displacement to the first of these.
    unsigned cpuLength(std::uint16_t w, std::uint8_t ccr) {
        m.addressSpace.writeWord(at, w);
        m.addressSpace.writeWord(at + 2, far);
        for (std::uint16_t stack = away - 2; stack != away + 4; stack += 2) m.addressSpace.writeWord(stack, away);
        for (int n = 0; n < 8; ++n) m.cpu.setWordRegister(n, away);  // R4L = 0: EEPMOV moves nothing
        m.cpu.setCcr(ccr);
        m.cpu.pc = at;
        m.executeInstruction();

        const unsigned moved = static_cast<std::uint16_t>(m.cpu.pc - at);
        if (moved == 2 || moved == 4) return moved;
        const std::uint16_t sp = m.cpu.wordRegister(7);
        const std::uint16_t pushed = m.addressSpace.readWord(away - 2);
        if (sp == away - 2 && pushed != away) return static_cast<std::uint16_t>(pushed - at);
        if (m.cpu.pc == far) return 4;
        if (m.cpu.pc == away) return 2;
        return moved;
    }

    MachineHandle machine = makeMachine();
    Machine& m = *machine;
};

TEST_F(InstructionLength, CpuAndDisassemblerAgreeForEveryFirstWord) {
    int mismatches = 0;
    for (unsigned word = 0; word <= 0xFFFF; ++word) {
        const auto w = static_cast<std::uint16_t>(word);
        m.addressSpace.writeWord(at, w);
        m.addressSpace.writeWord(at + 2, far);
        const unsigned length = disassembleInstruction(m, at).length;
        const auto displacement = static_cast<std::int8_t>(w & 0xFF);
        // Every combination of N, Z, V and C, so that each conditional
        // branch is seen taken and not taken.
        for (std::uint8_t ccr = 0; ccr < 0x10; ++ccr) {
            const unsigned cpu = cpuLength(w, ccr);
            const bool agrees = cpu == length || cpu == static_cast<std::uint16_t>(length + displacement);
            if (!agrees && ++mismatches <= 10)
                ADD_FAILURE() << std::hex << "word " << word << ", CCR " << +ccr << ": the CPU takes " << cpu
                              << " bytes, the disassembler " << length;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
