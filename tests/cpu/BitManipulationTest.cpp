/*
 * Tests the bit instructions on registers and on memory: set, clear, invert, test, store from
 * carry, and the carry-logic group. Register cases go through RegisterCase::run, and the carry
 * test sweeps every carry operation, bit number, operand bit and incoming C. In BitMemoryTest, R2
 * points at the display address, where every write raises the address space's display-changed
 * flag. That flag lets the tests tell a write-back from a plain read, and setMemory clears it
 * after seeding. Second bytes that a prefix does not accept must leave memory, flags and the
 * display flag alone, yet still count their states.
 */
#include <array>
#include <cstdint>

#include "CpuTest.h"
#include "RegisterCase.h"
#include "memory/RegisterAddresses.h"

namespace {

using namespace reg;
using namespace flag;


// The bit number comes from the immediate field or from the low three bits of a register. 0x0B
// gives bit 3, 0xF7 gives bit 7, 0x08 gives bit 0, and 0x05 gives bit 5, which is 0 in 0xDF, so
// BTST sets Z. Bit 7 of the second byte is ignored by BSET #imm but picks R1L in the register
// form. BST copies C into the bit, and BIST copies its inverse.
TEST_F(RegisterCaseTest, SetClearInvertAndTestOnRegisters) {
    const RegisterCase cases[] = {
        {"BSET #3,R0L", 0x7038, R0L, 0x00, 0x00, 0x08, 0x00, 2},
        {"BSET ignores bit 7 of the second byte", 0x70B8, R0L, 0x00, 0xFF, 0x08, 0xFF, 2},
        {"BNOT #0,R0L", 0x7108, R0L, 0x01, 0x00, 0x00, 0x00, 2},
        {"BNOT #7,R3H", 0x7173, R3H, 0x00, 0x00, 0x80, 0x00, 2},
        {"BCLR #7,R0L", 0x7278, R0L, 0xFF, 0x5A, 0x7F, 0x5A, 2},
        {"BTST #2 of a 0 sets Z", 0x7328, R0L, 0xFB, C, 0xFB, C | Z, 2},
        {"BTST #2 of a 1 clears Z", 0x7328, R0L, 0x04, Z, 0x04, 0x00, 2},
        {"BSET R1H,R0L: low three bits of 0x0B", 0x6018, R0L, 0x00, 0x00, 0x08, 0x00, 2, R1H, 0x0B},
        {"BNOT R1H,R0L", 0x6118, R0L, 0xFF, 0x00, 0x7F, 0x00, 2, R1H, 0xF7},
        {"BCLR R1H,R0L", 0x6218, R0L, 0xFF, 0x00, 0xFE, 0x00, 2, R1H, 0x08},
        {"BTST R1H,R0L", 0x6318, R0L, 0xDF, 0xFF & ~Z, 0xDF, 0xFF, 2, R1H, 0x05},
        {"BSET R1L,R0L: bit 7 belongs to the register field", 0x6098, R0L, 0x00, 0x00, 0x02, 0x00, 2, R1L, 0x01},
        {"BST #2 of C 1", 0x6728, R0L, 0x00, C, 0x04, C, 2},
        {"BST #2 of C 0", 0x6728, R0L, 0xFF, Z, 0xFB, Z, 2},
        {"BIST #2 of C 1", 0x67A8, R0L, 0xFF, C, 0xFB, C, 2},
        {"BIST #2 of C 0", 0x67A8, R0L, 0x00, 0x00, 0x04, 0x00, 2},
    };
    for (const RegisterCase& c : cases) run(c);
}

// The carry operations: the new C from the old C and the operand bit b.
struct CarryOperation {
    const char* name;
    // The high byte of the instruction word. The matching inverted and plain forms share it.
    std::uint8_t opcode;
    // When set, bit 7 of the second byte is set, which selects the inverted form.
    bool inverted;
    // The reference rule giving the expected C.
    bool (*carry)(bool c, bool b);
};

const CarryOperation carryOperations[] = {
    {"BOR", 0x74, false, [](bool c, bool b) { return c || b; }},
    {"BIOR", 0x74, true, [](bool c, bool b) { return c || !b; }},
    {"BXOR", 0x75, false, [](bool c, bool b) { return c != b; }},
    {"BIXOR", 0x75, true, [](bool c, bool b) { return c == b; }},
    {"BAND", 0x76, false, [](bool c, bool b) { return c && b; }},
    {"BIAND", 0x76, true, [](bool c, bool b) { return c && !b; }},
    {"BLD", 0x77, false, [](bool, bool b) { return b; }},
    {"BILD", 0x77, true, [](bool, bool b) { return !b; }},
};

// Covers 8 operations × 8 bits × 2 operand bits × 2 incoming carries, which is 256 runs. The
// source register must be unchanged, and each instruction takes two bytes and two states.
TEST_F(CpuTest, CarryOperationsOnRegistersChangeOnlyC) {
    for (const CarryOperation& operation : carryOperations) {
        for (unsigned bit = 0; bit < 8; ++bit) {
            for (const bool b : {false, true}) {
                for (const bool c : {false, true}) {
                    // The target bit is b and every other bit is its opposite, so reading the
                    // wrong bit gives a wrong C. For example, bit 3 with b false gives 0xF7.
                    const auto operand = static_cast<std::uint8_t>(b ? 1u << bit : 0xFFu & ~(1u << bit));
                    const std::uint8_t others = 0xFE;  // every other CCR bit set
                    m.cpu.setByteRegister(R5L, operand);
                    m.cpu.setCcr(static_cast<std::uint8_t>(others | (c ? C : 0)));
                    // The second byte holds the inversion in bit 7, the bit number in bits 4 to 6,
                    // and the register field R5L below them.
                    const auto control = static_cast<std::uint16_t>((operation.inverted ? 0x80 : 0) | bit << 4 | R5L);
                    execute({static_cast<std::uint16_t>(operation.opcode << 8 | control)});
                    const bool expected = operation.carry(c, b);
                    ASSERT_EQ(m.cpu.ccr(), others | (expected ? C : 0))
                        << operation.name << " bit " << bit << " b " << b << " c " << c;
                    ASSERT_EQ(m.cpu.byteRegister(R5L), operand);
                    expectAdvanced(2, 2);
                }
            }
        }
    }
}

// The memory forms: the operand at @R2 = 0xF740 (display memory, where every
// write is seen) or at @0x40:8 = 0xFF40.
class BitMemoryTest : public CpuTest {
protected:
    static constexpr std::uint16_t display = 0xF740;
    static constexpr std::uint16_t page = 0xFF40;

