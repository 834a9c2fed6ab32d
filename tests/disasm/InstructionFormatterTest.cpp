/*
 * Checks the disassembler's text, length and state count for instruction words written at a fixed
 * origin. One parameterized test is fed four tables: two-byte forms, undefined opcodes, four-byte
 * forms, and the bit operations on memory. Each row gives the first word, the word after it, the
 * exact expected text, the byte length and the states. A further test walks the dispatch map range
 * by range. It requires each opcode byte to disassemble with its range's length and states.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Machine.h"
#include "disasm/Disassembler.h"
#include "support/DispatchMap.h"

namespace {

// Every case is placed here, so the second word sits at 0x4002, well away from the 16-bit wrap.
constexpr std::uint16_t origin = 0x4000;

// One expected result; text is the whole output line: the first word in hex, then the second word
// or blanks, then the mnemonic, with 11 characters before the mnemonic in both shapes, as in "0000
// nop" and "5A00 1234  jmp @1234h".
struct FormatCase {
    std::uint16_t word;
    std::uint16_t second;  // the word after it, read by 4-byte instructions
    const char* text;
    // Bytes the instruction occupies, 2 or 4 in these tables.
    unsigned length;
    // Execution states reported by the disassembler; the eepmov.b row expects 0.
    unsigned states;
};

// Lets gtest name a failing parameter by its expected text instead of dumping the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }

// Writes both words, so a four-byte form reads the row's second word and a two-byte form's result
// must not depend on it, then disassembles at origin.
DisassembledInstruction disassemble(Machine& machine, std::uint16_t word, std::uint16_t second) {
    machine.addressSpace.writeWord(origin, word);
    machine.addressSpace.writeWord(origin + 2, second);
    return disassembleInstruction(machine, origin);
}

// A fresh machine per test instance, so words written by one case never reach another;
// ownedMachine is declared first so that machine binds to an already made object.
class EveryFormat : public ::testing::TestWithParam<FormatCase> {
protected:
    MachineHandle ownedMachine = makeMachine();
    Machine& machine = *ownedMachine;
};

// Compares all three outputs exactly; the text must match character for character, padding
// included.
TEST_P(EveryFormat, TextLengthAndStates) {
    const FormatCase& c = GetParam();
    const DisassembledInstruction result = disassemble(machine, c.word, c.second);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.length, c.length);
    EXPECT_EQ(result.states, c.states);
}

// clang-format off
constexpr FormatCase twoByteCases[] = {
    {0x0000, 0, "0000       nop", 2, 2},
    {0x0180, 0, "0180       sleep", 2, 2},
    {0x020A, 0, "020A       stc.c ccr, r2l", 2, 2},
    {0x0305, 0, "0305       ldc.c r5h, ccr", 2, 2},
    {0x04A5, 0, "04A5       or.b #A5h, ccr", 2, 2},
    {0x0501, 0, "0501       xor.b #01h, ccr", 2, 2},
    {0x06FE, 0, "06FE       and.b #FEh, ccr", 2, 2},
    {0x0780, 0, "0780       ldc.b #80h, ccr", 2, 2},
    {0x0812, 0, "0812       add.b r1h, r2h", 2, 2},
    {0x09F9, 0, "09F9       add.w r7, r1", 2, 2},
    {0x0A0F, 0, "0A0F       inc.b r7l", 2, 2},
    {0x0B03, 0, "0B03       adds.w #1, r3", 2, 2},
    {0x0B8B, 0, "0B8B       adds.w #2, r3", 2, 2},
    {0x0C9A, 0, "0C9A       mov.b r1l, r2l", 2, 2},
    {0x0D34, 0, "0D34       mov.w r3, r4", 2, 2},
    {0x0E01, 0, "0E01       addx.b r0h, r1h", 2, 2},
    {0x0F08, 0, "0F08       daa.b r0l", 2, 2},
    {0x1009, 0, "1009       shll.b r1l", 2, 2},
    {0x1089, 0, "1089       shal.b r1l", 2, 2},
    {0x1101, 0, "1101       shlr.b r1h", 2, 2},
    {0x1181, 0, "1181       shar.b r1h", 2, 2},
    {0x1202, 0, "1202       rotxl.b r2h", 2, 2},
    {0x1282, 0, "1282       rotl.b r2h", 2, 2},
    {0x1303, 0, "1303       rotxr.b r3h", 2, 2},
    {0x1383, 0, "1383       rotr.b r3h", 2, 2},
    {0x1423, 0, "1423       or.b r2h, r3h", 2, 2},
    {0x1545, 0, "1545       xor.b r4h, r5h", 2, 2},
    {0x1667, 0, "1667       and.b r6h, r7h", 2, 2},
    {0x170C, 0, "170C       not.b r4l", 2, 2},
    {0x178C, 0, "178C       neg.b r4l", 2, 2},
    {0x18AB, 0, "18AB       sub.b r2l, r3l", 2, 2},
    {0x1912, 0, "1912       sub.w r1, r2", 2, 2},
    {0x1A0E, 0, "1A0E       dec.b r6l", 2, 2},
    {0x1B07, 0, "1B07       subs.w #1, r7", 2, 2},
    {0x1B87, 0, "1B87       subs.w #2, r7", 2, 2},
    {0x1C8F, 0, "1C8F       cmp.b r0l, r7l", 2, 2},
    {0x1D56, 0, "1D56       cmp.w r5, r6", 2, 2},
    {0x1E10, 0, "1E10       subx.b r1h, r0h", 2, 2},
    {0x1F0D, 0, "1F0D       das.b r5l", 2, 2},
    {0x2A40, 0, "2A40       mov.b @40h, r2l", 2, 4},
    {0x3F9C, 0, "3F9C       mov.b r7l, @9Ch", 2, 6},
    {0x4010, 0, "4010       bra #16", 2, 4},
    {0x41FF, 0, "41FF       brn #-1", 2, 4},
    {0x4280, 0, "4280       bhi #-128", 2, 4},
    {0x437F, 0, "437F       bls #127", 2, 4},
    {0x4402, 0, "4402       bcc #2", 2, 4},
    {0x4504, 0, "4504       bcs #4", 2, 4},
    {0x46FE, 0, "46FE       bne #-2", 2, 4},
    {0x4700, 0, "4700       beq #0", 2, 4},
    {0x4806, 0, "4806       bvc #6", 2, 4},
    {0x4908, 0, "4908       bvs #8", 2, 4},
    {0x4A0A, 0, "4A0A       bpl #10", 2, 4},
    {0x4B0C, 0, "4B0C       bmi #12", 2, 4},
    {0x4CF0, 0, "4CF0       bge #-16", 2, 4},
    {0x4DF0, 0, "4DF0       blt #-16", 2, 4},
    {0x4EF0, 0, "4EF0       bgt #-16", 2, 4},
    {0x4FF0, 0, "4FF0       ble #-16", 2, 4},
    {0x50A3, 0, "50A3       mulxu r2l, r3", 2, 14},
    {0x518C, 0, "518C       divxu r0l, r4", 2, 14},
    {0x5400, 0, "5400       rts", 2, 8},
    {0x55FA, 0, "55FA       bsr #-6", 2, 6},
    {0x5600, 0, "5600       rte", 2, 10},
    {0x5960, 0, "5960       jmp @r6", 2, 4},
    {0x5B20, 0, "5B20       jmp @@20h", 2, 8},
    {0x5D30, 0, "5D30       jsr @r3", 2, 6},
    {0x5F1E, 0, "5F1E       jsr @@1Eh", 2, 8},
    {0x6012, 0, "6012       bset.b r1h, r2h", 2, 2},
    {0x6134, 0, "6134       bnot.b r3h, r4h", 2, 2},
    {0x6256, 0, "6256       bclr.b r5h, r6h", 2, 2},
    {0x6378, 0, "6378       btst.b r7h, r0l", 2, 2},
    {0x6739, 0, "6739       bst.b #3, r1l", 2, 2},
    {0x67B9, 0, "67B9       bist.b #3, r1l", 2, 2},
    {0x6848, 0, "6848       mov.b @r4, r0l", 2, 4},
    {0x68C8, 0, "68C8       mov.b r0l, @r4", 2, 4},
    {0x6935, 0, "6935       mov.w @r3, r5", 2, 4},
    {0x69BD, 0, "69BD       mov.w r5, @r3", 2, 4},
    {0x6C7A, 0, "6C7A       mov.b @r7+, r2l", 2, 6},
    {0x6CFA, 0, "6CFA       mov.b r2l, @-r7", 2, 6},
    {0x6D72, 0, "6D72       mov.w @r7+, r2", 2, 6},
    {0x6DF6, 0, "6DF6       mov.w r6, @-r7", 2, 6},
    {0x7053, 0, "7053       bset.b #5, r3h", 2, 2},
    {0x7161, 0, "7161       bnot.b #6, r1h", 2, 2},
    {0x7270, 0, "7270       bclr.b #7, r0h", 2, 2},
    {0x730F, 0, "730F       btst.b #0, r7l", 2, 2},
    {0x7418, 0, "7418       bor.b #1, r0l", 2, 2},
    {0x7498, 0, "7498       bior.b #1, r0l", 2, 2},
    {0x7528, 0, "7528       bxor.b #2, r0l", 2, 2},
    {0x75A8, 0, "75A8       bixor.b #2, r0l", 2, 2},
    {0x7638, 0, "7638       band.b #3, r0l", 2, 2},
    {0x76B8, 0, "76B8       biand.b #3, r0l", 2, 2},
    {0x7748, 0, "7748       bld.b #4, r0l", 2, 2},
    {0x77C8, 0, "77C8       bild.b #4, r0l", 2, 2},
    {0x8A05, 0, "8A05       add.b #05h, r2l", 2, 2},
    {0x91FF, 0, "91FF       addx.b #FFh, r1h", 2, 2},
    {0xA210, 0, "A210       cmp.b #10h, r2h", 2, 2},
    {0xB320, 0, "B320       subx.b #20h, r3h", 2, 2},
    {0xC430, 0, "C430       or.b #30h, r4h", 2, 2},
    {0xD540, 0, "D540       xor.b #40h, r5h", 2, 2},
    {0xE6F0, 0, "E6F0       and.b #F0h, r6h", 2, 2},
    {0xFF7F, 0, "FF7F       mov.b #7Fh, r7l", 2, 2},
    {0x7B5C, 0x598F, "7B5C       eepmov.b", 4, 0},
};

// Undefined first words print invalid and count as 2 bytes and 2 states, even 0x7A44, whose zero
// second word must not be taken in.
constexpr FormatCase undefinedOpcodeCases[] = {
    {0x5212, 0, "5212       invalid", 2, 2},
    {0x53FF, 0, "53FF       invalid", 2, 2},
    {0x5700, 0, "5700       invalid", 2, 2},
    {0x5801, 0, "5801       invalid", 2, 2},
    {0x5C80, 0, "5C80       invalid", 2, 2},
    {0x6400, 0, "6400       invalid", 2, 2},
    {0x6511, 0, "6511       invalid", 2, 2},
    {0x6622, 0, "6622       invalid", 2, 2},
    {0x7833, 0, "7833       invalid", 2, 2},
    {0x7A44, 0x0000, "7A44       invalid", 2, 2},
};

// Four-byte forms print the second word after the first. Addresses and displacements appear as
// 16-bit hex with an h suffix, so displacement 0xFFFE prints as FFFEh, not -2. mov.w with an
// immediate takes 4 states, against 6 for the absolute and indexed moves.
constexpr FormatCase fourByteCases[] = {
    {0x5A00, 0x1234, "5A00 1234  jmp @1234h", 4, 6},
    {0x5E00, 0xABCD, "5E00 ABCD  jsr @ABCDh", 4, 8},
    {0x6A0A, 0xF740, "6A0A F740  mov.b @F740h, r2l", 4, 6},
    {0x6A8A, 0xF740, "6A8A F740  mov.b r2l, @F740h", 4, 6},
    {0x6B03, 0x0010, "6B03 0010  mov.w @0010h, r3", 4, 6},
    {0x6B8B, 0x0010, "6B8B 0010  mov.w r3, @0010h", 4, 6},
    {0x6E1C, 0xFFFE, "6E1C FFFE  mov.b @(FFFEh,r1), r4l", 4, 6},
    {0x6E9C, 0xFFFE, "6E9C FFFE  mov.b r4l, @(FFFEh,r1)", 4, 6},
    {0x6F62, 0x0004, "6F62 0004  mov.w @(0004h,r6), r2", 4, 6},
    {0x6FEA, 0x0004, "6FEA 0004  mov.w r2, @(0004h,r6)", 4, 6},
    {0x790D, 0xBEEF, "790D BEEF  mov.w #BEEFh, r5", 4, 4},
};

// The operation code is the high byte of the second word. ":3", ":x" and
// ":8" are part of the printed forms.
constexpr FormatCase bitMemoryCases[] = {
    {0x7C30, 0x6350, "7C30 6350  btst.b r5h, @r3", 4, 6},
    {0x7C30, 0x63D0, "7C30 63D0  btst.b r5l, @r3", 4, 6},
    {0x7C30, 0x7340, "7C30 7340  btst.b #4:3, @r3", 4, 6},
    {0x7C30, 0x73C0, "7C30 73C0  btst.b #4:3, @r3", 4, 6},
    {0x7C30, 0x7410, "7C30 7410  bor.b #1:3, @r3", 4, 6},
    {0x7C30, 0x7490, "7C30 7490  bior.b #1:3, @r3", 4, 6},
    {0x7C30, 0x7520, "7C30 7520  bxor.b #2:3, @r3", 4, 6},
    {0x7C30, 0x75A0, "7C30 75A0  bixor.b #2:3, @r3", 4, 6},
    {0x7C30, 0x7630, "7C30 7630  band.b #3:3, @r3", 4, 6},
    {0x7C30, 0x76B0, "7C30 76B0  biand.b #3:3, @r3", 4, 6},
    {0x7C30, 0x7770, "7C30 7770  bld.b #7:3, @r3", 4, 6},
    {0x7C30, 0x77F0, "7C30 77F0  bild.b #7:3, @r3", 4, 6},
    {0x7C30, 0x6000, "7C30 6000  invalid", 4, 6},
    {0x7D60, 0x6010, "7D60 6010  bset.b r1h, @r6", 4, 8},
    {0x7D60, 0x6120, "7D60 6120  bnot.b r2h, @r6", 4, 8},
    {0x7D60, 0x62F0, "7D60 62F0  bclr.b r7l, @r6", 4, 8},
    {0x7D60, 0x6730, "7D60 6730  bst.b #3:3, @r6", 4, 8},
    {0x7D60, 0x67B0, "7D60 67B0  bist.b #3:3, @r6", 4, 8},
    {0x7D60, 0x7000, "7D60 7000  bset.b #0:3, @r6", 4, 8},
    {0x7D60, 0x7150, "7D60 7150  bnot.b #5:3, @r6", 4, 8},
    {0x7D60, 0x7270, "7D60 7270  bclr.b #7:3, @r6", 4, 8},
    {0x7D60, 0x7300, "7D60 7300  invalid", 4, 8},
    {0x7EC4, 0x63A0, "7EC4 63A0  btst.b r10, @C4h:8", 4, 6},
    {0x7EC4, 0x7360, "7EC4 7360  btst.b #6:x, @C4h:8", 4, 6},
    {0x7EC4, 0x7400, "7EC4 7400  bor.b #0:x, @C4h:8", 4, 6},
    {0x7EC4, 0x7480, "7EC4 7480  bior.b #0:x, @C4h:8", 4, 6},
    {0x7EC4, 0x7510, "7EC4 7510  bxor.b #1:x, @C4h:8", 4, 6},
    {0x7EC4, 0x7590, "7EC4 7590  bixor.b #1:x, @C4h:8", 4, 6},
    {0x7EC4, 0x7620, "7EC4 7620  band.b #2:x, @C4h:8", 4, 6},
    {0x7EC4, 0x76A0, "7EC4 76A0  biand.b #2:x, @C4h:8", 4, 6},
    {0x7EC4, 0x7730, "7EC4 7730  bld.b #3:x, @C4h:8", 4, 6},
    {0x7EC4, 0x77B0, "7EC4 77B0  bild.b #3:x, @C4h:8", 4, 6},
    {0x7EC4, 0x6700, "7EC4 6700  invalid", 4, 6},
    {0x7FD8, 0x6080, "7FD8 6080  bset.b r0l, @D8h", 4, 8},
    {0x7FD8, 0x6190, "7FD8 6190  bnot.b r1l, @D8h", 4, 8},
    {0x7FD8, 0x62A0, "7FD8 62A0  bclr.b r2l, @D8h", 4, 8},
    {0x7FD8, 0x6710, "7FD8 6710  bst.b #1, @D8h", 4, 8},
    {0x7FD8, 0x6790, "7FD8 6790  bist.b #1, @D8h", 4, 8},
    {0x7FD8, 0x7020, "7FD8 7020  bset.b #2, @D8h", 4, 8},
    {0x7FD8, 0x7130, "7FD8 7130  bnot.b #3, @D8h", 4, 8},
    {0x7FD8, 0x7240, "7FD8 7240  bclr.b #4, @D8h", 4, 8},
    {0x7FD8, 0x6300, "7FD8 6300  invalid", 4, 8},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(TwoByte, EveryFormat, ::testing::ValuesIn(twoByteCases));
// Each instantiation prefixes the generated test names, so a failure shows which table the row
// came from alongside its PrintTo text.
INSTANTIATE_TEST_SUITE_P(Undefined, EveryFormat, ::testing::ValuesIn(undefinedOpcodeCases));
INSTANTIATE_TEST_SUITE_P(FourByte, EveryFormat, ::testing::ValuesIn(fourByteCases));
// Bit-memory rows whose operation code the group does not accept print invalid but keep 4 bytes
// and the group's states: 6 for 7C and 7E, 8 for 7D and 7F.
INSTANTIATE_TEST_SUITE_P(BitMemory, EveryFormat, ::testing::ValuesIn(bitMemoryCases));

// For every opcode byte each range covers, tries the low bytes 0x00 and 0xFF as the extremes of
// the operand field, with 0x73F0 as the second word for four-byte forms. The range's length and
// states must hold whatever those bytes hold.
TEST(DispatchMap, EveryOpcodeByteHasItsLengthAndStates) {
    const MachineHandle machine = makeMachine();
    for (const OpcodeRange& range : dispatchMap) {
        // The bound is inclusive; opcode is unsigned, so a range ending at 0xFF still ends when
        // opcode reaches 0x100.
        for (unsigned opcode = range.first; opcode <= range.last; ++opcode) {
            for (const unsigned secondByte : {0x00u, 0xFFu}) {
                // The opcode byte goes in the high half: opcode 0x6A with low byte 0xFF gives word
                // 0x6AFF.
                const auto word = static_cast<std::uint16_t>(opcode << 8 | secondByte);
                const DisassembledInstruction result = disassemble(*machine, word, 0x73F0);
                // Tags any failure with the text produced, which names the mnemonic.
                SCOPED_TRACE(result.text);
                EXPECT_EQ(result.length, range.length);
                EXPECT_EQ(result.states, range.states);
                // Both prefix shapes are 11 characters, for example "0000       " or "5A00 1234
                // ", so a longer text means a mnemonic followed.
                EXPECT_GT(result.text.size(), 11u);  // prefix and a mnemonic
            }
        }
    }
}

}  // namespace
