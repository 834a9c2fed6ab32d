#pragma once
// NOP, SLEEP, the instructions on the whole CCR, and EEPMOV.
#include "core/InterruptSources.h"
#include "cpu/Core.h"
#include "cpu/InstructionFields.h"

namespace cpu {

inline void nop(Core&, std::uint16_t) {}

// The opcode bytes the instruction set leaves undefined run as NOP.
inline void undefined(Core&, std::uint16_t) {}

// With DTON a change of power mode requests the direct transition
// interrupt; a change ends the slice either way, so the run loop sees a
// halted CPU at once.
inline void sleep(Core& c, std::uint16_t) {
    Machine& m = c.machine;
    c.store();
    const PowerMode before = m.powerDown.powerMode;
    m.powerDown.enterSleep();
    if (m.powerDown.powerMode != before) {
        if (m.chip.registers.SYSCR2[RegisterBit::DTON])
            m.requestInterrupt(InterruptVector::DirectTransition);
        else
            m.endSlice();
    }
    c.resume();
}

inline void stc_ccr_reg(Core& c, std::uint16_t w) { c.setReg8(loField(w), c.ccr()); }

inline void ldc_reg_ccr(Core& c, std::uint16_t w) { c.setCcr(c.reg8(loField(w))); }

// The CCR operations reach I and bits 6 and 4 too. Clearing I does not
// take a pending interrupt here: that waits for the end of the slice.
inline void orc_imm_ccr(Core& c, std::uint16_t w) { c.setCcr(static_cast<std::uint8_t>(c.ccr() | secondByte(w))); }

inline void xorc_imm_ccr(Core& c, std::uint16_t w) { c.setCcr(static_cast<std::uint8_t>(c.ccr() ^ secondByte(w))); }

inline void andc_imm_ccr(Core& c, std::uint16_t w) { c.setCcr(static_cast<std::uint8_t>(c.ccr() & secondByte(w))); }

inline void ldc_imm_ccr(Core& c, std::uint16_t w) { c.setCcr(secondByte(w)); }

// Copies R4L bytes from @R5 to @R6, byte by byte through the register file
// where the addresses reach it. Its states (none at all) do not depend on
// how many bytes it moves.
inline void eepmov(Core& c, std::uint16_t) {
    auto source = c.reg16(5);
    auto destination = c.reg16(6);
    for (unsigned count = c.reg8(r4l); count > 0; --count) {
        c.writeByte(destination, c.readByte(source));
        ++source;
        ++destination;
    }
    c.setReg8(r4l, 0);
    c.setReg16(5, source);
    c.setReg16(6, destination);
}

}  // namespace cpu
