#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "core/Machine.h"
#include "support/MachineInternals.h"

// Byte register numbers as the 4-bit register fields name them.
namespace reg {
constexpr unsigned R0H = 0, R1H = 1, R2H = 2, R3H = 3, R4H = 4, R5H = 5, R6H = 6, R7H = 7;
constexpr unsigned R0L = 8, R1L = 9, R2L = 10, R3L = 11, R4L = 12, R5L = 13, R6L = 14, R7L = 15;
}  // namespace reg

// CCR flags by their short names.
namespace flag {
constexpr std::uint8_t H = Ccr::H, N = Ccr::N, Z = Ccr::Z, V = Ccr::V, C = Ccr::C;
}  // namespace flag

// A machine with programs placed in memory and run one instruction at a time.
class CpuTest : public ::testing::Test {
protected:
    static constexpr std::uint16_t origin = 0x1000;

    void place(std::uint16_t address, std::initializer_list<std::uint16_t> words) {
        for (const std::uint16_t word : words) {
            m.addressSpace.writeWord(address, word);
            address = static_cast<std::uint16_t>(address + 2);
        }
    }

    // Places the instruction at `at`, points PC there and executes it once,
    // counting states from 0.
    void execute(std::initializer_list<std::uint16_t> words, std::uint16_t at = origin) {
        place(at, words);
        m.cpu.pc = at;
        MachineInternals::setSliceStates(m, 0);
        m.executeInstruction();
    }

    // PC moved past an instruction of `length` bytes at origin, `states` counted.
    void expectAdvanced(unsigned length, std::uint32_t states) const {
        EXPECT_EQ(m.cpu.pc, static_cast<std::uint16_t>(origin + length));
        EXPECT_EQ(m.sliceStates(), states);
    }

    std::uint16_t rawWord(std::uint16_t address) const { return m.addressSpace.readWord(address); }

    // The sixteen byte registers, R0H to R7H then R0L to R7L.
    std::array<std::uint8_t, 16> byteRegisters() const {
        std::array<std::uint8_t, 16> bytes{};
        for (unsigned b = 0; b < 16; ++b) bytes[b] = m.cpu.byteRegister(b);
        return bytes;
    }
    void setByteRegisters(const std::array<std::uint8_t, 16>& bytes) {
        for (unsigned b = 0; b < 16; ++b) m.cpu.setByteRegister(b, bytes[b]);
    }

    MachineHandle machine = makeMachine();
    Machine& m = *machine;
};
