#pragma once
#include <cstdint>
#include <string>

class Machine;

struct DisassembledInstruction {
    std::string text;  // hexadecimal words, then the mnemonic with operands
    unsigned length;   // bytes
    unsigned states;
};

// Formats the one instruction at the address as the Machine's disassembly
// buffer would, leaving that buffer untouched.
DisassembledInstruction disassembleInstruction(Machine& machine, std::uint16_t address);
