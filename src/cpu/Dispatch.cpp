#include "core/Machine.h"
#include "cpu/InstructionHandlers.h"

// One table lookup on the opcode byte; the handler decodes the rest. The
// fetch reads raw memory, also in the register area.
void Machine::executeInstruction() {
    const std::uint16_t firstWord = addressSpace.readWord(pc);
    cpu::opcodeHandlers[firstWord >> 8](*this, firstWord);
}
