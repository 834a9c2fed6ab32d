#include "core/Machine.h"

// STUB: every opcode is a 2-state NOP until the instruction set is in.
void Machine::executeInstruction() {
    pc = static_cast<std::uint16_t>(pc + 2);
    sliceStates += 2;
}
