#include "devices/IrqPin.h"

#include "core/Machine.h"

namespace {
const char* const irqNames[] = {"IRQ0", "IRQ1", "IRQ2", "IRQ3", "IRQ4"};
}

// STUB: to be completed.
IrqPin::IrqPin(Chip& chip, int index) : node(irqNames[index], *this), trigger(chip, index) {}
void IrqPin::InputNode::setLevel(Level newLevel) { level = newLevel; (void)pin; }
void IrqPin::Trigger::fire() { chip.machine.raiseIrq(index); }
