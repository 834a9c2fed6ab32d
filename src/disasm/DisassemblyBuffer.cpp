#include "disasm/DisassemblyBuffer.h"

#include "core/Machine.h"

// STUB: to be completed.
DisassemblyBuffer::DisassemblyBuffer(Machine& owner) : machine(owner) {}
void DisassemblyBuffer::formatInstruction() {}
