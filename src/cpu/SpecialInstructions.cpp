// NOP, SLEEP, the instructions on the whole CCR, and EEPMOV.
#include "core/InterruptSources.h"
#include "core/Machine.h"
#include "cpu/InstructionFields.h"
#include "cpu/InstructionHandlers.h"

namespace cpu {

void nop(Machine& m, std::uint16_t) { advance(m, 2, 2); }

// With DTON a change of power mode requests the direct transition
// interrupt; a change ends the slice either way, so the run loop sees a
// halted CPU at once.
void sleep(Machine& m, std::uint16_t) {
    const PowerMode before = m.powerDown.powerMode;
    m.powerDown.enterSleep();
    if (m.powerDown.powerMode != before) {
        if (m.chip.registers.SYSCR2[RegisterBit::DTON])
            m.requestInterrupt(InterruptVector::DirectTransition);
        else
            m.endSlice();
    }
    advance(m, 2, 2);
}

void stc_ccr_reg(Machine& m, std::uint16_t w) {
    m.registers[loField(w)] = m.ccr;
    advance(m, 2, 2);
}

void ldc_reg_ccr(Machine& m, std::uint16_t w) {
    m.ccr = m.registers[loField(w)];
    advance(m, 2, 2);
}

// The CCR operations reach I and bits 6 and 4 too. Clearing I does not
// take a pending interrupt here: that waits for the end of the slice.
void orc_imm_ccr(Machine& m, std::uint16_t w) {
    m.ccr |= secondByte(w);
    advance(m, 2, 2);
}

void xorc_imm_ccr(Machine& m, std::uint16_t w) {
    m.ccr ^= secondByte(w);
    advance(m, 2, 2);
}

void andc_imm_ccr(Machine& m, std::uint16_t w) {
    m.ccr &= secondByte(w);
    advance(m, 2, 2);
}

void ldc_imm_ccr(Machine& m, std::uint16_t w) {
    m.ccr = secondByte(w);
    advance(m, 2, 2);
}

// Copies R4L bytes from @R5 to @R6, byte by byte through the register file
// where the addresses reach it. It counts no states at all, however many
// bytes it moves.
void eepmov(Machine& m, std::uint16_t) {
    auto source = m.wordRegister(5);
    auto destination = m.wordRegister(6);
    for (unsigned count = m.registers[r4l]; count > 0; --count) {
        m.addressSpace.writeByte(destination, m.addressSpace.readByte(source));
        ++source;
        ++destination;
    }
    m.registers[r4l] = 0;
    m.setWordRegister(5, source);
    m.setWordRegister(6, destination);
    advance(m, 4, 0);
}

}  // namespace cpu
