#pragma once
#include <bit>
#include <cstdint>

// The fields that handlers take from an instruction's first word w: its
// first two bytes (the opcode byte, then the second byte) loaded from
// memory in one go, in the host's byte order. Nothing swaps the bytes on
// every instruction; the fields pick them where they lie.
namespace cpu {

constexpr bool firstByteLow = std::endian::native == std::endian::little;

// The opcode byte, which picks the handler.
constexpr unsigned opcodeByte(std::uint16_t w) { return firstByteLow ? w & 0xFF : w >> 8; }
constexpr std::uint8_t secondByte(std::uint16_t w) { return static_cast<std::uint8_t>(firstByteLow ? w >> 8 : w); }

// Low nibble of the opcode byte: the register of the immediate forms and of @aa:8.
constexpr unsigned opField(std::uint16_t w) { return opcodeByte(w) & 0xF; }
// Second byte, bits 7-4: a source register, or Rn of the bit instructions.
constexpr unsigned hiField(std::uint16_t w) { return secondByte(w) >> 4; }
// Second byte, bits 3-0: a destination register.
constexpr unsigned loField(std::uint16_t w) { return secondByte(w) & 0xF; }
// Second byte, bits 6-4: the address register of @Rn forms, or a bit number.
constexpr unsigned ptrField(std::uint16_t w) { return secondByte(w) >> 4 & 7; }
// Second byte, bit 7: picks one of two instructions, or store (1) over load (0).
constexpr bool dirBit(std::uint16_t w) { return (secondByte(w) & 0x80) != 0; }

// Byte register numbers used by name.
constexpr unsigned r4l = 12;

// The @aa:8 forms reach the page 0xFF00-0xFFFF.
constexpr std::uint16_t page8(std::uint16_t w) { return static_cast<std::uint16_t>(0xFF00 | secondByte(w)); }

}  // namespace cpu
