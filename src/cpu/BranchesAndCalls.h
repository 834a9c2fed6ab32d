#pragma once
// Conditional branches, jumps, calls and returns. Only RTE changes the CCR.
#include "cpu/Core.h"
#include "cpu/InstructionFields.h"

namespace cpu {

// Relative to the following instruction.
inline void branchIf(Core& c, std::uint16_t w, bool condition) {
    const std::uint16_t next = static_cast<std::uint16_t>(c.pc + 2);
    c.pc = condition ? static_cast<std::uint16_t>(next + static_cast<std::int8_t>(secondByte(w))) : next;
}

inline void bra(Core& c, std::uint16_t w) { branchIf(c, w, true); }
inline void brn(Core& c, std::uint16_t w) { branchIf(c, w, false); }
inline void bhi(Core& c, std::uint16_t w) { branchIf(c, w, !c.flags.carry() && !c.flags.zero()); }
inline void bls(Core& c, std::uint16_t w) { branchIf(c, w, c.flags.carry() || c.flags.zero()); }
inline void bcc(Core& c, std::uint16_t w) { branchIf(c, w, !c.flags.carry()); }
inline void bcs(Core& c, std::uint16_t w) { branchIf(c, w, c.flags.carry()); }
inline void bne(Core& c, std::uint16_t w) { branchIf(c, w, !c.flags.zero()); }
inline void beq(Core& c, std::uint16_t w) { branchIf(c, w, c.flags.zero()); }
inline void bvc(Core& c, std::uint16_t w) { branchIf(c, w, !c.flags.overflow()); }
inline void bvs(Core& c, std::uint16_t w) { branchIf(c, w, c.flags.overflow()); }
inline void bpl(Core& c, std::uint16_t w) { branchIf(c, w, !c.flags.negative()); }
inline void bmi(Core& c, std::uint16_t w) { branchIf(c, w, c.flags.negative()); }
inline void bge(Core& c, std::uint16_t w) { branchIf(c, w, !c.flags.signDiffers()); }
inline void blt(Core& c, std::uint16_t w) { branchIf(c, w, c.flags.signDiffers()); }
inline void bgt(Core& c, std::uint16_t w) { branchIf(c, w, !c.flags.zero() && !c.flags.signDiffers()); }
inline void ble(Core& c, std::uint16_t w) { branchIf(c, w, c.flags.zero() || c.flags.signDiffers()); }

inline void bsr_disp8(Core& c, std::uint16_t w) {
    const auto returnAddress = static_cast<std::uint16_t>(c.pc + 2);
    c.push(returnAddress);
    c.pc = static_cast<std::uint16_t>(returnAddress + static_cast<std::int8_t>(secondByte(w)));
}

inline void jmp_ind(Core& c, std::uint16_t w) { c.pc = c.reg16(ptrField(w)); }

inline void jmp_abs16(Core& c, std::uint16_t) {
    c.pc = c.secondWord();
}

// The target is the word at the 8-bit address, in the vector area 0x0000-0x00FF.
inline void jmp_absInd8(Core& c, std::uint16_t w) { c.pc = c.readWord(secondByte(w)); }

// Rn is read after the push: JSR @R7 jumps to the decremented stack pointer.
inline void jsr_ind(Core& c, std::uint16_t w) {
    c.push(static_cast<std::uint16_t>(c.pc + 2));
    c.pc = c.reg16(ptrField(w));
}

inline void jsr_abs16(Core& c, std::uint16_t) {
    const std::uint16_t target = c.secondWord();
    c.push(static_cast<std::uint16_t>(c.pc + 4));
    c.pc = target;
}

inline void jsr_absInd8(Core& c, std::uint16_t w) {
    c.push(static_cast<std::uint16_t>(c.pc + 2));
    c.pc = c.readWord(secondByte(w));
}

inline void rts(Core& c, std::uint16_t) {
    c.pc = c.pop();
}

// Undoes the exception frame: the CCR in the high byte of the word at SP,
// the PC in the word above it.
inline void rte(Core& c, std::uint16_t) {
    const std::uint16_t sp = c.reg16(7);
    c.setCcr(static_cast<std::uint8_t>(c.readWord(sp) >> 8));
    c.pc = c.readWord(static_cast<std::uint16_t>(sp + 2));
    c.setReg16(7, static_cast<std::uint16_t>(sp + 4));
}

}  // namespace cpu
