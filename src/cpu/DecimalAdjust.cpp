// DAA and DAS: after a BCD addition or subtraction of bytes, add a
// correction chosen by C, H and the two nibbles of the result.
#include <array>
#include <cstddef>

#include "core/Machine.h"
#include "cpu/Flags.h"
#include "cpu/InstructionFields.h"
#include "cpu/InstructionHandlers.h"

namespace cpu {
namespace {

struct Correction {
    unsigned carry;
    unsigned halfCarry;
    unsigned upperFrom, upperTo;  // upper nibble range, inclusive
    unsigned lowerFrom, lowerTo;  // lower nibble range, inclusive
    std::uint8_t added;
};

// Any combination not listed adds 0x00.
constexpr Correction daaCorrections[] = {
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

constexpr Correction dasCorrections[] = {
    // C  H  upper       lower       added
    {0, 1, 0x0, 0x8, 0x6, 0xF, 0xFA},
    {1, 0, 0x7, 0xF, 0x0, 0x9, 0xA0},
    {1, 1, 0x6, 0xF, 0x6, 0xF, 0x9A},
};

// The rows expanded to one correction per C x 512 + H x 256 + Rd.
template <std::size_t RowCount>
constexpr std::array<std::uint8_t, 1024> expand(const Correction (&rows)[RowCount]) {
    std::array<std::uint8_t, 1024> table{};
    for (unsigned index = 0; index < table.size(); ++index) {
        const unsigned carry = index >> 9;
        const unsigned halfCarry = (index >> 8) & 1;
        const unsigned upper = (index >> 4) & 0xF;
        const unsigned lower = index & 0xF;
        for (const Correction& row : rows) {
            if (row.carry == carry && row.halfCarry == halfCarry && upper >= row.upperFrom && upper <= row.upperTo &&
                lower >= row.lowerFrom && lower <= row.lowerTo) {
                table[index] = row.added;
                break;
            }
        }
    }
    return table;
}

constexpr std::array<std::uint8_t, 1024> daaTable = expand(daaCorrections);
constexpr std::array<std::uint8_t, 1024> dasTable = expand(dasCorrections);

unsigned correctionIndex(const Machine& m, std::uint8_t value) {
    return (m.ccr & Ccr::C) * 512u + ((m.ccr & Ccr::H) ? 256u : 0u) + value;
}

}  // namespace

// C is set when the correction carries out of the byte, else kept.
void daa_reg(Machine& m, std::uint16_t w) {
    std::uint8_t& rd = m.registers[loField(w)];
    const unsigned sum = rd + daaTable[correctionIndex(m, rd)];
    rd = static_cast<std::uint8_t>(sum);
    m.ccr = mergeFlags(m.ccr, nzMask, nzFlags8(rd)) | flagIf(sum > 0xFF, Ccr::C);
    advance(m, 2, 2);
}

// Only N and Z change; C keeps the borrow of the subtraction.
void das_reg(Machine& m, std::uint16_t w) {
    std::uint8_t& rd = m.registers[loField(w)];
    rd = static_cast<std::uint8_t>(rd + dasTable[correctionIndex(m, rd)]);
    m.ccr = mergeFlags(m.ccr, nzMask, nzFlags8(rd));
    advance(m, 2, 2);
}

}  // namespace cpu
