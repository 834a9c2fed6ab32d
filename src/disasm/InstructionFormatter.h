#pragma once
#include <cstdint>

class DisassemblyBuffer;

namespace disasm {

// Appends the instruction whose first word is given, read at the buffer's
// disasmAddress in the host's byte order as the CPU reads it, and moves the
// buffer past it.
void formatInstruction(DisassemblyBuffer& buffer, std::uint16_t firstWord);

}  // namespace disasm
