/*
 * Disassembles one instruction in a fresh scratch buffer, so the machine's own buffer keeps its
 * text and address.
 */
#include "disasm/Disassembler.h"

#include "disasm/DisassemblyBuffer.h"

DisassembledInstruction disassembleInstruction(Machine& machine, std::uint16_t address) {
    DisassemblyBuffer scratch(machine);
    scratch.disasmAddress = address;
    scratch.formatInstruction();
    // The length is how far formatting moved the address.
    const auto length = static_cast<std::uint16_t>(scratch.disasmAddress - address);
    return {std::string(scratch.text, scratch.textLength), length, scratch.stateTotal};
}
