#pragma once
#include <array>
#include <cstdint>

#include "CpuTest.h"

// Word register n as a RegisterCase operand.
constexpr unsigned R0 = 16, R1 = 17, R2 = 18, R3 = 19, R4 = 20, R5 = 21, R6 = 22, R7 = 23;
constexpr unsigned noSource = 99;

// One instruction on registers: the operand before and after, CCR before and
// after. Every other register must keep its value.
struct RegisterCase {
    const char* what;
    std::uint16_t word;
    unsigned reg;  // byte register, or word register n as 16 + n
    std::uint16_t before;
    std::uint8_t ccrBefore;
    std::uint16_t after;
    std::uint8_t ccrAfter;
    std::uint32_t states;
    unsigned sourceReg = noSource;  // a second operand, set before the instruction
    std::uint16_t source = 0;
};

using Registers = std::array<std::uint8_t, 16>;

inline void setOperand(Registers& registers, unsigned reg, std::uint16_t value) {
    if (reg >= 16) {
        registers[reg - 16] = static_cast<std::uint8_t>(value >> 8);
        registers[reg - 8] = static_cast<std::uint8_t>(value);
    } else {
        registers[reg] = static_cast<std::uint8_t>(value);
    }
}

class RegisterCaseTest : public CpuTest {
protected:
    void run(const RegisterCase& c) {
        SCOPED_TRACE(c.what);
        for (unsigned i = 0; i < 16; ++i) m.cpu.setByteRegister(i, static_cast<std::uint8_t>(0xA0 + i));
        Registers registers = byteRegisters();
        if (c.sourceReg != noSource) setOperand(registers, c.sourceReg, c.source);
        setOperand(registers, c.reg, c.before);
        setByteRegisters(registers);
        Registers expected = registers;
        setOperand(expected, c.reg, c.after);
        m.cpu.setCcr(c.ccrBefore);
        execute({c.word});
        EXPECT_EQ(byteRegisters(), expected);
        EXPECT_EQ(m.cpu.ccr(), c.ccrAfter);
        expectAdvanced(2, c.states);
    }
};
