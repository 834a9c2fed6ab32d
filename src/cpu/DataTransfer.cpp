// MOV in every addressing mode. All follow one flag rule: N and Z from the
// value moved, V cleared, H and C kept.
#include "core/Machine.h"
#include "cpu/Flags.h"
#include "cpu/InstructionFields.h"
#include "cpu/InstructionHandlers.h"

namespace cpu {
namespace {

void setMoveFlags8(Machine& m, std::uint8_t value) { m.ccr = mergeFlags(m.ccr, nzvMask, nzFlags8(value)); }
void setMoveFlags16(Machine& m, std::uint16_t value) { m.ccr = mergeFlags(m.ccr, nzvMask, nzFlags16(value)); }

// Load into or store from byte register lo at `address`, by bit 7.
void moveByte(Machine& m, std::uint16_t w, std::uint16_t address) {
    std::uint8_t& reg = m.registers[loField(w)];
    if (dirBit(w))
        m.addressSpace.writeByte(address, reg);
    else
        reg = m.addressSpace.readByte(address);
    setMoveFlags8(m, reg);
}

// Load into or store from word register lo at `address`, by bit 7.
void moveWord(Machine& m, std::uint16_t w, std::uint16_t address) {
    const unsigned reg = loField(w);
    std::uint16_t value;
    if (dirBit(w)) {
        value = m.wordRegister(reg);
        m.addressSpace.writeWord(address, value);
    } else {
        value = m.addressSpace.readWord(address);
        m.setWordRegister(reg, value);
    }
    setMoveFlags16(m, value);
}

std::uint16_t displaced(Machine& m, std::uint16_t w) {
    return static_cast<std::uint16_t>(secondWord(m) + m.wordRegister(ptrField(w)));
}

}  // namespace

void movB_reg_reg(Machine& m, std::uint16_t w) {
    const std::uint8_t value = m.registers[hiField(w)];
    m.registers[loField(w)] = value;
    setMoveFlags8(m, value);
    advance(m, 2, 2);
}

void movW_reg_reg(Machine& m, std::uint16_t w) {
    const std::uint16_t value = m.wordRegister(hiField(w));
    m.setWordRegister(loField(w), value);
    setMoveFlags16(m, value);
    advance(m, 2, 2);
}

void movB_imm_reg(Machine& m, std::uint16_t w) {
    const std::uint8_t value = secondByte(w);
    m.registers[opField(w)] = value;
    setMoveFlags8(m, value);
    advance(m, 2, 2);
}

void movW_imm_reg(Machine& m, std::uint16_t w) {
    const std::uint16_t value = secondWord(m);
    m.setWordRegister(loField(w), value);
    setMoveFlags16(m, value);
    advance(m, 4, 4);
}

void movB_abs8_reg(Machine& m, std::uint16_t w) {
    const std::uint8_t value = m.addressSpace.readByte(page8(w));
    m.registers[opField(w)] = value;
    setMoveFlags8(m, value);
    advance(m, 2, 4);
}

// The store takes 6 states where the load above takes 4.
void movB_reg_abs8(Machine& m, std::uint16_t w) {
    const std::uint8_t value = m.registers[opField(w)];
    m.addressSpace.writeByte(page8(w), value);
    setMoveFlags8(m, value);
    advance(m, 2, 6);
}

void movB_ind(Machine& m, std::uint16_t w) {
    moveByte(m, w, m.wordRegister(ptrField(w)));
    advance(m, 2, 4);
}

void movW_ind(Machine& m, std::uint16_t w) {
    moveWord(m, w, m.wordRegister(ptrField(w)));
    advance(m, 2, 4);
}

void movB_abs16(Machine& m, std::uint16_t w) {
    moveByte(m, w, secondWord(m));
    advance(m, 4, 6);
}

void movW_abs16(Machine& m, std::uint16_t w) {
    moveWord(m, w, secondWord(m));
    advance(m, 4, 6);
}

void movB_disp16(Machine& m, std::uint16_t w) {
    moveByte(m, w, displaced(m, w));
    advance(m, 4, 6);
}

void movW_disp16(Machine& m, std::uint16_t w) {
    moveWord(m, w, displaced(m, w));
    advance(m, 4, 6);
}

// The pointer changes around the access in this order: a load increments
// the pair after the loaded byte is in place (MOV.B @R0+,R0L increments the
// pair holding the new byte); a store decrements first, so MOV.B R0L,@-R0
// stores the decremented low byte.
void movB_postIncPreDec(Machine& m, std::uint16_t w) {
    const unsigned pointer = ptrField(w);
    if (dirBit(w)) {
        const auto address = static_cast<std::uint16_t>(m.wordRegister(pointer) - 1);
        m.setWordRegister(pointer, address);
        const std::uint8_t value = m.registers[loField(w)];
        m.addressSpace.writeByte(address, value);
        setMoveFlags8(m, value);
    } else {
        const std::uint8_t value = m.addressSpace.readByte(m.wordRegister(pointer));
        m.registers[loField(w)] = value;
        setMoveFlags8(m, value);
        m.setWordRegister(pointer, static_cast<std::uint16_t>(m.wordRegister(pointer) + 1));
    }
    advance(m, 2, 6);
}

// As above with words: MOV.W @R7+,R7 leaves the loaded word plus 2, and
// MOV.W R7,@-R7 stores the decremented R7.
void movW_postIncPreDec(Machine& m, std::uint16_t w) {
    const unsigned pointer = ptrField(w);
    if (dirBit(w)) {
        const auto address = static_cast<std::uint16_t>(m.wordRegister(pointer) - 2);
        m.setWordRegister(pointer, address);
        const std::uint16_t value = m.wordRegister(loField(w));
        m.addressSpace.writeWord(address, value);
        setMoveFlags16(m, value);
    } else {
        const std::uint16_t value = m.addressSpace.readWord(m.wordRegister(pointer));
        m.setWordRegister(loField(w), value);
        setMoveFlags16(m, value);
        m.setWordRegister(pointer, static_cast<std::uint16_t>(m.wordRegister(pointer) + 2));
    }
    advance(m, 2, 6);
}

}  // namespace cpu
