#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "cpu/ConditionCodes.h"

namespace cpu {

// Everything the CPU keeps between instructions: the eight word registers,
// PC and the condition codes. The Machine holds it; a slice works on the
// word registers in place and on a copy of the rest, which it writes back
// (Core.h).
//
// Byte register b (a 4-bit register field) is a half of word register
// b & 7: R0H to R7H (0 to 7) the high halves, R0L to R7L (8 to 15) the low
// ones. Word instructions ignore the fourth bit of their register field.
struct CpuState {
    using Words = std::array<std::uint16_t, 8>;

    Words words{};
    std::uint16_t pc = 0;
    ConditionCodes flags;

    std::uint16_t wordRegister(unsigned n) const { return words[n & 7]; }
    void setWordRegister(unsigned n, std::uint16_t value) { words[n & 7] = value; }
    // Byte register b is one byte of the words' object representation: one
    // load or store, no shifting or masking.
    std::uint8_t byteRegister(unsigned b) const {
        return reinterpret_cast<const std::uint8_t*>(words.data())[byteOffset[b & 15]];
    }
    void setByteRegister(unsigned b, std::uint8_t value) {
        reinterpret_cast<std::uint8_t*>(words.data())[byteOffset[b & 15]] = value;
    }

    std::uint8_t ccr() const { return flags.ccr(); }
    void setCcr(std::uint8_t value) { flags.setCcr(value); }
    // CCR.I: no interrupt is accepted.
    bool interruptsMasked() const { return (flags.upper & Ccr::I) != 0; }

private:
    // Where byte register b lies within the words, by the host's byte order.
    static constexpr std::array<std::uint8_t, 16> byteOffset = [] {
        std::array<std::uint8_t, 16> offsets{};
        const unsigned highFirst = std::endian::native == std::endian::big ? 1 : 0;
        for (unsigned b = 0; b < 16; ++b) {
            const unsigned isHigh = b < 8 ? 1 : 0;
            offsets[b] = static_cast<std::uint8_t>(2 * (b & 7) + (isHigh == highFirst ? 0 : 1));
        }
        return offsets;
    }();
};

}  // namespace cpu
