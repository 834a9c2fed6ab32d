// The handler for every opcode byte, sixteen a row. The undefined opcode
// bytes (0x52, 0x53, 0x57, 0x58, 0x5C, 0x64-0x66, 0x78, 0x7A) run as NOP.
#include "cpu/InstructionHandlers.h"

namespace cpu {

// clang-format off
const std::array<InstructionHandler, 256> opcodeHandlers = {
/* 0x0_ */ nop, sleep, stc_ccr_reg, ldc_reg_ccr, orc_imm_ccr, xorc_imm_ccr, andc_imm_ccr, ldc_imm_ccr, addB_reg_reg, addW_reg_reg, incB_reg, adds_imm_reg, movB_reg_reg, movW_reg_reg, addxB_reg_reg, daa_reg,
/* 0x1_ */ shllOrShal_reg, shlrOrShar_reg, rotxlOrRotl_reg, rotxrOrRotr_reg, orB_reg_reg, xorB_reg_reg, andB_reg_reg, notOrNeg_reg, subB_reg_reg, subW_reg_reg, decB_reg, subs_imm_reg, cmpB_reg_reg, cmpW_reg_reg, subxB_reg_reg, das_reg,
/* 0x2_ */ movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg,
/* 0x3_ */ movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8,
/* 0x4_ */ bra, brn, bhi, bls, bcc, bcs, bne, beq, bvc, bvs, bpl, bmi, bge, blt, bgt, ble,
/* 0x5_ */ mulxu_reg_reg, divxu_reg_reg, nop, nop, rts, bsr_disp8, rte, nop, nop, jmp_ind, jmp_abs16, jmp_absInd8, nop, jsr_ind, jsr_abs16, jsr_absInd8,
/* 0x6_ */ bset_reg_reg, bnot_reg_reg, bclr_reg_reg, btst_reg_reg, nop, nop, nop, bstOrBist_imm_reg, movB_ind, movW_ind, movB_abs16, movW_abs16, movB_postIncPreDec, movW_postIncPreDec, movB_disp16, movW_disp16,
/* 0x7_ */ bset_imm_reg, bnot_imm_reg, bclr_imm_reg, btst_imm_reg, borOrBior_imm_reg, bxorOrBixor_imm_reg, bandOrBiand_imm_reg, bldOrBild_imm_reg, nop, movW_imm_reg, nop, eepmov, bitTest_ind, bitWrite_ind, bitTest_abs8, bitWrite_abs8,
/* 0x8_ */ addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg, addB_imm_reg,
/* 0x9_ */ addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg, addxB_imm_reg,
/* 0xA_ */ cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg, cmpB_imm_reg,
/* 0xB_ */ subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg, subxB_imm_reg,
/* 0xC_ */ orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg, orB_imm_reg,
/* 0xD_ */ xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg, xorB_imm_reg,
/* 0xE_ */ andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg, andB_imm_reg,
/* 0xF_ */ movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg, movB_imm_reg,
};
// clang-format on

}  // namespace cpu
