// Conditional branches, jumps, calls and returns. Only RTE changes the CCR.
#include "core/Machine.h"
#include "cpu/InstructionFields.h"
#include "cpu/InstructionHandlers.h"

namespace cpu {
namespace {

// Relative to the following instruction; 4 states whether taken or not.
void branchIf(Machine& m, std::uint16_t w, bool condition) {
    std::uint16_t target = static_cast<std::uint16_t>(m.pc + 2);
    if (condition) target = static_cast<std::uint16_t>(target + static_cast<std::int8_t>(secondByte(w)));
    m.pc = target;
    m.sliceStates += 4;
}

bool c(const Machine& m) { return (m.ccr & Ccr::C) != 0; }
bool z(const Machine& m) { return (m.ccr & Ccr::Z) != 0; }
bool n(const Machine& m) { return (m.ccr & Ccr::N) != 0; }
bool v(const Machine& m) { return (m.ccr & Ccr::V) != 0; }

}  // namespace

void bra(Machine& m, std::uint16_t w) { branchIf(m, w, true); }
void brn(Machine& m, std::uint16_t w) { branchIf(m, w, false); }
void bhi(Machine& m, std::uint16_t w) { branchIf(m, w, !c(m) && !z(m)); }
void bls(Machine& m, std::uint16_t w) { branchIf(m, w, c(m) || z(m)); }
void bcc(Machine& m, std::uint16_t w) { branchIf(m, w, !c(m)); }
void bcs(Machine& m, std::uint16_t w) { branchIf(m, w, c(m)); }
void bne(Machine& m, std::uint16_t w) { branchIf(m, w, !z(m)); }
void beq(Machine& m, std::uint16_t w) { branchIf(m, w, z(m)); }
void bvc(Machine& m, std::uint16_t w) { branchIf(m, w, !v(m)); }
void bvs(Machine& m, std::uint16_t w) { branchIf(m, w, v(m)); }
void bpl(Machine& m, std::uint16_t w) { branchIf(m, w, !n(m)); }
void bmi(Machine& m, std::uint16_t w) { branchIf(m, w, n(m)); }
void bge(Machine& m, std::uint16_t w) { branchIf(m, w, n(m) == v(m)); }
void blt(Machine& m, std::uint16_t w) { branchIf(m, w, n(m) != v(m)); }
void bgt(Machine& m, std::uint16_t w) { branchIf(m, w, !z(m) && n(m) == v(m)); }
void ble(Machine& m, std::uint16_t w) { branchIf(m, w, z(m) || n(m) != v(m)); }

void bsr_disp8(Machine& m, std::uint16_t w) {
    const auto returnAddress = static_cast<std::uint16_t>(m.pc + 2);
    push(m, returnAddress);
    m.pc = static_cast<std::uint16_t>(returnAddress + static_cast<std::int8_t>(secondByte(w)));
    m.sliceStates += 6;
}

void jmp_ind(Machine& m, std::uint16_t w) {
    m.pc = m.wordRegister(ptrField(w));
    m.sliceStates += 4;
}

void jmp_abs16(Machine& m, std::uint16_t) {
    m.pc = secondWord(m);
    m.sliceStates += 6;
}

// The target is the word at the 8-bit address, in the vector area 0x0000-0x00FF.
void jmp_absInd8(Machine& m, std::uint16_t w) {
    m.pc = m.addressSpace.readWord(secondByte(w));
    m.sliceStates += 8;
}

// Rn is read after the push: JSR @R7 jumps to the decremented stack pointer.
void jsr_ind(Machine& m, std::uint16_t w) {
    push(m, static_cast<std::uint16_t>(m.pc + 2));
    m.pc = m.wordRegister(ptrField(w));
    m.sliceStates += 6;
}

void jsr_abs16(Machine& m, std::uint16_t) {
    const std::uint16_t target = secondWord(m);
    push(m, static_cast<std::uint16_t>(m.pc + 4));
    m.pc = target;
    m.sliceStates += 8;
}

void jsr_absInd8(Machine& m, std::uint16_t w) {
    push(m, static_cast<std::uint16_t>(m.pc + 2));
    m.pc = m.addressSpace.readWord(secondByte(w));
    m.sliceStates += 8;
}

void rts(Machine& m, std::uint16_t) {
    m.pc = pop(m);
    m.sliceStates += 8;
}

// Undoes the exception frame: the CCR in the high byte of the word at SP,
// the PC in the word above it.
void rte(Machine& m, std::uint16_t) {
    const std::uint16_t sp = m.wordRegister(7);
    m.ccr = static_cast<std::uint8_t>(m.addressSpace.readWord(sp) >> 8);
    m.pc = m.addressSpace.readWord(sp + 2u);
    m.setWordRegister(7, static_cast<std::uint16_t>(sp + 4));
    m.sliceStates += 10;
}

}  // namespace cpu
