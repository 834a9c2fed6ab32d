#pragma once
#include <cstdint>

// The fields that handlers take from an instruction's first word w (opcode
// byte high, second byte low).
namespace cpu {

// Low nibble of the opcode byte: the register of the immediate forms and of @aa:8.
constexpr unsigned opField(std::uint16_t w) { return (w >> 8) & 0xF; }
// Second byte, bits 7-4: a source register, or Rn of the bit instructions.
constexpr unsigned hiField(std::uint16_t w) { return (w >> 4) & 0xF; }
// Second byte, bits 3-0: a destination register.
constexpr unsigned loField(std::uint16_t w) { return w & 0xF; }
// Second byte, bits 6-4: the address register of @Rn forms, or a bit number.
constexpr unsigned ptrField(std::uint16_t w) { return (w >> 4) & 7; }
// Second byte, bit 7: picks one of two instructions, or store (1) over load (0).
constexpr bool dirBit(std::uint16_t w) { return (w & 0x80) != 0; }
constexpr std::uint8_t secondByte(std::uint16_t w) { return static_cast<std::uint8_t>(w); }

// Byte register numbers used by name.
constexpr unsigned r4l = 12;

// The @aa:8 forms reach the page 0xFF00-0xFFFF.
constexpr std::uint16_t page8(std::uint16_t w) { return static_cast<std::uint16_t>(0xFF00 | (w & 0xFF)); }

}  // namespace cpu
