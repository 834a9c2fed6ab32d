/*
 * Checks the CCR instructions, STC, the EEPMOV block move and SLEEP on the CpuTest fixture. Each
 * test sets registers, memory or chip bits, executes the instruction words, and then checks the
 * registers, CCR, memory, slice budget and pending interrupts. expectAdvanced takes the
 * instruction length in bytes and the states it counted. The slice budget is preset to 1000
 * wherever a test needs to see whether the instruction ended the slice (budget 0) or left it
 * running.
 */
#include <cstdint>

#include "CpuTest.h"
#include "support/MachineInternals.h"

namespace {

using namespace reg;

// Between them the six cases set and clear every CCR bit. For example, XORC #0x51 on 0x41 gives
// 0x41 ^ 0x51 = 0x10, ORC #0x80 on 0x05 gives 0x85, and ANDC #0 clears all of 0x5A.
TEST_F(CpuTest, ConditionCodeInstructionsReachEveryBit) {
    const struct {
        const char* what;
        std::uint16_t word;
        std::uint8_t r1l, ccrBefore, ccrAfter;
    } cases[] = {
        {"LDC R1L,CCR", 0x0309, 0x50, 0x8F, 0x50},
        {"LDC #0xFF,CCR", 0x07FF, 0x00, 0x00, 0xFF},
        {"ORC #0x80,CCR", 0x0480, 0x00, 0x05, 0x85},
        {"XORC #0x51,CCR", 0x0551, 0x00, 0x41, 0x10},
        {"ANDC #0x7F,CCR", 0x067F, 0x00, 0xFF, 0x7F},
        {"ANDC #0,CCR", 0x0600, 0x00, 0x5A, 0x00},
    };
    // R1L is loaded in every case but only LDC R1L,CCR reads it, so each case can also check that
    // it stays unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.cpu.setByteRegister(R1L, c.r1l);
        m.cpu.setCcr(c.ccrBefore);
        execute({c.word});
        EXPECT_EQ(m.cpu.ccr(), c.ccrAfter);
        EXPECT_EQ(m.cpu.byteRegister(R1L), c.r1l);
        // Each of these is a one-word instruction of two bytes that counts two states.
        expectAdvanced(2, 2);
    }
}

// STC copies CCR into R1L and must leave CCR itself as it was.
TEST_F(CpuTest, StoreConditionCodesCopiesTheWholeCcr) {
    m.cpu.setCcr(0xD5);
    execute({0x0209});  // STC CCR,R1L
    EXPECT_EQ(m.cpu.byteRegister(R1L), 0xD5);
    EXPECT_EQ(m.cpu.ccr(), 0xD5);
    expectAdvanced(2, 2);
}

// Clearing I leaves a pending request for the end of the slice: the
// instruction itself neither takes it nor ends the slice.
TEST_F(CpuTest, ClearingTheInterruptMaskTakesNothingByItself) {
    // Enabling IENTA and requesting interrupt 11 leaves a request that the CPU could take as soon
    // as the mask is cleared.
    m.chip.registers.IENR1[RegisterBit::IENTA] = true;
    m.requestInterrupt(11);
    MachineInternals::setSliceBudget(m, 1000);
    m.cpu.setCcr(Ccr::I);
    execute({0x067F});  // ANDC #0x7F,CCR
    // A PC of origin + 2, an unchanged budget and the request still pending together show that no
    // exception was taken and that the slice was not cut short.
    EXPECT_EQ(m.cpu.pc, origin + 2);
    EXPECT_EQ(m.sliceBudget(), 1000u);
    EXPECT_NE(m.pendingInterrupts() & (1u << 11), 0u);
}

// setUpMove puts the count in R4L, the source address in R5 and the destination in R6. R4H = 0x77
// and CCR = 0x2A are markers that EEPMOV must not change.
class BlockMoveTest : public CpuTest {
protected:
    void setUpMove(std::uint8_t count, std::uint16_t source, std::uint16_t destination) {
        m.cpu.setByteRegister(R4H, 0x77);
        m.cpu.setByteRegister(R4L, count);
        m.cpu.setWordRegister(5, source);
        m.cpu.setWordRegister(6, destination);
        m.cpu.setCcr(0x2A);
    }
};

// Count 3 copies 0x11, 0x22 and 0x33, so the second destination word becomes 0x33AA. Both pointers
// advance by the count, from 0xF800 to 0xF803 and from 0xF900 to 0xF903. The two-word instruction
// adds 4 bytes to the PC but no states.
TEST_F(BlockMoveTest, CopiesR4LBytesAndCountsNoStates) {
    place(0xF800, {0x1122, 0x3344});
    place(0xF900, {0xAAAA, 0xAAAA});
    setUpMove(3, 0xF800, 0xF900);
    execute({0x7B5C, 0x598F});  // EEPMOV
    EXPECT_EQ(rawWord(0xF900), 0x1122);
    EXPECT_EQ(rawWord(0xF902), 0x33AA);
    EXPECT_EQ(m.cpu.byteRegister(R4L), 0);
    EXPECT_EQ(m.cpu.byteRegister(R4H), 0x77);
    EXPECT_EQ(m.cpu.wordRegister(5), 0xF803);
    EXPECT_EQ(m.cpu.wordRegister(6), 0xF903);
    EXPECT_EQ(m.cpu.ccr(), 0x2A);
    expectAdvanced(4, 0);
}

