#pragma once
// MOV in every addressing mode. All follow one flag rule: N and Z from the
// value moved, V cleared, H and C kept.
#include "cpu/Core.h"
#include "cpu/InstructionFields.h"

namespace cpu {

inline void setMoveFlags8(Core& c, std::uint8_t value) { c.flags.setMove(std::uint32_t{value} << 8); }
inline void setMoveFlags16(Core& c, std::uint16_t value) { c.flags.setMove(value); }

// Load into or store from byte register lo at `address`, by bit 7.
inline void moveByte(Core& c, std::uint16_t w, std::uint16_t address) {
    const unsigned reg = loField(w);
    if (dirBit(w)) {
        c.writeByte(address, c.reg8(reg));
    } else {
        c.setReg8(reg, c.readByte(address));
    }
    setMoveFlags8(c, c.reg8(reg));
}

// Load into or store from word register lo at `address`, by bit 7.
inline void moveWord(Core& c, std::uint16_t w, std::uint16_t address) {
    const unsigned reg = loField(w);
    std::uint16_t value;
    if (dirBit(w)) {
        value = c.reg16(reg);
        c.writeWord(address, value);
    } else {
        value = c.readWord(address);
        c.setReg16(reg, value);
    }
    setMoveFlags16(c, value);
}

inline std::uint16_t displaced(const Core& c, std::uint16_t w) {
    return static_cast<std::uint16_t>(c.secondWord() + c.reg16(ptrField(w)));
}

inline void movB_reg_reg(Core& c, std::uint16_t w) {
    const std::uint8_t value = c.reg8(hiField(w));
    c.setReg8(loField(w), value);
    setMoveFlags8(c, value);
}

inline void movW_reg_reg(Core& c, std::uint16_t w) {
    const std::uint16_t value = c.reg16(hiField(w));
    c.setReg16(loField(w), value);
    setMoveFlags16(c, value);
}

inline void movB_imm_reg(Core& c, std::uint16_t w) {
    const std::uint8_t value = secondByte(w);
    c.setReg8(opField(w), value);
    setMoveFlags8(c, value);
}

inline void movW_imm_reg(Core& c, std::uint16_t w) {
    const std::uint16_t value = c.secondWord();
    c.setReg16(loField(w), value);
    setMoveFlags16(c, value);
}

inline void movB_abs8_reg(Core& c, std::uint16_t w) {
    const std::uint8_t value = c.readByte(page8(w));
    c.setReg8(opField(w), value);
    setMoveFlags8(c, value);
}

inline void movB_reg_abs8(Core& c, std::uint16_t w) {
    const std::uint8_t value = c.reg8(opField(w));
    c.writeByte(page8(w), value);
    setMoveFlags8(c, value);
}

inline void movB_ind(Core& c, std::uint16_t w) { moveByte(c, w, c.reg16(ptrField(w))); }

inline void movW_ind(Core& c, std::uint16_t w) { moveWord(c, w, c.reg16(ptrField(w))); }

inline void movB_abs16(Core& c, std::uint16_t w) { moveByte(c, w, c.secondWord()); }

inline void movW_abs16(Core& c, std::uint16_t w) { moveWord(c, w, c.secondWord()); }

inline void movB_disp16(Core& c, std::uint16_t w) { moveByte(c, w, displaced(c, w)); }

inline void movW_disp16(Core& c, std::uint16_t w) { moveWord(c, w, displaced(c, w)); }

// The pointer changes around the access in this order: a load increments
// the pair after the loaded byte is in place (MOV.B @R0+,R0L increments the
// pair holding the new byte); a store decrements first, so MOV.B R0L,@-R0
// stores the decremented low byte.
inline void movB_postIncPreDec(Core& c, std::uint16_t w) {
    const unsigned pointer = ptrField(w);
    if (dirBit(w)) {
        const auto address = static_cast<std::uint16_t>(c.reg16(pointer) - 1);
        c.setReg16(pointer, address);
        const std::uint8_t value = c.reg8(loField(w));
        c.writeByte(address, value);
        setMoveFlags8(c, value);
    } else {
        const std::uint8_t value = c.readByte(c.reg16(pointer));
        c.setReg8(loField(w), value);
        setMoveFlags8(c, value);
        c.setReg16(pointer, static_cast<std::uint16_t>(c.reg16(pointer) + 1));
    }
}

// As above with words: MOV.W @R7+,R7 leaves the loaded word plus 2, and
// MOV.W R7,@-R7 stores the decremented R7.
inline void movW_postIncPreDec(Core& c, std::uint16_t w) {
    const unsigned pointer = ptrField(w);
    if (dirBit(w)) {
        const auto address = static_cast<std::uint16_t>(c.reg16(pointer) - 2);
        c.setReg16(pointer, address);
        const std::uint16_t value = c.reg16(loField(w));
        c.writeWord(address, value);
        setMoveFlags16(c, value);
    } else {
        const std::uint16_t value = c.readWord(c.reg16(pointer));
        c.setReg16(loField(w), value);
        setMoveFlags16(c, value);
        c.setReg16(pointer, static_cast<std::uint16_t>(c.reg16(pointer) + 2));
    }
}

}  // namespace cpu
