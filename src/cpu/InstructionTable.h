#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Every instruction of the CPU, described once: the opcode bytes that select
// it, the form of its operands, the states it counts, its mnemonic and its
// handler. The slice loop dispatches through it, the disassembler formats
// by it, and the tests hold it against the instruction set.
namespace cpu {

// The operands of an instruction: where they come from, how long the
// instruction is, and whether it sets PC itself.
enum class Form : std::uint8_t {
    // 2 bytes; PC moves past the instruction.
    none,           // no operands
    reg,            // Rd: the second byte's low nibble
    reg_reg,        // Rs, Rd: the second byte's nibbles
    regB_regW,      // Rs, Rd: a byte source, a word destination
    ccr_reg,        // CCR, Rd
    reg_ccr,        // Rs, CCR
    imm_ccr,        // #imm (the second byte), CCR
    imm_reg,        // #imm (the second byte), Rd (the opcode byte's low nibble)
    oneOrTwo_reg,   // #1 (bit 7 clear) or #2 (bit 7 set), Rd
    abs8_reg,       // @aa:8 (the second byte), Rd (the opcode byte's low nibble)
    reg_abs8,       // Rs (the opcode byte's low nibble), @aa:8
    bitNumber_reg,  // #n (bits 6-4 of the second byte), Rd
    ind,            // @Rs,Rd or Rs,@Rd, by bit 7 (Rs or Rd: bits 6-4)
    postIncPreDec,  // @Rs+,Rd or Rs,@-Rd, by bit 7
    // 4 bytes; PC moves past the instruction.
    abs16,          // @aa:16,Rd or Rs,@aa:16, by bit 7; the address is the second word
    disp16,         // @(d:16,Rs),Rd or Rs,@(d:16,Rd), by bit 7
    imm16_reg,      // #imm:16 (the second word), Rd
    bitTest_ind,    // a bit operation (the second word) on @Rd: test and load
    bitWrite_ind,   // the same: set, clear, invert and store
    bitTest_abs8,   // a bit operation on @aa:8: test and load
    bitWrite_abs8,  // the same: set, clear, invert and store
    eepmov,         // no operands; the second word is not examined
    // PC is set by the instruction.
    target_disp8,   // 2 bytes: the following instruction + d:8 (the second byte)
    target_ind,     // 2 bytes: @Rn (bits 6-4)
    target_absInd8, // 2 bytes: the word at @aa:8 (the second byte), in 0x0000-0x00FF
    target_abs16,   // 4 bytes: @aa:16 (the second word)
    target_stack,   // 2 bytes: taken from the stack
};

constexpr bool setsPc(Form form) { return form >= Form::target_disp8; }

constexpr unsigned lengthOf(Form form) {
    return (form >= Form::abs16 && form <= Form::eepmov) || form == Form::target_abs16 ? 4 : 2;
}

// One row per instruction, in the order of its opcode bytes:
//   X(handler, opcodes, form, states, mnemonic)
// handler   names the instruction and its handler in the slice loop;
// opcodes   the opcode bytes: "0x6E", "0x2r" for the sixteen whose low
//           nibble is a register, or several separated by spaces;
// form      its Form;
// states    the states it counts, whatever its operands;
// mnemonic  as the disassembler writes it; "a/b": bit 7 of the second byte
//           (of the fourth in the memory bit forms) picks b. The memory bit
//           forms take theirs from the row of their operation code.
//
// A handler's name is the mnemonic, with B or W where the instruction has
// a size, then its operands, source first, each named by its addressing
// mode:
//   reg     a register (byte or word by the size)   imm     an immediate
//   ccr     the condition-code register             disp8   a branch displacement
//   ind     @Rn          postInc @Rn+         preDec  @-Rn
//   disp16  @(d:16,Rn)   abs8    @aa:8        abs16   @aa:16    absInd8 @@aa:8
// Where bit 7 of the second byte picks one of two instructions the name
// joins both (shllOrShal_reg). A memory move whose bit 7 picks load or store
// names only its memory operand (movB_ind: MOV.B @Rs,Rd or MOV.B Rs,@Rd).
// undefined stands for the opcode bytes the instruction set leaves
// undefined; they run as NOP.
// clang-format off
#define CPU_INSTRUCTIONS(X) \
    X(nop,                 "0x00", none,           2,  "nop")           \
    X(sleep,               "0x01", none,           2,  "sleep")         \
    X(stc_ccr_reg,         "0x02", ccr_reg,        2,  "stc.c")         \
    X(ldc_reg_ccr,         "0x03", reg_ccr,        2,  "ldc.c")         \
    X(orc_imm_ccr,         "0x04", imm_ccr,        2,  "or.b")          \
    X(xorc_imm_ccr,        "0x05", imm_ccr,        2,  "xor.b")         \
    X(andc_imm_ccr,        "0x06", imm_ccr,        2,  "and.b")         \
    X(ldc_imm_ccr,         "0x07", imm_ccr,        2,  "ldc.b")         \
    X(addB_reg_reg,        "0x08", reg_reg,        2,  "add.b")         \
    X(addW_reg_reg,        "0x09", reg_reg,        2,  "add.w")         \
    X(incB_reg,            "0x0A", reg,            2,  "inc.b")         \
    X(adds_imm_reg,        "0x0B", oneOrTwo_reg,   2,  "adds.w")        \
    X(movB_reg_reg,        "0x0C", reg_reg,        2,  "mov.b")         \
    X(movW_reg_reg,        "0x0D", reg_reg,        2,  "mov.w")         \
    X(addxB_reg_reg,       "0x0E", reg_reg,        2,  "addx.b")        \
    X(daa_reg,             "0x0F", reg,            2,  "daa.b")         \
    X(shllOrShal_reg,      "0x10", reg,            2,  "shll.b/shal.b") \
    X(shlrOrShar_reg,      "0x11", reg,            2,  "shlr.b/shar.b") \
    X(rotxlOrRotl_reg,     "0x12", reg,            2,  "rotxl.b/rotl.b") \
    X(rotxrOrRotr_reg,     "0x13", reg,            2,  "rotxr.b/rotr.b") \
    X(orB_reg_reg,         "0x14", reg_reg,        2,  "or.b")          \
    X(xorB_reg_reg,        "0x15", reg_reg,        2,  "xor.b")         \
    X(andB_reg_reg,        "0x16", reg_reg,        2,  "and.b")         \
    X(notOrNeg_reg,        "0x17", reg,            2,  "not.b/neg.b")   \
    X(subB_reg_reg,        "0x18", reg_reg,        2,  "sub.b")         \
    X(subW_reg_reg,        "0x19", reg_reg,        2,  "sub.w")         \
    X(decB_reg,            "0x1A", reg,            2,  "dec.b")         \
    X(subs_imm_reg,        "0x1B", oneOrTwo_reg,   2,  "subs.w")        \
    X(cmpB_reg_reg,        "0x1C", reg_reg,        2,  "cmp.b")         \
    X(cmpW_reg_reg,        "0x1D", reg_reg,        2,  "cmp.w")         \
    X(subxB_reg_reg,       "0x1E", reg_reg,        2,  "subx.b")        \
    X(das_reg,             "0x1F", reg,            2,  "das.b")         \
    X(movB_abs8_reg,       "0x2r", abs8_reg,       4,  "mov.b")         \
    X(movB_reg_abs8,       "0x3r", reg_abs8,       6,  "mov.b")         \
    X(bra,                 "0x40", target_disp8,   4,  "bra")           \
    X(brn,                 "0x41", target_disp8,   4,  "brn")           \
    X(bhi,                 "0x42", target_disp8,   4,  "bhi")           \
    X(bls,                 "0x43", target_disp8,   4,  "bls")           \
    X(bcc,                 "0x44", target_disp8,   4,  "bcc")           \
    X(bcs,                 "0x45", target_disp8,   4,  "bcs")           \
    X(bne,                 "0x46", target_disp8,   4,  "bne")           \
    X(beq,                 "0x47", target_disp8,   4,  "beq")           \
    X(bvc,                 "0x48", target_disp8,   4,  "bvc")           \
    X(bvs,                 "0x49", target_disp8,   4,  "bvs")           \
    X(bpl,                 "0x4A", target_disp8,   4,  "bpl")           \
    X(bmi,                 "0x4B", target_disp8,   4,  "bmi")           \
    X(bge,                 "0x4C", target_disp8,   4,  "bge")           \
    X(blt,                 "0x4D", target_disp8,   4,  "blt")           \
    X(bgt,                 "0x4E", target_disp8,   4,  "bgt")           \
    X(ble,                 "0x4F", target_disp8,   4,  "ble")           \
    X(mulxu_reg_reg,       "0x50", regB_regW,      14, "mulxu")         \
    X(divxu_reg_reg,       "0x51", regB_regW,      14, "divxu")         \
    X(rts,                 "0x54", target_stack,   8,  "rts")           \
    X(bsr_disp8,           "0x55", target_disp8,   6,  "bsr")           \
    X(rte,                 "0x56", target_stack,   10, "rte")           \
    X(jmp_ind,             "0x59", target_ind,     4,  "jmp")           \
    X(jmp_abs16,           "0x5A", target_abs16,   6,  "jmp")           \
    X(jmp_absInd8,         "0x5B", target_absInd8, 8,  "jmp")           \
    X(jsr_ind,             "0x5D", target_ind,     6,  "jsr")           \
    X(jsr_abs16,           "0x5E", target_abs16,   8,  "jsr")           \
    X(jsr_absInd8,         "0x5F", target_absInd8, 8,  "jsr")           \
    X(bset_reg_reg,        "0x60", reg_reg,        2,  "bset.b")        \
    X(bnot_reg_reg,        "0x61", reg_reg,        2,  "bnot.b")        \
    X(bclr_reg_reg,        "0x62", reg_reg,        2,  "bclr.b")        \
    X(btst_reg_reg,        "0x63", reg_reg,        2,  "btst.b")        \
    X(bstOrBist_imm_reg,   "0x67", bitNumber_reg,  2,  "bst.b/bist.b")  \
    X(movB_ind,            "0x68", ind,            4,  "mov.b")         \
    X(movW_ind,            "0x69", ind,            4,  "mov.w")         \
    X(movB_abs16,          "0x6A", abs16,          6,  "mov.b")         \
    X(movW_abs16,          "0x6B", abs16,          6,  "mov.w")         \
    X(movB_postIncPreDec,  "0x6C", postIncPreDec,  6,  "mov.b")         \
    X(movW_postIncPreDec,  "0x6D", postIncPreDec,  6,  "mov.w")         \
    X(movB_disp16,         "0x6E", disp16,         6,  "mov.b")         \
    X(movW_disp16,         "0x6F", disp16,         6,  "mov.w")         \
    X(bset_imm_reg,        "0x70", bitNumber_reg,  2,  "bset.b")        \
    X(bnot_imm_reg,        "0x71", bitNumber_reg,  2,  "bnot.b")        \
    X(bclr_imm_reg,        "0x72", bitNumber_reg,  2,  "bclr.b")        \
    X(btst_imm_reg,        "0x73", bitNumber_reg,  2,  "btst.b")        \
    X(borOrBior_imm_reg,   "0x74", bitNumber_reg,  2,  "bor.b/bior.b")  \
    X(bxorOrBixor_imm_reg, "0x75", bitNumber_reg,  2,  "bxor.b/bixor.b") \
    X(bandOrBiand_imm_reg, "0x76", bitNumber_reg,  2,  "band.b/biand.b") \
    X(bldOrBild_imm_reg,   "0x77", bitNumber_reg,  2,  "bld.b/bild.b")  \
    X(movW_imm_reg,        "0x79", imm16_reg,      4,  "mov.w")         \
    X(eepmov,              "0x7B", eepmov,         0,  "eepmov.b")      \
    X(bitTest_ind,         "0x7C", bitTest_ind,    6,  "")              \
    X(bitWrite_ind,        "0x7D", bitWrite_ind,   8,  "")              \
    X(bitTest_abs8,        "0x7E", bitTest_abs8,   6,  "")              \
    X(bitWrite_abs8,       "0x7F", bitWrite_abs8,  8,  "")              \
    X(addB_imm_reg,        "0x8r", imm_reg,        2,  "add.b")         \
    X(addxB_imm_reg,       "0x9r", imm_reg,        2,  "addx.b")        \
    X(cmpB_imm_reg,        "0xAr", imm_reg,        2,  "cmp.b")         \
    X(subxB_imm_reg,       "0xBr", imm_reg,        2,  "subx.b")        \
    X(orB_imm_reg,         "0xCr", imm_reg,        2,  "or.b")          \
    X(xorB_imm_reg,        "0xDr", imm_reg,        2,  "xor.b")         \
    X(andB_imm_reg,        "0xEr", imm_reg,        2,  "and.b")         \
    X(movB_imm_reg,        "0xFr", imm_reg,        2,  "mov.b")         \
    X(undefined,           "0x52 0x53 0x57 0x58 0x5C 0x64 0x65 0x66 0x78 0x7A", none, 2, "invalid")
// clang-format on

enum class Instruction : std::uint8_t {
#define CPU_INSTRUCTION_NAME(handler, opcodes, form, states, mnemonic) handler,
    CPU_INSTRUCTIONS(CPU_INSTRUCTION_NAME)
#undef CPU_INSTRUCTION_NAME
};

struct InstructionInfo {
    Instruction instruction;
    std::string_view opcodes;
    Form form;
    std::uint8_t states;
    std::string_view mnemonic;
};

constexpr InstructionInfo instructions[] = {
#define CPU_INSTRUCTION_INFO(handler, opcodes, form, states, mnemonic) \
    {Instruction::handler, opcodes, Form::form, states, mnemonic},
    CPU_INSTRUCTIONS(CPU_INSTRUCTION_INFO)
#undef CPU_INSTRUCTION_INFO
};

constexpr const InstructionInfo& infoOf(Instruction instruction) {
    return instructions[static_cast<unsigned>(instruction)];
}

namespace detail {

constexpr unsigned hexDigit(char c) {
    return c >= 'A' ? static_cast<unsigned>(c - 'A' + 10) : static_cast<unsigned>(c - '0');
}

// Calls visit(opcode byte) for every byte the pattern names.
template <class Visit>
constexpr void forEachOpcode(std::string_view pattern, Visit visit) {
    for (std::size_t at = 0; at + 4 <= pattern.size(); at += 5) {  // "0xHL", then a space
        const unsigned high = hexDigit(pattern[at + 2]) << 4;
        if (pattern[at + 3] == 'r') {
            for (unsigned low = 0; low < 16; ++low) visit(high | low);
        } else {
            visit(high | hexDigit(pattern[at + 3]));
        }
    }
}

// Each of the 256 opcode bytes is named by exactly one row.
constexpr bool everyOpcodeNamedOnce() {
    std::array<unsigned, 256> rowsNaming{};
    for (const InstructionInfo& row : instructions)
        forEachOpcode(row.opcodes, [&](unsigned opcode) { ++rowsNaming[opcode]; });
    for (const unsigned count : rowsNaming)
        if (count != 1) return false;
    return true;
}
static_assert(everyOpcodeNamedOnce());

}  // namespace detail

// The instruction of every opcode byte.
constexpr std::array<Instruction, 256> instructionByOpcode = [] {
    std::array<Instruction, 256> byOpcode{};
    for (const InstructionInfo& row : instructions)
        detail::forEachOpcode(row.opcodes, [&](unsigned opcode) { byOpcode[opcode] = row.instruction; });
    return byOpcode;
}();

constexpr const InstructionInfo& infoOfOpcode(unsigned opcodeByte) { return infoOf(instructionByOpcode[opcodeByte]); }

// The first opcode byte of an instruction's row.
constexpr std::uint8_t opcodeOf(Instruction instruction) {
    unsigned first = 256;
    detail::forEachOpcode(infoOf(instruction).opcodes, [&](unsigned opcode) {
        if (first == 256) first = opcode;
    });
    return static_cast<std::uint8_t>(first);
}

}  // namespace cpu
