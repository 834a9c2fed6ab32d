// The interrupt controller: requests collect in pendingInterrupts and are
// taken only at the end of a slice, lowest vector first.
#include <bit>

#include "core/Machine.h"

namespace {

// Vector -> enable bit: which register (1 = IENR1, 2 = IENR2) and which bit.
struct EnableBit {
    int vector;
    int enableRegister;
    int bit;
};

constexpr EnableBit enableBits[] = {
    {4, 1, 0},                              // IRQ0
    {5, 1, 1},                              // IRQ1
    {6, 1, 2},                              // IRQ2
    {7, 1, 3},                              // IRQ3
    {8, 1, 4},                              // IRQ4
    {11, 1, RegisterBit::IENTA},            // Timer A
    {13, 2, RegisterBit::IENTC},            // Timer C
    {14, 2, RegisterBit::IENTFL},           // Timer FL
    {15, 2, RegisterBit::IENTFH},           // Timer FH
    {16, 2, RegisterBit::IENTG},            // Timer G
    {19, 2, RegisterBit::IENAD},            // A/D converter
    {20, 2, RegisterBit::IENDT},            // direct transition
};

}  // namespace

void Machine::requestInterrupt(int vector) {
    pendingInterrupts |= 1u << vector;
    endSlice();
}

void Machine::raiseIrq(int pin) {
    chip.registers.IRR1[pin] = true;
    requestInterrupt(pin + 4);
}

bool Machine::interruptEnabled(int vector) const {
    for (const EnableBit& source : enableBits) {
        if (source.vector != vector) continue;
        const RegisterBits& enable = source.enableRegister == 1 ? chip.registers.IENR1 : chip.registers.IENR2;
        return enable[source.bit];
    }
    return false;
}

void Machine::serviceInterrupts() {
    if (ccr & Ccr::I) return;
    if (pendingInterrupts == 0) return;
    const int vector = std::countr_zero(pendingInterrupts);
    pendingInterrupts &= ~(1u << vector);
    // A request for a disabled source is gone without effect.
    if (interruptEnabled(vector)) acceptInterrupt(vector);
}

void Machine::acceptInterrupt(int vector) {
    powerDown.interruptWake(vector);
    if (powerDown.isHalted()) return;  // not a waking source: the request is lost
    const std::uint8_t savedCcr = ccr;
    ccr |= Ccr::I;
    const std::uint16_t sp = wordRegister(7);
    addressSpace.writeWord(static_cast<std::uint16_t>(sp - 2), pc);
    addressSpace.writeWord(static_cast<std::uint16_t>(sp - 4), static_cast<std::uint16_t>(savedCcr << 8 | savedCcr));
    setWordRegister(7, static_cast<std::uint16_t>(sp - 4));
    pc = addressSpace.readWord(static_cast<std::uint16_t>(2 * vector));
}
