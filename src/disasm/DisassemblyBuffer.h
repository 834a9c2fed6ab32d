#pragma once
#include <cstdint>
#include <string>

class Machine;

// Text buffer of the disassembler: each formatted instruction is appended.
class DisassemblyBuffer {
public:
    static constexpr std::uint32_t textCapacity = 1024;

    explicit DisassemblyBuffer(Machine& machine);

    // Formats the instruction at disasmAddress and appends it to the text.
    void formatInstruction();

    Machine& machine;
    std::uint32_t textLength = 0;
    char text[textCapacity] = {};
    std::uint16_t disasmAddress = 0;
    std::uint32_t stateTotal = 0;
};
