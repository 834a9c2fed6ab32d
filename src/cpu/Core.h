#pragma once
#include <cstdint>

#include "core/Machine.h"
#include "cpu/CpuState.h"

namespace cpu {

// The CPU at work inside a slice: a copy of the machine's PC and flags (H,
// N, Z, V and C), and the states counted against the slice's budget. They
// are plain scalars that the compiler keeps in host registers while
// instructions run; the word registers, indexed by instruction fields, and
// the CCR's upper bits (I and the two free ones), seldom used, stay in the
// Machine.
// Nothing outside the CPU sees the copy, so it is written back to the
// Machine before anything outside looks: a byte access to the on-chip
// registers (whose devices may also end the slice), SLEEP, the end of the
// slice.
//
// The instruction handlers take a Core; it must never be passed to code
// that is not inlined into the slice loop, or the copy would live in memory
// again.
class Core {
public:
    explicit Core(Machine& owner)
        : machine(owner),
          pc(owner.cpu.pc),
          flags(owner.cpu.flags) {
        resume();
    }

    // Writes the working state back to the Machine.
    void store() {
        machine.cpu.pc = pc;
        machine.cpu.flags.setFlagsFrom(flags);
        storeStates();
    }
    // Writes back only the states counted, for the Machine to end the slice.
    void storeStates() { machine.spent = states(); }
    // After something outside the CPU ran: it may have ended the slice.
    void resume() { statesPastBudget = std::int64_t{machine.spent} - machine.budget; }

    // The slice goes on while states are left of its budget.
    bool budgetLeft() const { return statesPastBudget < 0; }
    // The states counted in the slice so far. The budget is still the one
    // resume() saw: only outside code changes it, between store() and
    // resume().
    std::uint32_t states() const { return static_cast<std::uint32_t>(machine.budget + statesPastBudget); }
    // The instruction's states.
    void count(std::uint32_t states) { statesPastBudget += states; }

    // Registers: byte register by its 4-bit field, word register by number.
    std::uint8_t reg8(unsigned b) const { return machine.cpu.byteRegister(b); }
    void setReg8(unsigned b, std::uint8_t value) { machine.cpu.setByteRegister(b, value); }
    std::uint16_t reg16(unsigned n) const { return machine.cpu.wordRegister(n); }
    void setReg16(unsigned n, std::uint16_t value) { machine.cpu.setWordRegister(n, value); }

    std::uint8_t ccr() const { return machine.cpu.flags.upper | flags.flagBits(); }
    void setCcr(std::uint8_t value) {
        machine.cpu.flags.upper = value & Ccr::upperBits;
        flags.setFlagBits(value);
    }

    // Byte accesses reach the register file in the area 0xFF90-0xFFFF,
    // plain memory elsewhere; word accesses always reach plain memory.
    std::uint8_t readByte(std::uint16_t address) {
        if (isRegisterArea(address)) [[unlikely]] {
            store();
            const std::uint8_t value = machine.addressSpace.readByte(address);
            resume();
            return value;
        }
        return machine.addressSpace.readByte(address);
    }
    void writeByte(std::uint16_t address, std::uint8_t value) {
        if (isRegisterArea(address)) [[unlikely]] {
            store();
            machine.addressSpace.writeByte(address, value);
            resume();
            return;
        }
        machine.addressSpace.writeByte(address, value);
    }
    std::uint16_t readWord(std::uint16_t address) const { return machine.addressSpace.readWord(address); }
    void writeWord(std::uint16_t address, std::uint16_t value) { machine.addressSpace.writeWord(address, value); }

    // The first word of the instruction at PC, or the word `offset` bytes
    // further, as the handlers take it (InstructionFields.h).
    std::uint16_t fetch(unsigned offset = 0) const {
        return machine.addressSpace.readWordInHostOrder(static_cast<std::uint16_t>(pc + offset));
    }
    // The second word of a 4-byte instruction, at PC + 2 (wrapping).
    std::uint16_t secondWord() const { return readWord(static_cast<std::uint16_t>(pc + 2)); }

    // PC moves past the instruction; its fixed state count is added.
    void advance(unsigned length, std::uint32_t states) {
        pc = static_cast<std::uint16_t>(pc + length);
        count(states);
    }

    // Stack: R7 pre-decremented by a push, post-incremented by a pop.
    void push(std::uint16_t value) {
        const auto sp = static_cast<std::uint16_t>(reg16(7) - 2);
        setReg16(7, sp);
        writeWord(sp, value);
    }
    std::uint16_t pop() {
        const std::uint16_t sp = reg16(7);
        setReg16(7, static_cast<std::uint16_t>(sp + 2));
        return readWord(sp);
    }

    Machine& machine;
    std::uint16_t pc;
    ConditionCodes flags;  // its upper is not used: the Machine's holds

private:
    // The states counted, less the budget: below 0 while the budget lasts.
    // One register, and the sign of the sum that counts an instruction says
    // whether the slice goes on, with no comparison. It may end above 0, by
    // the last instruction's states.
    std::int64_t statesPastBudget;

    bool isRegisterArea(std::uint16_t address) const {
        return (machine.addressSpace.lineFlag(address) & AddressSpace::registerLine) != 0;
    }
};

}  // namespace cpu
