#pragma once
// Addition, subtraction, comparison, increment and decrement, multiply and
// divide. Byte forms address the byte register by its 4-bit field, word
// forms the word register by the low three bits of theirs. Byte operands
// go to the condition codes shifted left by 8 (ConditionCodes.h).
#include "cpu/Core.h"
#include "cpu/InstructionFields.h"

namespace cpu {

inline std::uint32_t high(std::uint8_t value) { return std::uint32_t{value} << 8; }

inline void addByte(Core& c, unsigned rd, std::uint8_t source) {
    const std::uint32_t d = high(c.reg8(rd)), s = high(source), r = d + s;
    c.setReg8(rd, static_cast<std::uint8_t>(r >> 8));
    c.flags.setAdd(d, s, r);
}

inline void addByteWithCarry(Core& c, unsigned rd, std::uint8_t source) {
    const bool wasZero = c.flags.zero();
    const std::uint32_t d = high(c.reg8(rd)), s = high(source), r = d + s + (c.flags.carryBit() << 8);
    c.setReg8(rd, static_cast<std::uint8_t>(r >> 8));
    c.flags.setAdd(d, s, r);
    c.flags.keepZeroOnlyIfZero(wasZero);
}

inline void subtractByte(Core& c, unsigned rd, std::uint8_t source) {
    const std::uint32_t d = high(c.reg8(rd)), s = high(source), r = d - s;
    c.setReg8(rd, static_cast<std::uint8_t>(r >> 8));
    c.flags.setSubtract(d, s, r);
}

inline void subtractByteWithBorrow(Core& c, unsigned rd, std::uint8_t source) {
    const bool wasZero = c.flags.zero();
    const std::uint32_t d = high(c.reg8(rd)), s = high(source), r = d - s - (c.flags.carryBit() << 8);
    c.setReg8(rd, static_cast<std::uint8_t>(r >> 8));
    c.flags.setSubtract(d, s, r);
    c.flags.keepZeroOnlyIfZero(wasZero);
}

inline void compareByte(Core& c, unsigned rd, std::uint8_t source) {
    const std::uint32_t d = high(c.reg8(rd)), s = high(source);
    c.flags.setSubtract(d, s, d - s);
}

// INC and DEC set N, Z and V and keep H and C. The only overflow is the
// step from 0x7F up or from 0x80 down: the sign changes from + to - or from
// - to +.
inline void incB_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint32_t d = high(c.reg8(rd)), r = (d + 0x100) & 0xFF00;
    c.setReg8(rd, static_cast<std::uint8_t>(r >> 8));
    c.flags.setNZ(r);
    c.flags.v = r & ~d;
}

inline void decB_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint32_t d = high(c.reg8(rd)), r = (d - 0x100) & 0xFF00;
    c.setReg8(rd, static_cast<std::uint8_t>(r >> 8));
    c.flags.setNZ(r);
    c.flags.v = d & ~r;
}

// ADDS and SUBS add or subtract 1 (bit 7 clear) or 2 (bit 7 set), no flags.
inline unsigned addsAmount(std::uint16_t w) { return dirBit(w) ? 2 : 1; }

inline void addB_reg_reg(Core& c, std::uint16_t w) { addByte(c, loField(w), c.reg8(hiField(w))); }

inline void addB_imm_reg(Core& c, std::uint16_t w) { addByte(c, opField(w), secondByte(w)); }

inline void addW_reg_reg(Core& c, std::uint16_t w) {
    const std::uint32_t d = c.reg16(loField(w)), s = c.reg16(hiField(w)), r = d + s;
    c.setReg16(loField(w), static_cast<std::uint16_t>(r));
    c.flags.setAdd(d, s, r);
}

inline void addxB_reg_reg(Core& c, std::uint16_t w) { addByteWithCarry(c, loField(w), c.reg8(hiField(w))); }

inline void addxB_imm_reg(Core& c, std::uint16_t w) { addByteWithCarry(c, opField(w), secondByte(w)); }

inline void adds_imm_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    c.setReg16(rd, static_cast<std::uint16_t>(c.reg16(rd) + addsAmount(w)));
}

inline void subB_reg_reg(Core& c, std::uint16_t w) { subtractByte(c, loField(w), c.reg8(hiField(w))); }

inline void subW_reg_reg(Core& c, std::uint16_t w) {
    const std::uint32_t d = c.reg16(loField(w)), s = c.reg16(hiField(w)), r = d - s;
    c.setReg16(loField(w), static_cast<std::uint16_t>(r));
    c.flags.setSubtract(d, s, r);
}

inline void subxB_reg_reg(Core& c, std::uint16_t w) { subtractByteWithBorrow(c, loField(w), c.reg8(hiField(w))); }

inline void subxB_imm_reg(Core& c, std::uint16_t w) { subtractByteWithBorrow(c, opField(w), secondByte(w)); }

inline void subs_imm_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    c.setReg16(rd, static_cast<std::uint16_t>(c.reg16(rd) - addsAmount(w)));
}

inline void cmpB_reg_reg(Core& c, std::uint16_t w) { compareByte(c, loField(w), c.reg8(hiField(w))); }

inline void cmpB_imm_reg(Core& c, std::uint16_t w) { compareByte(c, opField(w), secondByte(w)); }

inline void cmpW_reg_reg(Core& c, std::uint16_t w) {
    const std::uint32_t d = c.reg16(loField(w)), s = c.reg16(hiField(w));
    c.flags.setSubtract(d, s, d - s);
}

// Rd (word) := RdL x Rs (byte), unsigned; no flag changes.
inline void mulxu_reg_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w) & 7;
    const unsigned product = c.reg8(rd + 8) * c.reg8(hiField(w));
    c.setReg16(rd, static_cast<std::uint16_t>(product));
}

// Rd (word) / Rs (byte), unsigned: remainder to RdH, quotient to RdL. A
// quotient above 255 keeps its low 8 bits; the remainder stays exact. N
// follows bit 15 of the dividend and Z is cleared. Dividing by 0 leaves Rd
// alone and sets Z, clearing N.
inline void divxu_reg_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint16_t dividend = c.reg16(rd);
    const std::uint8_t divisor = c.reg8(hiField(w));
    if (divisor == 0) {
        c.flags.setNZ(false, true);
    } else {
        const unsigned quotient = dividend / divisor;
        const unsigned remainder = dividend % divisor;
        c.setReg16(rd, static_cast<std::uint16_t>(remainder << 8 | (quotient & 0xFF)));
        c.flags.setNZ((dividend & 0x8000) != 0, false);
    }
}

}  // namespace cpu
