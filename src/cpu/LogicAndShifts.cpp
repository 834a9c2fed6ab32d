// Logic (OR, XOR, AND, NOT), NEG, and the byte shifts and rotates. Logic
// sets N and Z from the result and clears V; H and C are kept.
#include "core/Machine.h"
#include "cpu/Flags.h"
#include "cpu/InstructionFields.h"
#include "cpu/InstructionHandlers.h"

namespace cpu {
namespace {

void setLogicResult(Machine& m, unsigned rd, std::uint8_t result) {
    m.registers[rd] = result;
    m.ccr = mergeFlags(m.ccr, nzvMask, nzFlags8(result));
}

// Shifts and rotates set N, Z, V and C, and keep H.
void setShiftResult(Machine& m, std::uint8_t& rd, unsigned result, bool carry, bool overflow) {
    rd = static_cast<std::uint8_t>(result);
    m.ccr = mergeFlags(m.ccr, nzvMask | Ccr::C,
                       static_cast<std::uint8_t>(nzFlags8(rd) | flagIf(overflow, Ccr::V) | flagIf(carry, Ccr::C)));
}

}  // namespace

void orB_reg_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w);
    setLogicResult(m, rd, static_cast<std::uint8_t>(m.registers[rd] | m.registers[hiField(w)]));
    advance(m, 2, 2);
}

void orB_imm_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = opField(w);
    setLogicResult(m, rd, static_cast<std::uint8_t>(m.registers[rd] | secondByte(w)));
    advance(m, 2, 2);
}

void xorB_reg_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w);
    setLogicResult(m, rd, static_cast<std::uint8_t>(m.registers[rd] ^ m.registers[hiField(w)]));
    advance(m, 2, 2);
}

void xorB_imm_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = opField(w);
    setLogicResult(m, rd, static_cast<std::uint8_t>(m.registers[rd] ^ secondByte(w)));
    advance(m, 2, 2);
}

void andB_reg_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w);
    setLogicResult(m, rd, static_cast<std::uint8_t>(m.registers[rd] & m.registers[hiField(w)]));
    advance(m, 2, 2);
}

void andB_imm_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = opField(w);
    setLogicResult(m, rd, static_cast<std::uint8_t>(m.registers[rd] & secondByte(w)));
    advance(m, 2, 2);
}

// NOT follows the logic rule; NEG is 0 - Rd with the flags of that
// subtraction (H if the low nibble was not 0, V for 0x80, C unless 0).
void notOrNeg_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint8_t d = m.registers[rd];
    if (dirBit(w)) {
        m.registers[rd] = static_cast<std::uint8_t>(0 - d);
        m.ccr = mergeFlags(m.ccr, arithmeticMask, subFlags8(0, d));
    } else {
        setLogicResult(m, rd, static_cast<std::uint8_t>(~d));
    }
    advance(m, 2, 2);
}

// SHAL sets V when the shift changes the sign (old bits 7 and 6 differ).
void shllOrShal_reg(Machine& m, std::uint16_t w) {
    std::uint8_t& rd = m.registers[loField(w)];
    const unsigned d = rd;
    const bool overflow = dirBit(w) && ((d ^ (d << 1)) & 0x80) != 0;
    setShiftResult(m, rd, d << 1, (d & 0x80) != 0, overflow);
    advance(m, 2, 2);
}

// SHAR keeps the sign bit.
void shlrOrShar_reg(Machine& m, std::uint16_t w) {
    std::uint8_t& rd = m.registers[loField(w)];
    const unsigned d = rd;
    const unsigned sign = dirBit(w) ? d & 0x80 : 0;
    setShiftResult(m, rd, d >> 1 | sign, (d & 1) != 0, false);
    advance(m, 2, 2);
}

// ROTXL rotates through C, ROTL around the byte.
void rotxlOrRotl_reg(Machine& m, std::uint16_t w) {
    std::uint8_t& rd = m.registers[loField(w)];
    const unsigned d = rd;
    const unsigned intoBit0 = dirBit(w) ? d >> 7 : m.ccr & Ccr::C;
    setShiftResult(m, rd, d << 1 | intoBit0, (d & 0x80) != 0, false);
    advance(m, 2, 2);
}

// ROTXR rotates through C, ROTR around the byte.
void rotxrOrRotr_reg(Machine& m, std::uint16_t w) {
    std::uint8_t& rd = m.registers[loField(w)];
    const unsigned d = rd;
    const unsigned intoBit7 = dirBit(w) ? d & 1 : m.ccr & Ccr::C;
    setShiftResult(m, rd, d >> 1 | intoBit7 << 7, (d & 1) != 0, false);
    advance(m, 2, 2);
}

}  // namespace cpu