    // Makes the @R2 forms address the display byte.
    void SetUp() override { m.cpu.setWordRegister(2, display); }

    std::uint8_t memory(std::uint16_t address) { return m.addressSpace.readByte(address); }
    // Seeding writes through the address space and so raises the display flag. Clearing it here
    // means a flag seen after execution came from the instruction.
    void setMemory(std::uint16_t address, std::uint8_t value) {
        m.addressSpace.writeByte(address, value);
        m.addressSpace.clearDisplayChanged();
    }
};

// The second-byte codes accepted after a read-only prefix: the two BTST forms and the four
// carry-operation codes.
bool isTestOrLoad(unsigned code) { return code == 0x63 || code == 0x73 || (code >= 0x74 && code <= 0x77); }
// The second-byte codes accepted after a write prefix: BSET, BNOT and BCLR in both forms, plus BST
// and BIST.
bool isWrite(unsigned code) { return (code >= 0x60 && code <= 0x62) || code == 0x67 || (code >= 0x70 && code <= 0x72); }

// Under each of the four prefixes, every other code (250 under a read prefix, 249 under a write
// prefix) must leave the 0x5A byte, the CCR 0x55 and the display flag unchanged. It must still
// advance PC by four and take 6 or 8 states.
TEST_F(BitMemoryTest, OperationCodesAPrefixDoesNotAcceptOnlyCountTheirStates) {
    const struct {
        std::uint16_t first;
        std::uint16_t address;
        bool writes;
        std::uint32_t states;
    } prefixes[] = {
        {0x7C20, display, false, 6},  // @R2
        {0x7D20, display, true, 8},
        {0x7E40, page, false, 6},  // @0x40:8
        {0x7F40, page, true, 8},
    };
    for (const auto& prefix : prefixes) {
        for (unsigned code = 0; code < 256; ++code) {
            if (prefix.writes ? isWrite(code) : isTestOrLoad(code)) continue;
            setMemory(prefix.address, 0x5A);
            m.cpu.setCcr(0x55);
            m.cpu.setByteRegister(R3H, 0x03);
            execute({prefix.first, static_cast<std::uint16_t>(code << 8 | 0x30)});
            ASSERT_EQ(memory(prefix.address), 0x5A) << std::hex << prefix.first << " " << code;
            ASSERT_FALSE(m.addressSpace.displayChangedFlag()) << std::hex << prefix.first << " " << code;
            ASSERT_EQ(m.cpu.ccr(), 0x55) << std::hex << prefix.first << " " << code;
            expectAdvanced(4, prefix.states);
        }
    }
}

struct MemoryCase {
    const char* what;
    std::uint16_t first, second;
    std::uint8_t before, ccrBefore, after, ccrAfter;
    std::uint32_t states;
};

// Read-prefix rows take 6 states and must leave memory unchanged. Write-prefix rows take 8 states.
TEST_F(BitMemoryTest, AcceptedOperationsOnMemory) {
    const MemoryCase cases[] = {
        {"BSET #3,@R2", 0x7D20, 0x7030, 0x00, 0x00, 0x08, 0x00, 8},
        {"BNOT #3,@R2", 0x7D20, 0x7130, 0x08, 0x00, 0x00, 0x00, 8},
        {"BCLR #7,@R2", 0x7D20, 0x7270, 0xFF, 0x00, 0x7F, 0x00, 8},
        {"BSET R1H,@R2", 0x7D20, 0x6010, 0x00, 0x00, 0x40, 0x00, 8},
        {"BNOT R1H,@R2", 0x7D20, 0x6110, 0x40, 0x00, 0x00, 0x00, 8},
        {"BCLR R1H,@R2", 0x7D20, 0x6210, 0xFF, 0x00, 0xBF, 0x00, 8},
        {"BST #1,@R2", 0x7D20, 0x6710, 0x00, C, 0x02, C, 8},
        {"BIST #1,@R2", 0x7D20, 0x6790, 0x00, 0x00, 0x02, 0x00, 8},
        {"BTST #1,@R2", 0x7C20, 0x7310, 0x00, 0x00, 0x00, Z, 6},
        {"BTST R1H,@R2", 0x7C20, 0x6310, 0x40, Z, 0x40, 0x00, 6},
        {"BOR #0,@R2", 0x7C20, 0x7400, 0x01, 0x00, 0x01, C, 6},
        {"BIOR #0,@R2", 0x7C20, 0x7480, 0x01, 0x00, 0x01, 0x00, 6},
        {"BXOR #0,@R2", 0x7C20, 0x7500, 0x01, C, 0x01, 0x00, 6},
        {"BIXOR #0,@R2", 0x7C20, 0x7580, 0x00, C, 0x00, 0x00, 6},
        {"BAND #0,@R2", 0x7C20, 0x7600, 0x01, C, 0x01, C, 6},
        {"BIAND #0,@R2", 0x7C20, 0x7680, 0x01, C, 0x01, 0x00, 6},
        {"BLD #5,@R2", 0x7C20, 0x7750, 0x20, 0x00, 0x20, C, 6},
        {"BILD #5,@R2", 0x7C20, 0x77D0, 0x20, C, 0x20, 0x00, 6},
    };
    m.cpu.setByteRegister(R1H, 0x0E);  // bit 6 for the register-number forms
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.what);
        setMemory(display, c.before);
        m.cpu.setCcr(c.ccrBefore);
        execute({c.first, c.second});
        EXPECT_EQ(memory(display), c.after);
        EXPECT_EQ(m.cpu.ccr(), c.ccrAfter);
        EXPECT_EQ(m.addressSpace.displayChangedFlag(), c.states == 8);  // the write kinds write
        expectAdvanced(4, c.states);
    }
}

