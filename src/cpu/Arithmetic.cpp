// Addition, subtraction, comparison, increment and decrement, multiply and
// divide. Byte forms address the byte register by its 4-bit field, word
// forms the word register by the low three bits of theirs.
#include "core/Machine.h"
#include "cpu/Flags.h"
#include "cpu/InstructionFields.h"
#include "cpu/InstructionHandlers.h"

namespace cpu {
namespace {

unsigned carryIn(const Machine& m) { return m.ccr & Ccr::C; }

void addByte(Machine& m, unsigned rd, std::uint8_t source) {
    const std::uint8_t d = m.registers[rd];
    m.registers[rd] = static_cast<std::uint8_t>(d + source);
    m.ccr = mergeFlags(m.ccr, arithmeticMask, addFlags8(d, source));
}

void addByteWithCarry(Machine& m, unsigned rd, std::uint8_t source) {
    const std::uint8_t d = m.registers[rd];
    const unsigned carry = carryIn(m);
    m.registers[rd] = static_cast<std::uint8_t>(d + source + carry);
    m.ccr = mergeFlags(m.ccr, arithmeticMask, stickyZero(addFlags8(d, source, carry), m.ccr));
}

void subtractByteWithBorrow(Machine& m, unsigned rd, std::uint8_t source) {
    const std::uint8_t d = m.registers[rd];
    const unsigned borrow = carryIn(m);
    m.registers[rd] = static_cast<std::uint8_t>(d - source - borrow);
    m.ccr = mergeFlags(m.ccr, arithmeticMask, stickyZero(subFlags8(d, source, borrow), m.ccr));
}

void compareByte(Machine& m, unsigned rd, std::uint8_t source) {
    m.ccr = mergeFlags(m.ccr, arithmeticMask, subFlags8(m.registers[rd], source));
}

// INC and DEC: the only overflow is the step out of `overflowsFrom` (0x7F
// up, 0x80 down), so V is set for that value alone. H and C are kept.
void stepByte(Machine& m, unsigned rd, int step, std::uint8_t overflowsFrom) {
    const std::uint8_t before = m.registers[rd];
    const auto after = static_cast<std::uint8_t>(before + step);
    m.registers[rd] = after;
    const std::uint8_t overflow = flagIf(before == overflowsFrom, Ccr::V);
    m.ccr = mergeFlags(m.ccr, nzvMask, static_cast<std::uint8_t>(nzFlags8(after) | overflow));
}

// ADDS and SUBS add or subtract 1 (bit 7 clear) or 2 (bit 7 set), no flags.
std::uint16_t addsAmount(std::uint16_t w) { return dirBit(w) ? 2 : 1; }

}  // namespace

void addB_reg_reg(Machine& m, std::uint16_t w) {
    addByte(m, loField(w), m.registers[hiField(w)]);
    advance(m, 2, 2);
}

void addB_imm_reg(Machine& m, std::uint16_t w) {
    addByte(m, opField(w), secondByte(w));
    advance(m, 2, 2);
}

void addW_reg_reg(Machine& m, std::uint16_t w) {
    const std::uint16_t d = m.wordRegister(loField(w));
    const std::uint16_t s = m.wordRegister(hiField(w));
    m.setWordRegister(loField(w), static_cast<std::uint16_t>(d + s));
    m.ccr = mergeFlags(m.ccr, arithmeticMask, addFlags16(d, s));
    advance(m, 2, 2);
}

void addxB_reg_reg(Machine& m, std::uint16_t w) {
    addByteWithCarry(m, loField(w), m.registers[hiField(w)]);
    advance(m, 2, 2);
}

void addxB_imm_reg(Machine& m, std::uint16_t w) {
    addByteWithCarry(m, opField(w), secondByte(w));
    advance(m, 2, 2);
}

void incB_reg(Machine& m, std::uint16_t w) {
    stepByte(m, loField(w), 1, 0x7F);
    advance(m, 2, 2);
}

void adds_imm_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w);
    m.setWordRegister(rd, static_cast<std::uint16_t>(m.wordRegister(rd) + addsAmount(w)));
    advance(m, 2, 2);
}

void subB_reg_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint8_t d = m.registers[rd];
    const std::uint8_t s = m.registers[hiField(w)];
    m.registers[rd] = static_cast<std::uint8_t>(d - s);
    m.ccr = mergeFlags(m.ccr, arithmeticMask, subFlags8(d, s));
    advance(m, 2, 2);
}

void subW_reg_reg(Machine& m, std::uint16_t w) {
    const std::uint16_t d = m.wordRegister(loField(w));
    const std::uint16_t s = m.wordRegister(hiField(w));
    m.setWordRegister(loField(w), static_cast<std::uint16_t>(d - s));
    m.ccr = mergeFlags(m.ccr, arithmeticMask, subFlags16(d, s));
    advance(m, 2, 2);
}

void subxB_reg_reg(Machine& m, std::uint16_t w) {
    subtractByteWithBorrow(m, loField(w), m.registers[hiField(w)]);
    advance(m, 2, 2);
}

void subxB_imm_reg(Machine& m, std::uint16_t w) {
    subtractByteWithBorrow(m, opField(w), secondByte(w));
    advance(m, 2, 2);
}

void decB_reg(Machine& m, std::uint16_t w) {
    stepByte(m, loField(w), -1, 0x80);
    advance(m, 2, 2);
}

void subs_imm_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w);
    m.setWordRegister(rd, static_cast<std::uint16_t>(m.wordRegister(rd) - addsAmount(w)));
    advance(m, 2, 2);
}

void cmpB_reg_reg(Machine& m, std::uint16_t w) {
    compareByte(m, loField(w), m.registers[hiField(w)]);
    advance(m, 2, 2);
}

void cmpB_imm_reg(Machine& m, std::uint16_t w) {
    compareByte(m, opField(w), secondByte(w));
    advance(m, 2, 2);
}

void cmpW_reg_reg(Machine& m, std::uint16_t w) {
    m.ccr = mergeFlags(m.ccr, arithmeticMask, subFlags16(m.wordRegister(loField(w)), m.wordRegister(hiField(w))));
    advance(m, 2, 2);
}

// Rd (word) := RdL x Rs (byte), unsigned; no flag changes.
void mulxu_reg_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w) & 7;
    const unsigned product = m.registers[rd + 8] * m.registers[hiField(w)];
    m.setWordRegister(rd, static_cast<std::uint16_t>(product));
    advance(m, 2, 14);
}

// Rd (word) / Rs (byte), unsigned: remainder to RdH, quotient to RdL. A
// quotient above 255 keeps its low 8 bits; the remainder stays exact. N
// follows bit 15 of the dividend. Dividing by 0 leaves Rd alone.
void divxu_reg_reg(Machine& m, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint16_t dividend = m.wordRegister(rd);
    const std::uint8_t divisor = m.registers[hiField(w)];
    if (divisor == 0) {
        m.ccr = mergeFlags(m.ccr, nzMask, Ccr::Z);
    } else {
        const unsigned quotient = dividend / divisor;
        const unsigned remainder = dividend % divisor;
        m.setWordRegister(rd, static_cast<std::uint16_t>(remainder << 8 | (quotient & 0xFF)));
        m.ccr = mergeFlags(m.ccr, nzMask, flagIf((dividend & 0x8000) != 0, Ccr::N));
    }
    advance(m, 2, 14);
}

}  // namespace cpu
