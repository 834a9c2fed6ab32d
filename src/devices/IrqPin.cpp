/*
 * Builds an interrupt input pin whose node fires the pin's trigger on the selected edge, and the
 * trigger raises the machine's interrupt of that index.
 */
#include "devices/IrqPin.h"

#include "core/Machine.h"

namespace {
const char* const irqNames[] = {"IRQ0", "IRQ1", "IRQ2", "IRQ3", "IRQ4"};
}

IrqPin::IrqPin(Chip& chip, int index) : node(irqNames[index], *this), trigger(chip, index) {}

void IrqPin::InputNode::setLevel(Level newLevel) {
    // The old level is read before it is stored, so that the edge test compares it with the new
    // one: High to Low under fallingEdge fires.
    const Level oldLevel = level;
    if (pin.edgeSelect == fallingEdge && isHigh(oldLevel) && isLow(newLevel)) pin.trigger.fire();
    if (pin.edgeSelect == risingEdge && isLow(oldLevel) && isHigh(newLevel)) pin.trigger.fire();
    level = newLevel;
}

void IrqPin::Trigger::fire() { chip.machine.raiseIrq(index); }