TEST_F(BitMemoryTest, AbsoluteEightBitFormsUseTheTopPage) {
    // The 8-bit absolute 0x40 reaches 0xFF40, the last page of the address space.
    setMemory(page, 0x00);
    execute({0x7F40, 0x7060});  // BSET #6,@0x40:8
    EXPECT_EQ(memory(page), 0x40);
    expectAdvanced(4, 8);

    // C is cleared first so that the C after BLD comes from bit 6, which the BSET just set.
    m.cpu.setCcr(0);
    execute({0x7E40, 0x7760});  // BLD #6,@0x40:8
    EXPECT_EQ(m.cpu.ccr(), C);
    expectAdvanced(4, 6);
}

// In each case the bit already holds its target value, yet the display flag must be raised,
// showing that the byte is written back anyway.
TEST_F(BitMemoryTest, WritesTheByteBackEvenWhenTheBitAlreadyHasItsValue) {
    // BCLR #0 of a 0, BSET #0 of a 1, BST #0 of C 0
    for (const std::uint16_t second : std::array<std::uint16_t, 3>{0x7200, 0x7000, 0x6700}) {
        setMemory(display, second == 0x7000 ? 0x01 : 0x00);
        m.cpu.setCcr(0);
        execute({0x7D20, second});
        EXPECT_TRUE(m.addressSpace.displayChangedFlag()) << std::hex << second;
    }
}

// On an on-chip register the value written back is the value the register
// file returned for the read, with the one bit changed; the backing memory
// under the register area is not touched.
TEST_F(BitMemoryTest, ReadModifyWriteOfAnOnChipRegister) {
    constexpr std::uint16_t registerAddress = RegisterAddress::R92;
    // place stores into the backing memory, which rawWord reads back. memory() reads through the
    // address space, which here returns the register's value.
    place(registerAddress, {0x1234});
    const std::uint8_t before = memory(registerAddress);
    execute({0x7F92, 0x7000});  // BSET #0,@0x92:8
    EXPECT_EQ(memory(registerAddress), before | 0x01);
    EXPECT_EQ(rawWord(registerAddress), 0x1234);
}

}  // namespace
