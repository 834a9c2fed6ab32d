#pragma once
#include <cstdint>

// CCR bits.
namespace Ccr {
constexpr std::uint8_t I = 0x80;
constexpr std::uint8_t H = 0x20;
constexpr std::uint8_t N = 0x08;
constexpr std::uint8_t Z = 0x04;
constexpr std::uint8_t V = 0x02;
constexpr std::uint8_t C = 0x01;
// I and the two bits that mean nothing to the CPU (6 and 4): only the
// instructions on the whole CCR change them.
constexpr std::uint8_t upperBits = 0xD0;
}  // namespace Ccr

namespace cpu {

// The condition codes in the form the instructions leave them: each of H,
// N, Z, V and C is one bit of a word that the last instruction to set the
// flag stored. An instruction stores its result and operands (a few moves)
// rather than computing five flags the next instruction will most likely
// replace; the flags are computed only when read: by a branch, or all at
// once where the CCR is read as a whole.
//
// Bit positions are those of a word operation: N and Z come from a result
// sign-extended from bit 15 (N is its sign, Z says bits 15-0 are all 0), V
// is bit 15, H bit 12 (the carry into bit 12), C bit 16 (the carry out of
// bit 15). Byte operations enter their operands shifted left by 8, so that
// one set of positions serves both sizes.
struct ConditionCodes {
    std::uint32_t nz = 1;
    std::uint32_t v = 0;
    std::uint32_t h = 0;
    std::uint32_t c = 0;
    std::uint8_t upper = Ccr::I;  // I and bits 6 and 4, in their CCR positions

    bool negative() const { return static_cast<std::int32_t>(nz) < 0; }
    bool zero() const { return (nz & 0xFFFF) == 0; }
    bool overflow() const { return (v & 0x8000) != 0; }
    bool halfCarry() const { return (h & 0x1000) != 0; }
    bool carry() const { return (c & 0x10000) != 0; }
    // C as 0 or 1, for the instructions that add it in.
    unsigned carryBit() const { return c >> 16 & 1; }
    // N differs from V (the signed "less than" after a comparison).
    bool signDiffers() const { return ((nz >> 16 ^ v) & 0x8000) != 0; }

    std::uint8_t ccr() const { return upper | flagBits(); }
    void setCcr(std::uint8_t value) {
        upper = value & Ccr::upperBits;
        setFlagBits(value);
    }
    // H, N, Z, V and C in their CCR positions, the other bits 0.
    std::uint8_t flagBits() const {
        return static_cast<std::uint8_t>((halfCarry() ? Ccr::H : 0) | (negative() ? Ccr::N : 0) |
                                         (zero() ? Ccr::Z : 0) | (overflow() ? Ccr::V : 0) | (carry() ? Ccr::C : 0));
    }
    // H, N, Z, V and C from their CCR positions; upper kept.
    void setFlagBits(std::uint8_t value) {
        setNZ((value & Ccr::N) != 0, (value & Ccr::Z) != 0);
        v = (value & Ccr::V) ? 0x8000u : 0u;
        h = (value & Ccr::H) ? 0x1000u : 0u;
        c = (value & Ccr::C) ? 0x10000u : 0u;
    }
    // H, N, Z, V and C as `other` holds them; upper kept.
    void setFlagsFrom(const ConditionCodes& other) {
        nz = other.nz;
        v = other.v;
        h = other.h;
        c = other.c;
    }

    // N and Z from a result (of a byte shifted left by 8, or of a word).
    void setNZ(std::uint32_t result) {
        nz = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int16_t>(result)));
    }
    void setNZ(bool negative, bool zero) { nz = (negative ? 0xFFFF0000u : 0u) | (zero ? 0u : 1u); }
    // Z from a value tested for 0; N kept.
    void setZ(std::uint32_t tested) { nz = (nz & 0xFFFF0000u) | (tested != 0 ? 1u : 0u); }
    // N and Z from a result, V cleared: MOV, the logic operations, NOT.
    void setMove(std::uint32_t result) {
        setNZ(result);
        v = 0;
    }
    // All five from an addition r = d + s (+ carry).
    void setAdd(std::uint32_t d, std::uint32_t s, std::uint32_t r) {
        setNZ(r);
        c = r;
        v = (d ^ r) & (s ^ r);
        h = d ^ s ^ r;
    }
    // All five from a subtraction r = d - s (- borrow): the unsigned
    // difference has the borrow in bit 16 and beyond.
    void setSubtract(std::uint32_t d, std::uint32_t s, std::uint32_t r) {
        setNZ(r);
        c = r;
        v = (d ^ s) & (d ^ r);
        h = d ^ s ^ r;
    }
    // ADDX and SUBX: Z stays set only if it was set and the result is 0,
    // so that a multi-byte result is zero only when every byte is. Bits 7-0
    // of a byte result are free, and a 1 there clears Z.
    void keepZeroOnlyIfZero(bool wasZero) { nz |= wasZero ? 0u : 1u; }
};

}  // namespace cpu
