#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "disasm/DisassemblyBuffer.h"
#include "disasm/FormatHandlers.h"

// Fields of the first word and the steps every formatter shares.
namespace disasm {

using Word = std::uint16_t;

// The low nibble of the opcode byte.
constexpr std::uint8_t op(Word w) { return static_cast<std::uint8_t>(w >> 8 & 0xF); }
// High and low nibble of the second byte.
constexpr std::uint8_t hi(Word w) { return static_cast<std::uint8_t>(w >> 4 & 0xF); }
constexpr std::uint8_t lo(Word w) { return static_cast<std::uint8_t>(w & 0xF); }
// Bits 6 to 4 of the second byte: the @Rn register or the bit number.
constexpr std::uint8_t ptr(Word w) { return static_cast<std::uint8_t>(w >> 4 & 7); }
constexpr std::uint8_t bit(Word w) { return ptr(w); }
// Bit 7 of the second byte: the second of two instructions, or a store.
constexpr bool dir(Word w) { return (w & 0x80) != 0; }
constexpr std::uint8_t b8(Word w) { return static_cast<std::uint8_t>(w); }
constexpr std::int8_t d8(Word w) { return static_cast<std::int8_t>(b8(w)); }

constexpr const char* name(std::uint8_t field) { return registerNames[field & 0xF]; }
// Word registers ignore the fourth bit of their field.
constexpr std::uint8_t wordReg(std::uint8_t field) { return field & 7; }

// The template of the instruction that dir selects.
constexpr std::string_view byDir(Word w, std::string_view dir0, std::string_view dir1) {
    return dir(w) ? dir1 : dir0;
}

constexpr std::string_view twoBytePrefix = "%1!04X!       ";
constexpr std::string_view fourBytePrefix = "%1!04X! %2!04X!  ";
constexpr std::string_view invalidTemplate = "invalid";

inline void formatTwoByte(DisassemblyBuffer& buffer, Word w, std::uint32_t states,
                          std::string_view pattern,
                          std::initializer_list<FormatArgument> arguments = {}) {
    buffer.appendFormatted(twoBytePrefix, {w});
    buffer.appendFormatted(pattern, arguments);
    buffer.advance(2, states);
}

// x is the second word, read with secondWord() before anything is appended.
inline void formatFourByte(DisassemblyBuffer& buffer, Word w, Word x, std::uint32_t states,
                           std::string_view pattern,
                           std::initializer_list<FormatArgument> arguments = {}) {
    buffer.appendFormatted(fourBytePrefix, {w, x});
    buffer.appendFormatted(pattern, arguments);
    buffer.advance(4, states);
}

}  // namespace disasm
