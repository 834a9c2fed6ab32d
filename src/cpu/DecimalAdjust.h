#pragma once
// DAA and DAS: after a BCD addition or subtraction of bytes, add a
// correction chosen by C, H and the two nibbles of the result.
#include <array>
#include <cstddef>

#include "cpu/Core.h"
#include "cpu/InstructionFields.h"

namespace cpu {

struct DecimalCorrection {
    unsigned carry;
    unsigned halfCarry;
    unsigned upperFrom, upperTo;  // upper nibble range, inclusive
    unsigned lowerFrom, lowerTo;  // lower nibble range, inclusive
    std::uint8_t added;
};

// Any combination not listed adds 0x00.
constexpr DecimalCorrection daaCorrections[] = {
    // C  H  upper       lower       added
    {0, 0, 0x0, 0x9, 0x0, 0x9, 0x00},
    {0, 0, 0x0, 0x8, 0xA, 0xF, 0x06},
    {0, 0, 0xA, 0xF, 0x0, 0x9, 0x60},
    {0, 0, 0x9, 0xF, 0xA, 0xF, 0x66},
    {0, 1, 0x0, 0x9, 0x0, 0x3, 0x06},
    {0, 1, 0xA, 0xF, 0x0, 0x3, 0x66},
    {1, 0, 0x0, 0x2, 0x0, 0x9, 0x60},
    {1, 0, 0x0, 0x2, 0xA, 0xF, 0x66},
    {1, 1, 0x0, 0x3, 0x0, 0x3, 0x66},
};

constexpr DecimalCorrection dasCorrections[] = {
    // C  H  upper       lower       added
    {0, 1, 0x0, 0x8, 0x6, 0xF, 0xFA},
    {1, 0, 0x7, 0xF, 0x0, 0x9, 0xA0},
    {1, 1, 0x6, 0xF, 0x6, 0xF, 0x9A},
};

// The rows expanded to one correction per C x 512 + H x 256 + Rd.
template <std::size_t RowCount>
constexpr std::array<std::uint8_t, 1024> expandCorrections(const DecimalCorrection (&rows)[RowCount]) {
    std::array<std::uint8_t, 1024> table{};
    for (unsigned index = 0; index < table.size(); ++index) {
        const unsigned carry = index >> 9;
        const unsigned halfCarry = (index >> 8) & 1;
        const unsigned upper = (index >> 4) & 0xF;
        const unsigned lower = index & 0xF;
        for (const DecimalCorrection& row : rows) {
            if (row.carry == carry && row.halfCarry == halfCarry && upper >= row.upperFrom && upper <= row.upperTo &&
                lower >= row.lowerFrom && lower <= row.lowerTo) {
                table[index] = row.added;
                break;
            }
        }
    }
    return table;
}

constexpr std::array<std::uint8_t, 1024> daaTable = expandCorrections(daaCorrections);
constexpr std::array<std::uint8_t, 1024> dasTable = expandCorrections(dasCorrections);

inline unsigned correctionIndex(const Core& c, std::uint8_t value) {
    return c.flags.carryBit() * 512u + (c.flags.halfCarry() ? 256u : 0u) + value;
}

// C is set when the correction carries out of the byte, else kept; V and H
// are kept.
inline void daa_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint8_t value = c.reg8(rd);
    const unsigned sum = value + daaTable[correctionIndex(c, value)];
    c.setReg8(rd, static_cast<std::uint8_t>(sum));
    c.flags.setNZ((sum & 0xFF) << 8);
    if (sum > 0xFF) c.flags.c = 0x10000;
}

// Only N and Z change; C keeps the borrow of the subtraction.
inline void das_reg(Core& c, std::uint16_t w) {
    const unsigned rd = loField(w);
    const std::uint8_t value = c.reg8(rd);
    const auto result = static_cast<std::uint8_t>(value + dasTable[correctionIndex(c, value)]);
    c.setReg8(rd, result);
    c.flags.setNZ(std::uint32_t{result} << 8);
}

}  // namespace cpu
