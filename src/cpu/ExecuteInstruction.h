#pragma once
#include "core/Machine.h"
#include "cpu/InstructionHandlers.h"

namespace cpu {

// One table lookup on the opcode byte; the handler decodes the rest. The
// fetch reads raw memory, also in the register area. Inline, so that the
// run loop's slice spins without a call per instruction.
inline void executeInstruction(Machine& machine) {
    const std::uint16_t firstWord = machine.addressSpace.readWord(machine.pc);
    opcodeHandlers[firstWord >> 8](machine, firstWord);
}

}  // namespace cpu
