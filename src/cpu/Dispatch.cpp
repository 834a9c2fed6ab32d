/*
 * Gives Machine an out-of-line step that executes one instruction through the inline opcode-table
 * dispatch in the cpu namespace.
 */
#include "cpu/ExecuteInstruction.h"

void Machine::executeInstruction() { cpu::executeInstruction(*this); }
