#pragma once
#include <array>
#include <cstdint>

namespace cpu {

// Every instruction handler, by name. The names are the handlers' and the
// disassembler's formatters': the mnemonic, with B or W where the
// instruction has a size, then its operands, source first, each named by
// its addressing mode:
//   reg     a register (byte or word by the size)   imm     an immediate
//   ccr     the condition-code register             disp8   a branch displacement
//   ind     @Rn          postInc @Rn+         preDec  @-Rn
//   disp16  @(d:16,Rn)   abs8    @aa:8        abs16   @aa:16    absInd8 @@aa:8
// Where bit 7 of the second byte picks one of two instructions the name
// joins both (shllOrShal_reg). A memory move whose bit 7 picks load or store
// names only its memory operand (movB_ind: MOV.B @Rs,Rd or MOV.B Rs,@Rd).
// undefined stands for the opcode bytes the instruction set leaves
// undefined; they run as NOP.
enum class Instruction : std::uint8_t {
    nop, sleep, stc_ccr_reg, ldc_reg_ccr, orc_imm_ccr, xorc_imm_ccr, andc_imm_ccr, ldc_imm_ccr, addB_reg_reg,
    addW_reg_reg, incB_reg, adds_imm_reg, movB_reg_reg, movW_reg_reg, addxB_reg_reg, daa_reg, shllOrShal_reg,
    shlrOrShar_reg, rotxlOrRotl_reg, rotxrOrRotr_reg, orB_reg_reg, xorB_reg_reg, andB_reg_reg, notOrNeg_reg,
    subB_reg_reg, subW_reg_reg, decB_reg, subs_imm_reg, cmpB_reg_reg, cmpW_reg_reg, subxB_reg_reg, das_reg,
    movB_abs8_reg, movB_reg_abs8, bra, brn, bhi, bls, bcc, bcs, bne, beq, bvc, bvs, bpl, bmi, bge, blt, bgt,
    ble, mulxu_reg_reg, divxu_reg_reg, undefined, rts, bsr_disp8, rte, jmp_ind, jmp_abs16, jmp_absInd8,
    jsr_ind, jsr_abs16, jsr_absInd8, bset_reg_reg, bnot_reg_reg, bclr_reg_reg, btst_reg_reg,
    bstOrBist_imm_reg, movB_ind, movW_ind, movB_abs16, movW_abs16, movB_postIncPreDec, movW_postIncPreDec,
    movB_disp16, movW_disp16, bset_imm_reg, bnot_imm_reg, bclr_imm_reg, btst_imm_reg, borOrBior_imm_reg,
    bxorOrBixor_imm_reg, bandOrBiand_imm_reg, bldOrBild_imm_reg, movW_imm_reg, eepmov, bitTest_ind,
    bitWrite_ind, bitTest_abs8, bitWrite_abs8, addB_imm_reg, addxB_imm_reg, cmpB_imm_reg, subxB_imm_reg,
    orB_imm_reg, xorB_imm_reg, andB_imm_reg, movB_imm_reg,
};
constexpr unsigned instructionCount = static_cast<unsigned>(Instruction::movB_imm_reg) + 1;

// The instruction of every opcode byte, eight a row: opcode 0x6E is in row
// 0x68, column +6. The disassembler's grid of formatters is laid out alike.
// clang-format off
constexpr std::array<Instruction, 256> opcodeTable = [] {
    using enum Instruction;
    return std::array<Instruction, 256>{
//         +0                   +1                   +2                   +3                   +4                   +5                   +6                   +7
/* 0x00 */ nop,                 sleep,               stc_ccr_reg,         ldc_reg_ccr,         orc_imm_ccr,         xorc_imm_ccr,        andc_imm_ccr,        ldc_imm_ccr,
/* 0x08 */ addB_reg_reg,        addW_reg_reg,        incB_reg,            adds_imm_reg,        movB_reg_reg,        movW_reg_reg,        addxB_reg_reg,       daa_reg,
/* 0x10 */ shllOrShal_reg,      shlrOrShar_reg,      rotxlOrRotl_reg,     rotxrOrRotr_reg,     orB_reg_reg,         xorB_reg_reg,        andB_reg_reg,        notOrNeg_reg,
/* 0x18 */ subB_reg_reg,        subW_reg_reg,        decB_reg,            subs_imm_reg,        cmpB_reg_reg,        cmpW_reg_reg,        subxB_reg_reg,       das_reg,
/* 0x20 */ movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,
/* 0x28 */ movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,
/* 0x30 */ movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,
/* 0x38 */ movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,
/* 0x40 */ bra,                 brn,                 bhi,                 bls,                 bcc,                 bcs,                 bne,                 beq,
/* 0x48 */ bvc,                 bvs,                 bpl,                 bmi,                 bge,                 blt,                 bgt,                 ble,
/* 0x50 */ mulxu_reg_reg,       divxu_reg_reg,       undefined,           undefined,           rts,                 bsr_disp8,           rte,                 undefined,
/* 0x58 */ undefined,           jmp_ind,             jmp_abs16,           jmp_absInd8,         undefined,           jsr_ind,             jsr_abs16,           jsr_absInd8,
/* 0x60 */ bset_reg_reg,        bnot_reg_reg,        bclr_reg_reg,        btst_reg_reg,        undefined,           undefined,           undefined,           bstOrBist_imm_reg,
/* 0x68 */ movB_ind,            movW_ind,            movB_abs16,          movW_abs16,          movB_postIncPreDec,  movW_postIncPreDec,  movB_disp16,         movW_disp16,
/* 0x70 */ bset_imm_reg,        bnot_imm_reg,        bclr_imm_reg,        btst_imm_reg,        borOrBior_imm_reg,   bxorOrBixor_imm_reg, bandOrBiand_imm_reg, bldOrBild_imm_reg,
/* 0x78 */ undefined,           movW_imm_reg,        undefined,           eepmov,              bitTest_ind,         bitWrite_ind,        bitTest_abs8,        bitWrite_abs8,
/* 0x80 */ addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,
/* 0x88 */ addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,
/* 0x90 */ addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,
/* 0x98 */ addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,
/* 0xA0 */ cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,
/* 0xA8 */ cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,
/* 0xB0 */ subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,
/* 0xB8 */ subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,
/* 0xC0 */ orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,
/* 0xC8 */ orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,
/* 0xD0 */ xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,
/* 0xD8 */ xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,
/* 0xE0 */ andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,
/* 0xE8 */ andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,
/* 0xF0 */ movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,
/* 0xF8 */ movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,
    };
}();
// clang-format on

}  // namespace cpu
