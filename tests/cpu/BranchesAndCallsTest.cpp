/*
 * Tests the conditional and unconditional branches, the subroutine calls and jumps, and the RTS
 * and RTE returns. The conditional test runs a real CMP.B before each branch, so the CPU produces
 * the flags itself, and compares the branch decision with branchesAfterCompare, which states each
 * condition directly on the operands. CallTest starts R7 at stackTop and the CCR at 0x5A, so
 * expectCalled and expectJumped can check in one call whether anything was pushed, the target, the
 * state count and that no flag changed. The last test takes a timer A interrupt through the vector
 * table and returns from it with RTE.
 */
#include <array>
#include <cstdint>

#include "CpuTest.h"
#include "support/MachineInternals.h"

namespace {

using namespace reg;
using namespace flag;


// R7 starts here, and a call must leave it two bytes lower.
constexpr std::uint16_t stackTop = 0xFF00;

// What each Bcc means after CMP.B s,d (d - s), by the opcode's low nibble.
bool branchesAfterCompare(unsigned condition, std::uint8_t d, std::uint8_t s) {
    const int signedD = static_cast<std::int8_t>(d), signedS = static_cast<std::int8_t>(s);
    const int signedDifference = signedD - signedS;
    // The exact signed difference falls outside the 8-bit range. For example, 0x80 - 0x01 gives
    // -128 - 1 = -129, which overflows.
    const bool overflow = signedDifference < -128 || signedDifference > 127;
    // The sign bit of the truncated difference. For example, 0x00 - 0x01 gives 0xFF, which is
    // negative.
    const bool negative = (static_cast<std::uint8_t>(d - s) & 0x80) != 0;
    switch (condition) {
    case 0x0: return true;               // BRA
    case 0x1: return false;              // BRN
    // The unsigned conditions rest on the borrow: BCC is taken when d >= s because d - s does not
    // borrow.
    case 0x2: return d > s;              // BHI
    case 0x3: return d <= s;             // BLS
    case 0x4: return d >= s;             // BCC
    case 0x5: return d < s;              // BCS
    case 0x6: return d != s;             // BNE
    case 0x7: return d == s;             // BEQ
    case 0x8: return !overflow;          // BVC
    case 0x9: return overflow;           // BVS
    case 0xA: return !negative;          // BPL
    case 0xB: return negative;           // BMI
    case 0xC: return signedD >= signedS;  // BGE
    case 0xD: return signedD < signedS;   // BLT
    case 0xE: return signedD > signedS;   // BGT
    default: return signedD <= signedS;   // BLE
    }
}

// Covers 16 conditions × 81 operand pairs, which is 1,296 compare-and-branch runs.
TEST_F(CpuTest, EveryConditionalBranchFollowsTheComparisonItTests) {
    constexpr std::array<std::uint8_t, 9> values = {0x00, 0x01, 0x02, 0x7E, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    for (unsigned condition = 0; condition < 16; ++condition) {
        // CMP.B R1H,R0L; Bcc +0x10
        place(origin, {0x1C18, static_cast<std::uint16_t>((0x40 + condition) << 8 | 0x10)});
        for (const std::uint8_t d : values) {
            for (const std::uint8_t s : values) {
                m.cpu.setByteRegister(R0L, d);
                m.cpu.setByteRegister(R1H, s);
                m.cpu.pc = origin;
                m.executeInstruction();
                // The counter is reset after the compare, so the check for 4 states counts only
                // the branch. The flags are read here to show that the branch leaves them alone.
                MachineInternals::setSliceStates(m, 0);
                const std::uint8_t flags = m.cpu.ccr();
                m.executeInstruction();
                const bool taken = branchesAfterCompare(condition, d, s);
                ASSERT_EQ(m.cpu.pc, taken ? origin + 4 + 0x10 : origin + 4)
                    << "opcode 0x4" << std::hex << condition << " d=" << int(d) << " s=" << int(s);
                ASSERT_EQ(m.sliceStates(), 4u);
                ASSERT_EQ(m.cpu.ccr(), flags);
            }
        }
    }
}

// Sets flag combinations directly, including ones a single CMP does not give. BGT (0x4E) needs Z
// clear and N equal to V, so Z | N | V is not taken. BLE (0x4F) is taken on Z or on N differing
// from V.
TEST_F(CpuTest, SignedBranchesWeighZeroAgainstNegativeAndOverflow) {
    const struct {
        std::uint8_t opcode, ccr;
        bool taken;
    } cases[] = {
        {0x4E, Z, false},     {0x4E, N | V, true}, {0x4E, N, false},    {0x4E, Z | N | V, false},
        {0x4F, Z, true},      {0x4F, N | V, false}, {0x4F, V, true},    {0x4F, 0, false},
        {0x4C, N | V, true},  {0x4D, N | V, false}, {0x42, C | Z, false}, {0x43, Z, true},
    };
    for (const auto& c : cases) {
        m.cpu.setCcr(c.ccr);
        execute({static_cast<std::uint16_t>(c.opcode << 8 | 0x10)});
        EXPECT_EQ(m.cpu.pc, c.taken ? origin + 0x12 : origin + 2) << std::hex << int(c.opcode) << " ccr " << int(c.ccr);
    }
}

// The displacement is signed and is added to the address after the two-byte BRA, modulo 0x10000.
// For example, 0xFFFC + 2 + 0x10 wraps to 0x000E, 0x0000 + 2 - 4 wraps to 0xFFFE, and 0xFE (-2)
// lands on the branch itself.
TEST_F(CpuTest, BranchTargetIsRelativeToTheFollowingInstructionAndWraps) {
    const struct {
        std::uint16_t at;
        std::uint8_t displacement;
        std::uint16_t target;
    } cases[] = {
        {origin, 0xFE, origin},            // to itself
        {origin, 0x80, origin + 2 - 128},  // farthest back
        {origin, 0x7F, origin + 2 + 127},  // farthest forward, an odd PC
        {0xFFFC, 0x10, 0x000E},            // past the top
        {0x0000, 0xFC, 0xFFFE},            // below the bottom
    };
    for (const auto& c : cases) {
        execute({static_cast<std::uint16_t>(0x4000 | c.displacement)}, c.at);  // BRA
        EXPECT_EQ(m.cpu.pc, c.target);
        EXPECT_EQ(m.sliceStates(), 4u);
    }
}

class CallTest : public CpuTest {
protected:
    // Every call test starts from the same stack pointer and a CCR whose value the helpers check
    // afterwards.
    void SetUp() override {
        m.cpu.setWordRegister(7, stackTop);
        m.cpu.setCcr(0x5A);
    }
    // A call pushed `returnAddress`, went to `target` and changed no flag.
    void expectCalled(std::uint16_t target, std::uint16_t returnAddress, std::uint32_t states) {
        EXPECT_EQ(m.cpu.pc, target);
        EXPECT_EQ(m.cpu.wordRegister(7), stackTop - 2);
        EXPECT_EQ(rawWord(stackTop - 2), returnAddress);
        EXPECT_EQ(m.sliceStates(), states);
        EXPECT_EQ(m.cpu.ccr(), 0x5A);
    }
    void expectJumped(std::uint16_t target, std::uint32_t states) {
        EXPECT_EQ(m.cpu.pc, target);
        EXPECT_EQ(m.cpu.wordRegister(7), stackTop);
        EXPECT_EQ(m.sliceStates(), states);
        EXPECT_EQ(m.cpu.ccr(), 0x5A);
    }
};

TEST_F(CallTest, BranchToSubroutineAndReturn) {
    // BSR pushes origin + 2 and takes 6 states. The RTS placed at 0x2000 pops that address,
    // restores R7 and takes 8 states.
    execute({0x5510});  // BSR +0x10
    expectCalled(origin + 0x12, origin + 2, 6);

    execute({0x5470}, 0x2000);  // RTS
    EXPECT_EQ(m.cpu.pc, origin + 2);
    EXPECT_EQ(m.cpu.wordRegister(7), stackTop);
    EXPECT_EQ(m.sliceStates(), 8u);
}

TEST_F(CallTest, BranchToSubroutineBackwards) {
    execute({0x55FC});  // BSR -4
    expectCalled(origin - 2, origin + 2, 6);
}

TEST_F(CallTest, JumpToSubroutineThroughRegister) {
    m.cpu.setWordRegister(3, 0x3456);
    execute({0x5DB0});  // JSR @R3 (bit 7 ignored)
    expectCalled(0x3456, origin + 2, 6);
}

TEST_F(CallTest, JumpToSubroutineThroughTheStackPointerUsesItAfterThePush) {
    // The target is R7's value after the push, stackTop - 2, not its value before.
    execute({0x5D70});  // JSR @R7
    expectCalled(stackTop - 2, origin + 2, 6);
}

TEST_F(CallTest, JumpToSubroutineAbsoluteReturnsPastTheSecondWord) {
    execute({0x5E00, 0x2468});  // JSR @0x2468:16
    // The pushed return address lies past both words, at origin + 4.
    expectCalled(0x2468, origin + 4, 8);
}

TEST_F(CallTest, JumpToSubroutineThroughVector) {
    place(0x0020, {0x1357});
    // The target is the word stored at address 0x20.
    execute({0x5F20});  // JSR @@0x20:8
    expectCalled(0x1357, origin + 2, 8);
}

// JMP never pushes. The three forms take 4, 6 and 8 states.
TEST_F(CallTest, Jumps) {
    m.cpu.setWordRegister(5, 0x2222);
    execute({0x5950});  // JMP @R5
    expectJumped(0x2222, 4);

    execute({0x5A00, 0x3333});  // JMP @0x3333:16
    expectJumped(0x3333, 6);

    place(0x00FE, {0x4445});
    execute({0x5BFE});  // JMP @@0xFE:8, to an odd address
    expectJumped(0x4445, 8);
}

TEST_F(CallTest, JumpToAbsoluteAtTheTopReadsItsSecondWordAtTheBottom) {
    place(0x0000, {0x0ABC});
    // The second word is fetched at 0xFFFE + 2, which wraps to 0x0000.
    execute({0x5A00}, 0xFFFE);  // JMP @aa:16 with its second word at 0x0000
    expectJumped(0x0ABC, 6);
}

TEST_F(CallTest, ReturnFromExceptionRestoresTheWholeCcrAndPc) {
    place(stackTop - 4, {0x5F5F, 0x2468});  // saved CCR in the high byte, saved PC
    m.cpu.setWordRegister(7, stackTop - 4);
    m.cpu.setCcr(Ccr::I);
    execute({0x5670});  // RTE
    EXPECT_EQ(m.cpu.ccr(), 0x5F);
    EXPECT_EQ(m.cpu.pc, 0x2468);
    EXPECT_EQ(m.cpu.wordRegister(7), stackTop);
    EXPECT_EQ(m.sliceStates(), 10u);
}

TEST_F(CallTest, ReturnFromExceptionAtAnOddStackPointerUsesTheEvenWords) {
    place(stackTop - 4, {0xA5A5, 0x1234});
    // With R7 odd, the words are read at the even addresses below, yet R7 still rises by four, to
    // stackTop + 1.
    m.cpu.setWordRegister(7, stackTop - 3);
    execute({0x5670});
    EXPECT_EQ(m.cpu.ccr(), 0xA5);
    EXPECT_EQ(m.cpu.pc, 0x1234);
    EXPECT_EQ(m.cpu.wordRegister(7), stackTop + 1);
}

TEST_F(CallTest, ReturnFromAnAcceptedInterruptGoesBackExactly) {
    constexpr std::uint16_t handler = 0x3000;
    constexpr std::uint8_t timerAVector = 11;
    // The vector for number 11 is the word at 2 × 11 = 22.
    place(2 * timerAVector, {handler});
    place(handler, {0x5670});  // RTE
    m.chip.registers.IENR1[RegisterBit::IENTA] = true;
    m.cpu.setCcr(0x5F);  // I clear, bits 6 and 4 set, every flag set
    m.cpu.pc = 0x1235;
    m.requestInterrupt(timerAVector);
    // Taking the interrupt pushes PC and CCR, jumps to the handler and sets I. The odd PC 0x1235
    // checks that the return address comes back exactly.
    m.serviceInterrupts();
    ASSERT_EQ(m.cpu.pc, handler);
    ASSERT_EQ(m.cpu.ccr() & Ccr::I, Ccr::I);

    MachineInternals::setSliceStates(m, 0);
    m.executeInstruction();
    EXPECT_EQ(m.cpu.pc, 0x1235);
    EXPECT_EQ(m.cpu.ccr(), 0x5F);
    EXPECT_EQ(m.cpu.wordRegister(7), stackTop);
    EXPECT_EQ(m.sliceStates(), 10u);
}

}  // namespace
