/*
 * Checks the CPU's add, subtract, compare, increment, decrement, negate, multiply and divide
 * instructions against results the test computes on its own. The byte families run over every
 * operand pair with four input CCR values. The word families run over seventeen edge values plus
 * 200 pseudo-random values. Both compare with referenceFlags, which derives H, N, Z, V and C from
 * exact wide arithmetic. Before each execution the parameterised tests reset PC and the
 * slice-state counter, so the checks for two states and a PC advance of two measure that one
 * instruction alone. RegisterCase tables cover single edge cases through run, while multiply and
 * divide call execute and expectAdvanced directly.
 */
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "CpuTest.h"
#include "RegisterCase.h"
#include "support/MachineInternals.h"

namespace {

using namespace reg;
using namespace flag;

// The five flags an arithmetic instruction may change. Every other CCR bit must come through
// unchanged, so the tests mask those bits out of the input CCR and or in the reference flags.
constexpr std::uint8_t arithmetic = H | N | Z | V | C;
// Input CCR all clear or all set, so each flag and each untouched bit starts once in each state.
constexpr std::array<std::uint8_t, 2> noFlagsOrAll = {0x00, 0xFF};
// Input CCR values for the byte test. For ADDX and SUBX the incoming C changes the result and the
// incoming Z changes the expected Z, and 0x00 with 0xFF alone already gives both states of every
// bit.
constexpr std::array<std::uint8_t, 4> carryAndZeroCombinations = {0x00, 0x01, 0xFE, 0xFF};

// Flags of a + b + carry or a - b - borrow computed the long way: exact
// unsigned and signed results, compared with the truncated result.
std::uint8_t referenceFlags(unsigned bits, unsigned a, unsigned b, unsigned carry, bool subtract) {
    // Keeps the low `bits` bits of a result: 0xFF for 8, 0xFFFF for 16.
    const long mask = (1L << bits) - 1;
    // The sign bit, 0x80 or 0x8000. A value at or above it is negative in two's complement.
    const long top = 1L << (bits - 1);
    // H is the carry out of bit 3 for bytes and out of bit 11 for words, so only the low nibble or
    // the low 12 bits are summed for it.
    const long halfMask = bits == 8 ? 0xF : 0xFFF;
    const auto sa = static_cast<long>(a), sb = static_cast<long>(b), c = static_cast<long>(carry);
    // Computed in long so it never wraps: a carry out of the top shows as exact > mask and a
    // borrow as exact < 0. For example, 8-bit 0xFF + 0x01 gives 0x100, which sets C, and r = 0,
    // which sets Z.
    const long exact = subtract ? sa - sb - c : sa + sb + c;
    const long r = exact & mask;
    // Reinterprets the operand as signed: 0x80 becomes 0x80 - 0x100 = -128.
    const long signedA = sa >= top ? sa - 2 * top : sa;
    const long signedB = sb >= top ? sb - 2 * top : sb;
    const long signedExact = subtract ? signedA - signedB - c : signedA + signedB + c;
    const long halfExact = subtract ? (sa & halfMask) - (sb & halfMask) - c : (sa & halfMask) + (sb & halfMask) + c;
    std::uint8_t flags = 0;
    // For subtraction, a borrow from the low part makes the half result negative. For example,
    // 0x10 - 0x01 gives 0 - 1 = -1, so H is set.
    if (subtract ? halfExact < 0 : halfExact > halfMask) flags |= H;
    if (r & top) flags |= N;
    if (r == 0) flags |= Z;
    // V is set when the truncated result's sign bit disagrees with the sign of the exact signed
    // result, meaning the signed result did not fit. For example, 0x7F + 0x01 gives signedExact =
    // 128, which is not negative, yet r = 0x80 has its top bit set, so V is set.
    if (((r & top) != 0) != (signedExact < 0)) flags |= V;
    // Carry for addition, borrow for subtraction.
    if (subtract ? exact < 0 : exact > mask) flags |= C;
    return flags;
}

// A byte instruction with destination R0L and source R1H, or the immediate
// in the second byte.
struct ByteFamily {
    const char* name;
    // The instruction word. For immediate families the low byte is left zero because the test ors
    // the operand b into it.
    std::uint16_t word;
    // When set, the source operand is the low byte of word instead of R1H. The test still loads
    // R1H with the same b.
    bool immediate;
    bool subtract;
    bool withCarry;  // ADDX, SUBX: carry in, sticky Z
    // When clear, the expected R0L is the unchanged input a.
    bool stores;     // CMP does not
};

// Lets GoogleTest print the parameter as its name in failure messages instead of as raw bytes.
void PrintTo(const ByteFamily& family, std::ostream* os) { *os << family.name; }

// CpuTest supplies the machine m, origin and place. The parameter is one row of byteFamilies.
class ByteArithmeticTest : public CpuTest, public ::testing::WithParamInterface<ByteFamily> {};

// Runs 256 × 256 × 4 = 262,144 executions per family, and also checks that each instruction takes
// two states and advances PC by two.
TEST_P(ByteArithmeticTest, MatchesExactArithmeticForEveryOperandPairAndCarry) {
    const ByteFamily& family = GetParam();
    int failures = 0;
    // The failure cap is tested only between values of b, so one b can report more than five
    // failures before the loop stops.
    for (unsigned b = 0; b < 256 && failures < 5; ++b) {
        // The instruction is rewritten once per b, because only the immediate form embeds b, in
        // its low byte. The register form's word is the same for every b.
        place(origin, {static_cast<std::uint16_t>(family.immediate ? family.word | b : family.word)});
        for (unsigned a = 0; a < 256; ++a) {
            for (const std::uint8_t ccrIn : carryAndZeroCombinations) {
                // All inputs are reloaded on every pass, because the previous execution overwrote
                // R0L and the CCR and moved PC.
                m.cpu.setByteRegister(R0L, static_cast<std::uint8_t>(a));
                m.cpu.setByteRegister(R1H, static_cast<std::uint8_t>(b));
                m.cpu.setCcr(ccrIn);
                m.cpu.pc = origin;
                // Zeroing the counter makes sliceStates() read the states of this one instruction.
                MachineInternals::setSliceStates(m, 0);
                m.executeInstruction();

                // Only the ADDX and SUBX families feed the incoming C into the result.
                const unsigned carry = family.withCarry ? ccrIn & C : 0;
                const unsigned exact = family.subtract ? a - b - carry : a + b + carry;
                // The cast truncates to 8 bits. For CMP the destination must still hold a.
                const auto result = static_cast<std::uint8_t>(family.stores ? exact : a);
                std::uint8_t flags = referenceFlags(8, a, b, carry, family.subtract);
                // Z is sticky for the carry families: a zero result leaves Z as it came in, and a
                // nonzero result clears it. The reference sets Z on every zero result, so Z is
                // removed here when it came in clear. For example, ADDX 0 + 0 with Z clear expects
                // Z still clear.
                if (family.withCarry && !(ccrIn & Z)) flags &= static_cast<std::uint8_t>(~Z);
                // Bits outside the arithmetic mask must keep their input values.
                const auto expectedCcr = static_cast<std::uint8_t>((ccrIn & ~arithmetic) | flags);
                if (m.cpu.byteRegister(R0L) != result || m.cpu.ccr() != expectedCcr || m.sliceStates() != 2 || m.cpu.pc != origin + 2) {
                    ADD_FAILURE() << family.name << " a=" << a << " b=" << b << " ccr=" << int(ccrIn) << ": got "
                                  << int(m.cpu.byteRegister(R0L)) << "/" << int(m.cpu.ccr()) << ", want " << int(result) << "/"
                                  << int(expectedCcr);
                    ++failures;
                }
            }
        }
    }
}

// One row per instruction form. The register forms name R0L and R1H as described above ByteFamily,
// and only the CMP rows have stores false.
const ByteFamily byteFamilies[] = {
    // name             word    imm    subtract carry  stores
    {"ADD.B Rs,Rd",    0x0818, false, false,   false, true},
    {"ADD.B #imm,Rd",  0x8800, true,  false,   false, true},
    {"ADDX.B Rs,Rd",   0x0E18, false, false,   true,  true},
    {"ADDX.B #imm,Rd", 0x9800, true,  false,   true,  true},
    {"SUB.B Rs,Rd",    0x1818, false, true,    false, true},
    {"SUBX.B Rs,Rd",   0x1E18, false, true,    true,  true},
    {"SUBX.B #imm,Rd", 0xB800, true,  true,    true,  true},
    {"CMP.B Rs,Rd",    0x1C18, false, true,    false, false},
    {"CMP.B #imm,Rd",  0xA800, true,  true,    false, false},
};

// Parameter names may hold only letters, digits and underscores, so the generator keeps the
// alphanumerics: "ADD.B #imm,Rd" becomes "ADDBimmRd".
INSTANTIATE_TEST_SUITE_P(Families, ByteArithmeticTest, ::testing::ValuesIn(byteFamilies),
                         [](const ::testing::TestParamInfo<ByteFamily>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

// Word forms, with register fields 9 and 8 (fourth bit set) naming R1 and R0.
struct WordFamily {
    const char* name;
    std::uint16_t word;
    bool subtract;
    bool stores;
};

void PrintTo(const WordFamily& family, std::ostream* os) { *os << family.name; }

class WordArithmeticTest : public CpuTest, public ::testing::WithParamInterface<WordFamily> {};

// 217 values paired with themselves under two input CCRs gives 94,178 executions per family. The
// test also checks that R1 is unchanged.
TEST_P(WordArithmeticTest, MatchesExactArithmeticOnEdgeValuesAndASample) {
    const WordFamily& family = GetParam();
    std::vector<std::uint16_t> values = {0x0000, 0x0001, 0x0002, 0x000F, 0x0010, 0x00FF, 0x0100, 0x0FFF, 0x1000,
                                         0x7FFE, 0x7FFF, 0x8000, 0x8001, 0xF000, 0xFF00, 0xFFFE, 0xFFFF};
    std::uint32_t seed = 12345;
    for (int i = 0; i < 200; ++i) {
        // A linear congruential step from a fixed seed, so the sample is the same on every run.
        // The shift and the cast take bits 12 to 27 of the 32-bit state.
        seed = seed * 1103515245u + 12345u;
        values.push_back(static_cast<std::uint16_t>(seed >> 12));
    }
    // Placed once, because the operands live in R0 and R1 rather than in the instruction.
    place(origin, {family.word});
    int failures = 0;
    for (const std::uint16_t a : values) {
        for (const std::uint16_t b : values) {
            for (const std::uint8_t ccrIn : noFlagsOrAll) {
                m.cpu.setWordRegister(0, a);
                m.cpu.setWordRegister(1, b);
                m.cpu.setCcr(ccrIn);
                m.cpu.pc = origin;
                MachineInternals::setSliceStates(m, 0);
                m.executeInstruction();
                // The word forms have no carry in, so 0 is passed to referenceFlags as the carry.
                const auto exact = static_cast<std::uint16_t>(family.subtract ? a - b : a + b);
                const std::uint16_t result = family.stores ? exact : a;
                const auto expectedCcr = static_cast<std::uint8_t>((ccrIn & ~arithmetic) |
                                                                    referenceFlags(16, a, b, 0, family.subtract));
                // The cap only stops the reports; every pair is still executed.
                if (failures < 5 && (m.cpu.wordRegister(0) != result || m.cpu.wordRegister(1) != b || m.cpu.ccr() != expectedCcr ||
                                     m.sliceStates() != 2 || m.cpu.pc != origin + 2)) {
                    ADD_FAILURE() << family.name << " a=" << a << " b=" << b << ": got " << m.cpu.wordRegister(0) << "/"
                                  << int(m.cpu.ccr()) << ", want " << result << "/" << int(expectedCcr);
                    ++failures;
                }
            }
        }
    }
}

const WordFamily wordFamilies[] = {
    // name   word    subtract stores
    {"ADDW", 0x0998, false,   true},
    {"SUBW", 0x1998, true,    true},
    {"CMPW", 0x1D98, true,    false},
};

// The word names are already alphanumeric, so they are used as they stand.
INSTANTIATE_TEST_SUITE_P(Families, WordArithmeticTest, ::testing::ValuesIn(wordFamilies),
                         [](const ::testing::TestParamInfo<WordFamily>& info) { return std::string(info.param.name); });

// Single cases at flag edges: overflow into the sign bit, wrap to zero, sticky Z in ADDX and SUBX,
// NEG of 0x80 and 0x00, INC and DEC leaving C and H alone, and ADDS and SUBS changing no flag even
// when the CCR starts as 0xFF.
TEST_F(RegisterCaseTest, EdgeCasesOfAdditionAndSubtraction) {
    const RegisterCase cases[] = {
        {"ADD.B #1 to 0x7F: N, V, H", 0x8801, R0L, 0x7F, 0x00, 0x80, N | V | H, 2},
        {"ADD.B #1 to 0xFF: Z, C, H", 0x8801, R0L, 0xFF, 0x00, 0x00, Z | C | H, 2},
        {"ADD.B keeps I and bits 6, 4", 0x8801, R0L, 0x01, 0xD0, 0x02, 0xD0, 2},
        {"ADDX.B result 0 keeps Z set", 0x9800, R0L, 0x00, Z, 0x00, Z, 2},
        {"ADDX.B result 0 keeps Z clear", 0x9800, R0L, 0x00, 0x00, 0x00, 0x00, 2},
        {"ADDX.B nonzero clears Z", 0x9801, R0L, 0x00, Z, 0x01, 0x00, 2},
        {"ADDX.B adds C", 0x9801, R0L, 0xFE, C, 0x00, H | C, 2},
        {"SUBX.B result 0 keeps Z set", 0xB801, R0L, 0x02, Z | C, 0x00, Z, 2},
        {"SUBX.B borrow through", 0xB800, R0L, 0x00, C | Z, 0xFF, N | H | C, 2},
        {"SUB.W 0x0100 - 0: Z and N clear", 0x1998, R0, 0x0100, Z | N, 0x0100, 0x00, 2, R1, 0x0000},
        {"NEG.B 0x80: V and C", 0x1788, R0L, 0x80, 0x00, 0x80, N | V | C, 2},
        {"NEG.B 0x00: Z, C and H clear", 0x1788, R0L, 0x00, H | C, 0x00, Z, 2},
        {"NEG.B 0x01", 0x1788, R0L, 0x01, 0x00, 0xFF, N | H | C, 2},
        {"NEG.B 0x10: H clear", 0x1788, R0L, 0x10, 0x00, 0xF0, N | C, 2},
        {"INC.B 0x7F: V and N, C kept", 0x0A08, R0L, 0x7F, C | H, 0x80, C | H | N | V, 2},
        {"INC.B 0xFF: Z, C not set", 0x0A08, R0L, 0xFF, V, 0x00, Z, 2},
        {"DEC.B 0x80: V", 0x1A08, R0L, 0x80, C, 0x7F, C | V, 2},
        {"DEC.B 0x00: N, C not set", 0x1A08, R0L, 0x00, Z, 0xFF, N, 2},
        {"DEC.B 0x01: Z", 0x1A08, R0L, 0x01, N, 0x00, Z, 2},
        {"ADDS #1 wraps, no flags", 0x0B0C, R4, 0xFFFF, 0x00, 0x0000, 0x00, 2},
        {"ADDS #2 (field 12 is R4)", 0x0B8C, R4, 0x7FFF, 0xFF, 0x8001, 0xFF, 2},
        {"SUBS #1 wraps, no flags", 0x1B04, R4, 0x0000, 0x00, 0xFFFF, 0x00, 2},
        {"SUBS #2", 0x1B84, R4, 0x0001, 0xFF, 0xFFFF, 0xFF, 2},
    };
    for (const RegisterCase& c : cases) run(c);
}

TEST_F(RegisterCaseTest, SubtractWordOfOneFromZeroSetsNegativeAndBorrow) {
    // SUB.W R1,R0 stores; CMP.W R1,R0 sets the same flags and stores nothing.
    run({"SUB.W 0 - 1", 0x1910, R0, 0x0000, 0x00, 0xFFFF, N | H | C, 2, R1, 0x0001});
    // The CMP row expects R0 still 0x0000.
    run({"CMP.W 0 - 1", 0x1D10, R0, 0x0000, 0x00, 0x0000, N | H | C, 2, R1, 0x0001});
}

// Covers 256 values × 2 input CCRs × 3 instructions, which is 1,536 runs.
TEST_F(RegisterCaseTest, IncrementDecrementAndNegateEveryByte) {
    for (unsigned a = 0; a < 256; ++a) {
        const auto v = static_cast<std::uint8_t>(a);
        const auto inc = static_cast<std::uint8_t>(a + 1);
        const auto dec = static_cast<std::uint8_t>(a - 1);
        const auto neg = static_cast<std::uint8_t>(0 - a);
        auto nz = [](std::uint8_t r) { return static_cast<std::uint8_t>(((r & 0x80) ? N : 0) | (r == 0 ? Z : 0)); };
        for (const std::uint8_t ccrIn : noFlagsOrAll) {
            // INC and DEC change only N, Z and V, so C, H and the other bits come through from the
            // input.
            const auto kept = static_cast<std::uint8_t>(ccrIn & ~(N | Z | V));
            // V is set only when 0x7F increments to 0x80. For DEC, it is set only when 0x80
            // decrements to 0x7F.
            const auto incFlags = static_cast<std::uint8_t>(kept | nz(inc) | (a == 0x7F ? V : 0));
            const auto decFlags = static_cast<std::uint8_t>(kept | nz(dec) | (a == 0x80 ? V : 0));
            run({"INC.B", 0x0A0B, R3L, v, ccrIn, inc, incFlags, 2});
            run({"DEC.B", 0x1A0B, R3L, v, ccrIn, dec, decFlags, 2});
            // NEG is computed as 0 - a. H is set when the low nibble is nonzero, because of the
            // borrow into bit 4. V is set only for 0x80, which negates to itself. C is set for
            // every a except 0. For example, a = 0x10 gives 0xF0 with N and C set and H clear.
            const auto negFlags = static_cast<std::uint8_t>((ccrIn & ~arithmetic) | nz(neg) | ((a & 0xF) ? H : 0) |
                                                            (a == 0x80 ? V : 0) | (a != 0 ? C : 0));
            run({"NEG.B", 0x178B, R3L, v, ccrIn, neg, negFlags, 2});
            // Stops at the first byte that fails so a broken instruction does not flood the
            // output.
            if (HasFailure()) return;
        }
    }
}

// Each case runs under both input CCRs. R3H is seeded with 0x55, so a correct word shows that the
// product replaces the whole register. For example, 0xFF × 0xFF = 0xFE01, which proves the
// multiply is unsigned.
TEST_F(RegisterCaseTest, MultiplyIsUnsignedAndChangesNoFlag) {
    const struct {
        std::uint8_t low, multiplier;
        std::uint16_t product;
    } cases[] = {{0xFF, 0xFF, 0xFE01}, {0x80, 0x02, 0x0100}, {0x00, 0x7F, 0x0000}, {0x12, 0x10, 0x0120}};
    for (const auto& c : cases) {
        for (const std::uint8_t ccrIn : noFlagsOrAll) {
            m.cpu.setByteRegister(R3H, 0x55);
            m.cpu.setByteRegister(R3L, c.low);
            m.cpu.setByteRegister(R0L, c.multiplier);
            m.cpu.setCcr(ccrIn);
            execute({0x508B});  // MULXU R0L,R3 with field 11: R3
            EXPECT_EQ(m.cpu.wordRegister(3), c.product);
            EXPECT_EQ(m.cpu.ccr(), ccrIn);
            EXPECT_EQ(m.cpu.byteRegister(R0L), c.multiplier);
            // Two bytes and 14 states.
            expectAdvanced(2, 14);
        }
    }
}

TEST_F(RegisterCaseTest, MultiplyByTheHighHalfOfTheSameRegister) {
    // R3H = 0x0C and R3L = 0x0A, so the product is 12 × 10 = 120 = 0x0078. This requires the
    // multiplier to be read before the product overwrites R3.
    m.cpu.setWordRegister(3, 0x0C0A);
    execute({0x5033});  // MULXU R3H,R3
    EXPECT_EQ(m.cpu.wordRegister(3), 0x0078);
}

// The quotient goes to the low byte and the remainder to the high byte. For example, 100 / 7 is 14
// remainder 2, giving 0x020E. In these rows V, C and H always keep their input values. N follows
// bit 15 of the dividend: 0x7FFF / 0x80 stores quotient 0xFF yet expects N clear. A zero divisor
// sets Z and leaves R2 unchanged.
TEST_F(RegisterCaseTest, DivideUnsignedWithTruncatedQuotient) {
    const struct {
        const char* what;
        std::uint16_t dividend;
        std::uint8_t divisor;
        std::uint8_t ccrBefore;
        std::uint16_t after;
        std::uint8_t ccrAfter;
    } cases[] = {
        {"by zero: Z, N clear, Rd kept", 0x8123, 0x00, N | V | C | H, 0x8123, Z | V | C | H},
        {"0x8000 / 2: quotient truncated, N from bit 15", 0x8000, 0x02, Z, 0x0000, N},
        {"100 / 7: remainder high, quotient low", 100, 7, Z | N | V | C, 0x020E, V | C},
        {"0xFFFF / 1", 0xFFFF, 0x01, 0x00, 0x00FF, N},
        {"0xFFFF / 0xFF: remainder 0", 0xFFFF, 0xFF, 0x00, 0x0001, N},
        {"0x7FFF / 0x80: divisor sign ignored", 0x7FFF, 0x80, N, 0x7FFF, 0x00},
        {"zero dividend: Z clear", 0x0000, 0x05, Z, 0x0000, 0x00},
    };
    for (const auto& c : cases) {
        // Labels any failure in this iteration with the row's description.
        SCOPED_TRACE(c.what);
        m.cpu.setWordRegister(2, c.dividend);
        m.cpu.setByteRegister(R1H, c.divisor);
        m.cpu.setCcr(c.ccrBefore);
        execute({0x511A});  // DIVXU R1H,R2 with field 10: R2
        EXPECT_EQ(m.cpu.wordRegister(2), c.after);
        EXPECT_EQ(m.cpu.ccr(), c.ccrAfter);
        expectAdvanced(2, 14);
    }
}

}  // namespace
