/*
 * Checks the decimal adjust instructions with two exhaustive sweeps and a table. Each sweep runs
 * ADDX or SUBX on every pair of two-digit BCD operands, with and without carry in, followed by DAA
 * or DAS. It then compares the byte and the C, N and Z flags with plain decimal arithmetic. The
 * table runs single DAA and DAS instructions on R3L for each C and H combination, including
 * combinations that add no correction. runPair only sets operands, CCR and PC, so each test places
 * its two instructions at origin once, before its loops.
 */
#include <cstdint>

#include "CpuTest.h"
#include "support/MachineInternals.h"

namespace {

using namespace reg;
using namespace flag;


// Packs 0 to 99 as two decimal digits, e.g. 47 gives 4 << 4 | 7 = 0x47; callers keep values below
// 100, since more than 4 bits would overflow into the upper digit.
std::uint8_t bcd(unsigned value) { return static_cast<std::uint8_t>((value / 10) << 4 | value % 10); }

class DecimalAdjustTest : public CpuTest {
protected:
    // Runs the two instructions at origin: the binary operation, then the adjust.
    void runPair(std::uint8_t a, std::uint8_t b, std::uint8_t ccrIn) {
        m.cpu.setByteRegister(R0L, a);
        m.cpu.setByteRegister(R1H, b);
        m.cpu.setCcr(ccrIn);
        m.cpu.pc = origin;
        // Counting from 0 here makes sliceStates cover both instructions of the pair, which the
        // add sweep expects to total 4.
        MachineInternals::setSliceStates(m, 0);
        m.executeInstruction();
        m.executeInstruction();
    }
};

TEST_F(DecimalAdjustTest, AddWithCarryThenDaaGivesTheDecimalSum) {
    place(origin, {0x0E18, 0x0F08});  // ADDX.B R1H,R0L; DAA R0L
    for (unsigned a = 0; a < 100; ++a) {
        for (unsigned b = 0; b < 100; ++b) {
            for (unsigned carry = 0; carry < 2; ++carry) {
                // C supplies the carry into ADDX; Z starts set, so the Z assert below requires it
                // to end set only when the adjusted byte is 0.
                runPair(bcd(a), bcd(b), static_cast<std::uint8_t>(carry ? C | Z : Z));
                const unsigned sum = a + b + carry;
                // For example, 58 + 67 + 1 = 126 expects the byte 0x26 with C set, because 126 is
                // at least 100.
                const std::uint8_t expected = bcd(sum % 100);
                ASSERT_EQ(m.cpu.byteRegister(R0L), expected) << a << " + " << b << " + " << carry;
                ASSERT_EQ((m.cpu.ccr() & C) != 0, sum >= 100) << a << " + " << b << " + " << carry;
                ASSERT_EQ((m.cpu.ccr() & N) != 0, (expected & 0x80) != 0);
                ASSERT_EQ((m.cpu.ccr() & Z) != 0, expected == 0);
                ASSERT_EQ(m.sliceStates(), 4u);
            }
        }
    }
}

TEST_F(DecimalAdjustTest, SubtractWithBorrowThenDasGivesTheDecimalDifference) {
    place(origin, {0x1E18, 0x1F08});  // SUBX.B R1H,R0L; DAS R0L
    for (unsigned a = 0; a < 100; ++a) {
        for (unsigned b = 0; b < 100; ++b) {
            for (unsigned borrow = 0; borrow < 2; ++borrow) {
                runPair(bcd(a), bcd(b), static_cast<std::uint8_t>(borrow ? C | Z : Z));
                const int difference = static_cast<int>(a) - static_cast<int>(b) - static_cast<int>(borrow);
                // Adding 100 before the modulo gives the ten's complement of a negative
                // difference, e.g. 3 - 7 - 0 = -4 gives 96, so 0x96 with C set as the borrow.
                const std::uint8_t expected = bcd(static_cast<unsigned>(difference + 100) % 100);
                ASSERT_EQ(m.cpu.byteRegister(R0L), expected) << a << " - " << b << " - " << borrow;
                ASSERT_EQ((m.cpu.ccr() & C) != 0, difference < 0) << a << " - " << b << " - " << borrow;
                ASSERT_EQ((m.cpu.ccr() & N) != 0, (expected & 0x80) != 0);
                ASSERT_EQ((m.cpu.ccr() & Z) != 0, expected == 0);
            }
        }
    }
}

// One adjust instruction on R3L: its word, R3L and the whole CCR before, and both after.
struct AdjustCase {
    const char* what;
    std::uint16_t word;
    std::uint8_t before;
    std::uint8_t ccrBefore;
    std::uint8_t after;
    std::uint8_t ccrAfter;
};

TEST_F(DecimalAdjustTest, CorrectionRowsAndFlags) {
    // 0x0F0B is DAA R3L and 0x1F0B is DAS R3L. In the first row, 0x19 + 0x28 gives 0x41 with H,
    // and adding 6 gives 0x47. The rows show that C is never cleared, V is kept and Z follows the
    // result.
    const AdjustCase cases[] = {
        {"DAA after 0x19 + 0x28", 0x0F0B, 0x41, H, 0x47, H},
        {"DAA after 0x99 + 0x01", 0x0F0B, 0x9A, 0x00, 0x00, Z | C},
        {"DAA C0 H0 lower digit", 0x0F0B, 0x8F, 0x00, 0x95, N},
        {"DAA C0 H0 upper digit: carry out", 0x0F0B, 0xA5, V, 0x05, V | C},
        {"DAA C0 H1 upper A-F", 0x0F0B, 0xB2, H, 0x18, H | C},
        {"DAA C1 H0: C kept though no carry out", 0x0F0B, 0x25, C, 0x85, C | N},
        {"DAA C1 H1", 0x0F0B, 0x33, C | H, 0x99, C | H | N},
        {"DAA C0 H1 lower 4-9: not listed, adds 0", 0x0F0B, 0x45, H | Z, 0x45, H},
        {"DAA C1 H0 upper 3: not listed, adds 0", 0x0F0B, 0x35, C, 0x35, C},
        {"DAS C0 H1", 0x1F0B, 0x86, H, 0x80, H | N},
        {"DAS C1 H0", 0x1F0B, 0x75, C, 0x15, C},
        {"DAS C1 H1 gives 0: Z, C kept", 0x1F0B, 0x66, C | H | V, 0x00, C | H | V | Z},
        {"DAS C0 H0: adds 0", 0x1F0B, 0x9F, N, 0x9F, N},
        {"DAS C0 H1 upper 9: not listed", 0x1F0B, 0x96, H, 0x96, H | N},
    };
    for (const AdjustCase& c : cases) {
        SCOPED_TRACE(c.what);
        m.cpu.setByteRegister(R3L, c.before);
        m.cpu.setCcr(c.ccrBefore);
        // execute places the word at origin and counts states from 0 on each row, so every row
        // expects 2 bytes and 2 states.
        execute({c.word});
        EXPECT_EQ(m.cpu.byteRegister(R3L), c.after);
        EXPECT_EQ(m.cpu.ccr(), c.ccrAfter);
        expectAdvanced(2, 2);
    }
}

}  // namespace
