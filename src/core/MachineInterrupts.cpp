// The Machine's methods as the interrupt controller: requests collect as
// bits of `requests` and are taken only at the end of a slice, lowest vector
// first. The sources with their enable bits and request flags are the rows
// of InterruptSources.
#include <bit>

#include "core/InterruptSources.h"
#include "core/Machine.h"

void Machine::requestInterrupt(int vector) {
    requests |= 1u << vector;
    endSlice();
}

void Machine::raiseIrq(int pin) {
    const int vector = InterruptVector::IRQ0 + pin;
    setRequestFlag(chip.registers, vector);
    requestInterrupt(vector);
}

bool Machine::interruptEnabled(int vector) const {
    const InterruptSource* source = interruptSource(vector);
    return source && (chip.registers.*source->enableRegister)[source->enableBit];
}

void Machine::takeLowestRequest() {
    const int vector = std::countr_zero(requests);
    requests &= ~(1u << vector);
    // A request for a disabled source is gone without effect.
    if (interruptEnabled(vector)) acceptInterrupt(vector);
}

void Machine::acceptInterrupt(int vector) {
    powerDown.interruptWake(vector);
    if (powerDown.isHalted()) return;  // not a waking source: the request is lost
    const std::uint8_t savedCcr = cpu.ccr();
    cpu.setCcr(savedCcr | Ccr::I);
    const std::uint16_t sp = cpu.wordRegister(7);
    addressSpace.writeWord(static_cast<std::uint16_t>(sp - 2), cpu.pc);
    addressSpace.writeWord(static_cast<std::uint16_t>(sp - 4), static_cast<std::uint16_t>(savedCcr << 8 | savedCcr));
    cpu.setWordRegister(7, static_cast<std::uint16_t>(sp - 4));
    cpu.pc = addressSpace.readWord(static_cast<std::uint16_t>(2 * vector));
}
