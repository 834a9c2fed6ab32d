#pragma once
#include <array>
#include <cstdint>

class Machine;

namespace cpu {

// Executes one whole instruction whose first word is `firstWord`: decodes its
// own fields, reads its second word if it has one, and updates registers,
// CCR, memory, PC and the machine's sliceStates.
using InstructionHandler = void (*)(Machine& machine, std::uint16_t firstWord);

// Indexed by the opcode byte, the high byte of the first word.
extern const std::array<InstructionHandler, 256> opcodeHandlers;

// Handler names, shared with the disassembler's formatters: the mnemonic,
// with B or W where the instruction has a size, then its operands, source
// first, each named by its addressing mode:
//   reg     a register (byte or word by the size)   imm     an immediate
//   ccr     the condition-code register             disp8   a branch displacement
//   ind     @Rn          postInc @Rn+         preDec  @-Rn
//   disp16  @(d:16,Rn)   abs8    @aa:8        abs16   @aa:16    absInd8 @@aa:8
// Where bit 7 of the second byte picks one of two instructions the name
// joins both (shllOrShal_reg). A memory move whose bit 7 picks load or store
// names only its memory operand (movB_ind: MOV.B @Rs,Rd or MOV.B Rs,@Rd).

void nop(Machine& m, std::uint16_t w);
// Every opcode byte the instruction set leaves undefined runs as NOP.
constexpr InstructionHandler undefined = nop;

// Condition codes, SLEEP, EEPMOV (SpecialInstructions.cpp)
void sleep(Machine& m, std::uint16_t w);
void stc_ccr_reg(Machine& m, std::uint16_t w);
void ldc_reg_ccr(Machine& m, std::uint16_t w);
void orc_imm_ccr(Machine& m, std::uint16_t w);
void xorc_imm_ccr(Machine& m, std::uint16_t w);
void andc_imm_ccr(Machine& m, std::uint16_t w);
void ldc_imm_ccr(Machine& m, std::uint16_t w);
void eepmov(Machine& m, std::uint16_t w);

// Data transfer (DataTransfer.cpp)
void movB_reg_reg(Machine& m, std::uint16_t w);
void movW_reg_reg(Machine& m, std::uint16_t w);
void movB_imm_reg(Machine& m, std::uint16_t w);
void movW_imm_reg(Machine& m, std::uint16_t w);
void movB_abs8_reg(Machine& m, std::uint16_t w);
void movB_reg_abs8(Machine& m, std::uint16_t w);
void movB_ind(Machine& m, std::uint16_t w);
void movW_ind(Machine& m, std::uint16_t w);
void movB_abs16(Machine& m, std::uint16_t w);
void movW_abs16(Machine& m, std::uint16_t w);
void movB_postIncPreDec(Machine& m, std::uint16_t w);  // MOV.B @Rs+,Rd or MOV.B Rs,@-Rd
void movW_postIncPreDec(Machine& m, std::uint16_t w);  // MOV.W @Rs+,Rd or MOV.W Rs,@-Rd
void movB_disp16(Machine& m, std::uint16_t w);
void movW_disp16(Machine& m, std::uint16_t w);

// Addition, subtraction, comparison, multiply and divide (Arithmetic.cpp)
void addB_reg_reg(Machine& m, std::uint16_t w);
void addB_imm_reg(Machine& m, std::uint16_t w);
void addW_reg_reg(Machine& m, std::uint16_t w);
void addxB_reg_reg(Machine& m, std::uint16_t w);
void addxB_imm_reg(Machine& m, std::uint16_t w);
void incB_reg(Machine& m, std::uint16_t w);
void adds_imm_reg(Machine& m, std::uint16_t w);
void subB_reg_reg(Machine& m, std::uint16_t w);
void subW_reg_reg(Machine& m, std::uint16_t w);
void subxB_reg_reg(Machine& m, std::uint16_t w);
void subxB_imm_reg(Machine& m, std::uint16_t w);
void decB_reg(Machine& m, std::uint16_t w);
void subs_imm_reg(Machine& m, std::uint16_t w);
void cmpB_reg_reg(Machine& m, std::uint16_t w);
void cmpB_imm_reg(Machine& m, std::uint16_t w);
void cmpW_reg_reg(Machine& m, std::uint16_t w);
void mulxu_reg_reg(Machine& m, std::uint16_t w);
void divxu_reg_reg(Machine& m, std::uint16_t w);

// Decimal adjust (DecimalAdjust.cpp)
void daa_reg(Machine& m, std::uint16_t w);
void das_reg(Machine& m, std::uint16_t w);

// Logic, negation, shifts and rotates (LogicAndShifts.cpp)
void orB_reg_reg(Machine& m, std::uint16_t w);
void orB_imm_reg(Machine& m, std::uint16_t w);
void xorB_reg_reg(Machine& m, std::uint16_t w);
void xorB_imm_reg(Machine& m, std::uint16_t w);
void andB_reg_reg(Machine& m, std::uint16_t w);
void andB_imm_reg(Machine& m, std::uint16_t w);
void notOrNeg_reg(Machine& m, std::uint16_t w);
void shllOrShal_reg(Machine& m, std::uint16_t w);
void shlrOrShar_reg(Machine& m, std::uint16_t w);
void rotxlOrRotl_reg(Machine& m, std::uint16_t w);
void rotxrOrRotr_reg(Machine& m, std::uint16_t w);

// Branches, jumps, calls and returns (BranchesAndCalls.cpp)
void bra(Machine& m, std::uint16_t w);
void brn(Machine& m, std::uint16_t w);
void bhi(Machine& m, std::uint16_t w);
void bls(Machine& m, std::uint16_t w);
void bcc(Machine& m, std::uint16_t w);
void bcs(Machine& m, std::uint16_t w);
void bne(Machine& m, std::uint16_t w);
void beq(Machine& m, std::uint16_t w);
void bvc(Machine& m, std::uint16_t w);
void bvs(Machine& m, std::uint16_t w);
void bpl(Machine& m, std::uint16_t w);
void bmi(Machine& m, std::uint16_t w);
void bge(Machine& m, std::uint16_t w);
void blt(Machine& m, std::uint16_t w);
void bgt(Machine& m, std::uint16_t w);
void ble(Machine& m, std::uint16_t w);
void bsr_disp8(Machine& m, std::uint16_t w);
void jmp_ind(Machine& m, std::uint16_t w);
void jmp_abs16(Machine& m, std::uint16_t w);
void jmp_absInd8(Machine& m, std::uint16_t w);
void jsr_ind(Machine& m, std::uint16_t w);
void jsr_abs16(Machine& m, std::uint16_t w);
void jsr_absInd8(Machine& m, std::uint16_t w);
void rts(Machine& m, std::uint16_t w);
void rte(Machine& m, std::uint16_t w);

// Bit manipulation (BitManipulation.cpp). The _reg_reg forms take the bit
// number from a register (BSET Rn,Rd); the memory forms behind the prefixes
// 0x7C to 0x7F carry their operation in the second word.
void bset_reg_reg(Machine& m, std::uint16_t w);
void bnot_reg_reg(Machine& m, std::uint16_t w);
void bclr_reg_reg(Machine& m, std::uint16_t w);
void btst_reg_reg(Machine& m, std::uint16_t w);
void bstOrBist_imm_reg(Machine& m, std::uint16_t w);
void bset_imm_reg(Machine& m, std::uint16_t w);
void bnot_imm_reg(Machine& m, std::uint16_t w);
void bclr_imm_reg(Machine& m, std::uint16_t w);
void btst_imm_reg(Machine& m, std::uint16_t w);
void borOrBior_imm_reg(Machine& m, std::uint16_t w);
void bxorOrBixor_imm_reg(Machine& m, std::uint16_t w);
void bandOrBiand_imm_reg(Machine& m, std::uint16_t w);
void bldOrBild_imm_reg(Machine& m, std::uint16_t w);
void bitTest_ind(Machine& m, std::uint16_t w);    // 0x7C: test and load on @Rd
void bitWrite_ind(Machine& m, std::uint16_t w);   // 0x7D: set, clear, invert, store on @Rd
void bitTest_abs8(Machine& m, std::uint16_t w);   // 0x7E: test and load on @aa:8
void bitWrite_abs8(Machine& m, std::uint16_t w);  // 0x7F: set, clear, invert, store on @aa:8

}  // namespace cpu