// A zero count copies nothing and leaves both pointers where they were, but the instruction still
// advances the PC by 4 bytes.
TEST_F(BlockMoveTest, WithZeroCountMovesNothing) {
    place(0xF900, {0xAAAA});
    setUpMove(0, 0xF800, 0xF900);
    execute({0x7B5C, 0x598F});
    EXPECT_EQ(rawWord(0xF900), 0xAAAA);
    EXPECT_EQ(m.cpu.wordRegister(5), 0xF800);
    EXPECT_EQ(m.cpu.wordRegister(6), 0xF900);
    expectAdvanced(4, 0);
}

TEST_F(BlockMoveTest, CopiesTheFullCountOneByteAtATimeAndWrapsAddresses) {
    // Overlapping ranges show the order: each byte is read after the
    // previous one was written, so the first byte fills the whole range.
    for (unsigned i = 0; i < 256; ++i)
        m.addressSpace.writeByte(0xF800 + i, static_cast<std::uint8_t>(i));
    // With the destination one byte past the source, byte 0 (value 0) is carried forward on each
    // of the 255 steps. R5 ends at 0xF800 + 255 = 0xF8FF and R6 at 0xF801 + 255 = 0xF900.
    setUpMove(255, 0xF800, 0xF801);
    execute({0x7B5C, 0x598F});
    for (unsigned i = 0; i < 256; ++i) ASSERT_EQ(m.addressSpace.readByte(0xF800 + i), 0) << i;
    EXPECT_EQ(m.cpu.wordRegister(5), 0xF8FF);
    EXPECT_EQ(m.cpu.wordRegister(6), 0xF900);

    // The source runs past 0xFFFF to 0x0000.
    setUpMove(4, 0xFFFE, 0xF800);
    // Count 4 reads 0xFFFE, 0xFFFF, 0x0000 and 0x0001, so R5 wraps to 0x0002. The last two bytes
    // copied land at 0xF802 and must equal the word at 0x0000.
    execute({0x7B5C, 0x598F});
    EXPECT_EQ(m.cpu.wordRegister(5), 0x0002);
    EXPECT_EQ(rawWord(0xF802), rawWord(0x0000));
}

// SleepTest sets the control bits directly and runs SLEEP (0x0180) with a budget of 1000, so each
// test can tell whether the slice ended.
class SleepTest : public CpuTest {
protected:
    // The five bits that choose SLEEP's transition.
    void setControlBits(bool lson, bool mson, bool ssby, bool tma3, bool dton) {
        m.chip.registers.SYSCR1[RegisterBit::LSON] = lson;
        m.chip.registers.SYSCR2[RegisterBit::MSON] = mson;
        m.chip.registers.SYSCR1[RegisterBit::SSBY] = ssby;
        m.chip.registers.TMA[3] = tma3;
        m.chip.registers.SYSCR2[RegisterBit::DTON] = dton;
    }
    void sleep() {
        MachineInternals::setSliceBudget(m, 1000);
        execute({0x0180});
    }
};

// With LSON set and nothing else, SLEEP from active high speed has no mode to enter, so the budget
// and the pending requests stay as they were.
TEST_F(SleepTest, WithoutAModeChangeItIsATwoStateNoOp) {
    setControlBits(true, false, false, false, false);  // no transition from active high speed
    sleep();
    EXPECT_EQ(m.powerDown.powerMode, PowerMode::ActiveHigh);
    EXPECT_EQ(m.sliceBudget(), 1000u);
    EXPECT_EQ(m.pendingInterrupts(), 0u);
    expectAdvanced(2, 2);
}

// With all five bits clear the CPU enters SleepHigh, and the slice is ended by zeroing the budget
// without raising any interrupt request.
TEST_F(SleepTest, IntoAHaltedModeEndsTheSliceWithoutARequest) {
    setControlBits(false, false, false, false, false);
    sleep();
    EXPECT_EQ(m.powerDown.powerMode, PowerMode::SleepHigh);
    EXPECT_EQ(m.sliceBudget(), 0u);
    EXPECT_EQ(m.pendingInterrupts(), 0u);
    expectAdvanced(2, 2);
}

// MSON together with DTON makes a direct move to ActiveMedium, which ends the slice and leaves
// only interrupt 20 pending.
TEST_F(SleepTest, DirectTransitionRequestsInterruptTwenty) {
    setControlBits(false, true, false, false, true);
    sleep();
    EXPECT_EQ(m.powerDown.powerMode, PowerMode::ActiveMedium);
    EXPECT_EQ(m.sliceBudget(), 0u);
    EXPECT_EQ(m.pendingInterrupts(), 1u << 20);
    expectAdvanced(2, 2);
}

}  // namespace
