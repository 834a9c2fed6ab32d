#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "disasm/TemplateText.h"

class Machine;

// Text buffer of the disassembler. Each formatted instruction is appended
// to the text (prefix with its hexadecimal words, then the mnemonic, with no
// separator), disasmAddress moves on by the instruction's length and
// stateTotal adds its state count. The text is never cleared: once full it
// stops growing, always holding the first textCapacity - 1 characters of
// everything appended, followed by a terminating zero.
class DisassemblyBuffer {
public:
    static constexpr std::uint32_t textCapacity = 1024;

    explicit DisassemblyBuffer(Machine& machine);

    // Formats the instruction at disasmAddress by its row of the instruction
    // table.
    void formatInstruction();

    // Expands the template with the arguments and appends as much of the
    // result as fits; textLength grows by the characters appended.
    void appendFormatted(std::string_view pattern,
                         std::initializer_list<FormatArgument> arguments = {});

    // The second word of a 4-byte instruction at disasmAddress.
    std::uint16_t secondWord() const;

    // Moves past a formatted instruction.
    void advance(std::uint16_t length, std::uint32_t states);

    Machine& machine;
    std::uint32_t textLength = 0;
    char text[textCapacity] = {};
    std::uint16_t disasmAddress = 0;
    std::uint32_t stateTotal = 0;
};
