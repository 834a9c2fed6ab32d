#pragma once
#include <cstdint>

#include "core/Machine.h"

// Condition-code arithmetic as pure functions: each returns the flag bits
// it computes, and mergeFlags puts them into the CCR under a mask.
namespace cpu {

constexpr std::uint8_t arithmeticMask = Ccr::H | Ccr::N | Ccr::Z | Ccr::V | Ccr::C;
constexpr std::uint8_t nzvMask = Ccr::N | Ccr::Z | Ccr::V;
constexpr std::uint8_t nzMask = Ccr::N | Ccr::Z;

constexpr std::uint8_t flagIf(bool condition, std::uint8_t flag) { return condition ? flag : std::uint8_t{0}; }

// CCR with the bits of `mask` replaced by `flags`.
constexpr std::uint8_t mergeFlags(std::uint8_t ccr, std::uint8_t mask, std::uint8_t flags) {
    return static_cast<std::uint8_t>((ccr & ~mask) | flags);
}

// Below, N, V, C and H are shifted from their bit in the result (or in the
// carries) to their bit in the CCR: N bit 3, V bit 1, C bit 0, H bit 5.

// N and Z of a result; merged under nzvMask this is also the MOV and logic
// rule (V cleared).
constexpr std::uint8_t nzFlags8(std::uint8_t r) {
    return static_cast<std::uint8_t>((r >> 4 & Ccr::N) | flagIf(r == 0, Ccr::Z));
}
constexpr std::uint8_t nzFlags16(std::uint16_t r) {
    return static_cast<std::uint8_t>((r >> 12 & Ccr::N) | flagIf(r == 0, Ccr::Z));
}

// H, N, Z, V, C of a + b + carry. The carry into bit 4 (byte) or bit 12
// (word) is that bit of a ^ b ^ sum; V: both operands have one sign and the
// result the other.
constexpr std::uint8_t addFlags8(std::uint8_t a, std::uint8_t b, unsigned carry = 0) {
    const unsigned sum = a + b + carry;
    const auto r = static_cast<std::uint8_t>(sum);
    return static_cast<std::uint8_t>(((a ^ b ^ sum) << 1 & Ccr::H) | nzFlags8(r) |
                                     (((a ^ r) & (b ^ r)) >> 6 & Ccr::V) | (sum >> 8 & Ccr::C));
}
constexpr std::uint8_t addFlags16(std::uint16_t a, std::uint16_t b) {
    const unsigned sum = a + b;
    const auto r = static_cast<std::uint16_t>(sum);
    return static_cast<std::uint8_t>(((a ^ b ^ sum) >> 7 & Ccr::H) | nzFlags16(r) |
                                     (((a ^ r) & (b ^ r)) >> 14 & Ccr::V) | (sum >> 16 & Ccr::C));
}

// H, N, Z, V, C of a - b - borrow, with the borrows read the same way from
// the unsigned difference; V: the operands have different signs and the
// result has the sign of b.
constexpr std::uint8_t subFlags8(std::uint8_t a, std::uint8_t b, unsigned borrow = 0) {
    const unsigned difference = a - b - borrow;
    const auto r = static_cast<std::uint8_t>(difference);
    return static_cast<std::uint8_t>(((a ^ b ^ difference) << 1 & Ccr::H) | nzFlags8(r) |
                                     (((a ^ b) & (a ^ r)) >> 6 & Ccr::V) | (difference >> 8 & Ccr::C));
}
constexpr std::uint8_t subFlags16(std::uint16_t a, std::uint16_t b) {
    const unsigned difference = a - b;
    const auto r = static_cast<std::uint16_t>(difference);
    return static_cast<std::uint8_t>(((a ^ b ^ difference) >> 7 & Ccr::H) | nzFlags16(r) |
                                     (((a ^ b) & (a ^ r)) >> 14 & Ccr::V) | (difference >> 16 & Ccr::C));
}

// ADDX and SUBX keep Z set only if it was set and the result is 0, so a
// multi-byte result is zero only when every byte is.
constexpr std::uint8_t stickyZero(std::uint8_t flags, std::uint8_t ccr) {
    return static_cast<std::uint8_t>(flags & (ccr | ~Ccr::Z));
}

}  // namespace cpu
