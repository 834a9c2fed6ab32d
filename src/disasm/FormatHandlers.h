#pragma once
#include <array>
#include <cstdint>

class DisassemblyBuffer;

// Formats the instruction whose first word is given (read at the buffer's
// disasmAddress) and moves the buffer past it.
using FormatHandler = void (*)(DisassemblyBuffer& buffer, std::uint16_t word);

// Indexed by the opcode byte, the high byte of the first word.
extern const std::array<FormatHandler, 256> formatHandlers;

// Byte registers by their 4-bit field; templates put an "r" before them.
constexpr std::array<const char*, 16> registerNames = {
    "0h", "1h", "2h", "3h", "4h", "5h", "6h", "7h",
    "0l", "1l", "2l", "3l", "4l", "5l", "6l", "7l",
};
