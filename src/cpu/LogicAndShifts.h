#pragma once
// Logic (OR, XOR, AND, NOT), NEG, and the byte shifts and rotates. Logic
// sets N and Z from the result and clears V; H and C are kept.
#include "cpu/Arithmetic.h"
#include "cpu/Core.h"
#include "cpu/InstructionFields.h"

namespace cpu {

inline void setLogicResult(Core& c, unsigned rd, unsigned result) {
    c.setReg8(rd, static_cast<std::uint8_t>(result));
    c.flags.setMove(high(static_cast<std::uint8_t>(result)));
}

// Shifts and rotates set N, Z, V and C, and keep H. `shifted` is the byte
// shifted left by 8 with the shifted result in bits 15-8 and, for the
// shifts to the left, the bit shifted out in bit 16.
inline void setShiftResult(Core& c, unsigned rd, std::uint32_t shifted, std::uint32_t carry, std::uint32_t overflow) {
    c.setReg8(rd, static_cast<std::uint8_t>(shifted >> 8));
    ConditionCodes& flags = c.flags;
    flags.setNZ(shifted & 0xFF00);
    flags.c = carry;
    flags.v = overflow;
}

inline void orB_reg_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    setLogicResult(c, rd, c.reg8(rd) | c.reg8(hiField(w)));
}

inline void orB_imm_reg(Core& c, std::uint16_t w) {
    const unsigned rd = opField(w);
    setLogicResult(c, rd, c.reg8(rd) | secondByte(w));
}

inline void xorB_reg_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    setLogicResult(c, rd, c.reg8(rd) ^ c.reg8(hiField(w)));
}

inline void xorB_imm_reg(Core& c, std::uint16_t w) {
    const unsigned rd = opField(w);
    setLogicResult(c, rd, c.reg8(rd) ^ secondByte(w));
}

inline void andB_reg_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    setLogicResult(c, rd, c.reg8(rd) & c.reg8(hiField(w)));
}

inline void andB_imm_reg(Core& c, std::uint16_t w) {
    const unsigned rd = opField(w);
    setLogicResult(c, rd, c.reg8(rd) & secondByte(w));
}

// NOT follows the logic rule; NEG is 0 - Rd with the flags of that
// subtraction (H if the low nibble was not 0, V for 0x80, C unless 0).
inline void notOrNeg_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    if (dirBit(w)) {
        const std::uint32_t d = high(c.reg8(rd)), r = 0 - d;
        c.setReg8(rd, static_cast<std::uint8_t>(r >> 8));
        c.flags.setSubtract(0, d, r);
    } else {
        setLogicResult(c, rd, ~c.reg8(rd));
    }
}

// SHAL sets V when the shift changes the sign (old bits 7 and 6 differ).
inline void shllOrShal_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint32_t d = high(c.reg8(rd)), r = d << 1;
    setShiftResult(c, rd, r, r, dirBit(w) ? d ^ r : 0);
}

// SHAR keeps the sign bit.
inline void shlrOrShar_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint32_t d = high(c.reg8(rd));
    const std::uint32_t sign = dirBit(w) ? d & 0x8000 : 0;
    setShiftResult(c, rd, d >> 1 | sign, d << 8, 0);
}

// ROTXL rotates through C, ROTL around the byte.
inline void rotxlOrRotl_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint32_t d = high(c.reg8(rd));
    const std::uint32_t intoBit0 = dirBit(w) ? d >> 15 : c.flags.carryBit();
    const std::uint32_t r = d << 1 | intoBit0 << 8;
    setShiftResult(c, rd, r, r, 0);
}

// ROTXR rotates through C, ROTR around the byte.
inline void rotxrOrRotr_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint32_t d = high(c.reg8(rd));
    const std::uint32_t intoBit7 = dirBit(w) ? d >> 8 & 1 : c.flags.carryBit();
    setShiftResult(c, rd, d >> 1 | intoBit7 << 15, d << 8, 0);
}

}  // namespace cpu
