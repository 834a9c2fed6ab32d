// The slice loop: instructions run on a Core, the CPU state copied out of
// the Machine, each dispatched by its opcode byte through the opcode grid
// to its handler. The handlers are inline, so that the whole loop is one
// function in which PC, the state count, the budget and the condition
// codes stay in host registers.
#include "cpu/SliceExecution.h"

#include "cpu/Arithmetic.h"
#include "cpu/BitManipulation.h"
#include "cpu/BranchesAndCalls.h"
#include "cpu/Core.h"
#include "cpu/DataTransfer.h"
#include "cpu/DecimalAdjust.h"
#include "cpu/LogicAndShifts.h"
#include "cpu/OpcodeTable.h"
#include "cpu/SpecialInstructions.h"

namespace cpu {
namespace {

// Executes the instruction whose first word is w, read at PC.
inline void dispatch(Core& c, std::uint16_t w) {
    switch (opcodeTable[w >> 8]) {
    default: __builtin_unreachable();
    case Instruction::nop:
    case Instruction::undefined: return nop(c, w);
    case Instruction::sleep: return sleep(c, w);
    case Instruction::stc_ccr_reg: return stc_ccr_reg(c, w);
    case Instruction::ldc_reg_ccr: return ldc_reg_ccr(c, w);
    case Instruction::orc_imm_ccr: return orc_imm_ccr(c, w);
    case Instruction::xorc_imm_ccr: return xorc_imm_ccr(c, w);
    case Instruction::andc_imm_ccr: return andc_imm_ccr(c, w);
    case Instruction::ldc_imm_ccr: return ldc_imm_ccr(c, w);
    case Instruction::addB_reg_reg: return addB_reg_reg(c, w);
    case Instruction::addW_reg_reg: return addW_reg_reg(c, w);
    case Instruction::incB_reg: return incB_reg(c, w);
    case Instruction::adds_imm_reg: return adds_imm_reg(c, w);
    case Instruction::movB_reg_reg: return movB_reg_reg(c, w);
    case Instruction::movW_reg_reg: return movW_reg_reg(c, w);
    case Instruction::addxB_reg_reg: return addxB_reg_reg(c, w);
    case Instruction::daa_reg: return daa_reg(c, w);
    case Instruction::shllOrShal_reg: return shllOrShal_reg(c, w);
    case Instruction::shlrOrShar_reg: return shlrOrShar_reg(c, w);
    case Instruction::rotxlOrRotl_reg: return rotxlOrRotl_reg(c, w);
    case Instruction::rotxrOrRotr_reg: return rotxrOrRotr_reg(c, w);
    case Instruction::orB_reg_reg: return orB_reg_reg(c, w);
    case Instruction::xorB_reg_reg: return xorB_reg_reg(c, w);
    case Instruction::andB_reg_reg: return andB_reg_reg(c, w);
    case Instruction::notOrNeg_reg: return notOrNeg_reg(c, w);
    case Instruction::subB_reg_reg: return subB_reg_reg(c, w);
    case Instruction::subW_reg_reg: return subW_reg_reg(c, w);
    case Instruction::decB_reg: return decB_reg(c, w);
    case Instruction::subs_imm_reg: return subs_imm_reg(c, w);
    case Instruction::cmpB_reg_reg: return cmpB_reg_reg(c, w);
    case Instruction::cmpW_reg_reg: return cmpW_reg_reg(c, w);
    case Instruction::subxB_reg_reg: return subxB_reg_reg(c, w);
    case Instruction::das_reg: return das_reg(c, w);
    case Instruction::movB_abs8_reg: return movB_abs8_reg(c, w);
    case Instruction::movB_reg_abs8: return movB_reg_abs8(c, w);
    case Instruction::bra: return bra(c, w);
    case Instruction::brn: return brn(c, w);
    case Instruction::bhi: return bhi(c, w);
    case Instruction::bls: return bls(c, w);
    case Instruction::bcc: return bcc(c, w);
    case Instruction::bcs: return bcs(c, w);
    case Instruction::bne: return bne(c, w);
    case Instruction::beq: return beq(c, w);
    case Instruction::bvc: return bvc(c, w);
    case Instruction::bvs: return bvs(c, w);
    case Instruction::bpl: return bpl(c, w);
    case Instruction::bmi: return bmi(c, w);
    case Instruction::bge: return bge(c, w);
    case Instruction::blt: return blt(c, w);
    case Instruction::bgt: return bgt(c, w);
    case Instruction::ble: return ble(c, w);
    case Instruction::mulxu_reg_reg: return mulxu_reg_reg(c, w);
    case Instruction::divxu_reg_reg: return divxu_reg_reg(c, w);
    case Instruction::rts: return rts(c, w);
    case Instruction::bsr_disp8: return bsr_disp8(c, w);
    case Instruction::rte: return rte(c, w);
    case Instruction::jmp_ind: return jmp_ind(c, w);
    case Instruction::jmp_abs16: return jmp_abs16(c, w);
    case Instruction::jmp_absInd8: return jmp_absInd8(c, w);
    case Instruction::jsr_ind: return jsr_ind(c, w);
    case Instruction::jsr_abs16: return jsr_abs16(c, w);
    case Instruction::jsr_absInd8: return jsr_absInd8(c, w);
    case Instruction::bset_reg_reg: return bset_reg_reg(c, w);
    case Instruction::bnot_reg_reg: return bnot_reg_reg(c, w);
    case Instruction::bclr_reg_reg: return bclr_reg_reg(c, w);
    case Instruction::btst_reg_reg: return btst_reg_reg(c, w);
    case Instruction::bstOrBist_imm_reg: return bstOrBist_imm_reg(c, w);
    case Instruction::movB_ind: return movB_ind(c, w);
    case Instruction::movW_ind: return movW_ind(c, w);
    case Instruction::movB_abs16: return movB_abs16(c, w);
    case Instruction::movW_abs16: return movW_abs16(c, w);
    case Instruction::movB_postIncPreDec: return movB_postIncPreDec(c, w);
    case Instruction::movW_postIncPreDec: return movW_postIncPreDec(c, w);
    case Instruction::movB_disp16: return movB_disp16(c, w);
    case Instruction::movW_disp16: return movW_disp16(c, w);
    case Instruction::bset_imm_reg: return bset_imm_reg(c, w);
    case Instruction::bnot_imm_reg: return bnot_imm_reg(c, w);
    case Instruction::bclr_imm_reg: return bclr_imm_reg(c, w);
    case Instruction::btst_imm_reg: return btst_imm_reg(c, w);
    case Instruction::borOrBior_imm_reg: return borOrBior_imm_reg(c, w);
    case Instruction::bxorOrBixor_imm_reg: return bxorOrBixor_imm_reg(c, w);
    case Instruction::bandOrBiand_imm_reg: return bandOrBiand_imm_reg(c, w);
    case Instruction::bldOrBild_imm_reg: return bldOrBild_imm_reg(c, w);
    case Instruction::movW_imm_reg: return movW_imm_reg(c, w);
    case Instruction::eepmov: return eepmov(c, w);
    case Instruction::bitTest_ind: return bitTest_ind(c, w);
    case Instruction::bitWrite_ind: return bitWrite_ind(c, w);
    case Instruction::bitTest_abs8: return bitTest_abs8(c, w);
    case Instruction::bitWrite_abs8: return bitWrite_abs8(c, w);
    case Instruction::addB_imm_reg: return addB_imm_reg(c, w);
    case Instruction::addxB_imm_reg: return addxB_imm_reg(c, w);
    case Instruction::cmpB_imm_reg: return cmpB_imm_reg(c, w);
    case Instruction::subxB_imm_reg: return subxB_imm_reg(c, w);
    case Instruction::orB_imm_reg: return orB_imm_reg(c, w);
    case Instruction::xorB_imm_reg: return xorB_imm_reg(c, w);
    case Instruction::andB_imm_reg: return andB_imm_reg(c, w);
    case Instruction::movB_imm_reg: return movB_imm_reg(c, w);
    }
}

inline void executeNext(Core& c) { dispatch(c, c.readWord(c.pc)); }

}  // namespace

// Flattened: every handler and helper is inlined, so that the Core never
// leaves the function and its fields can live in host registers.
[[gnu::flatten]] void executeSlice(Machine& machine) {
    Core::Words words;
    Core c(machine, words);
    while (c.states < c.budget) executeNext(c);
    c.store();
}

void executeObservedSlice(Machine& machine) {
    while (machine.sliceStates < machine.sliceBudget) {
        // The observer may detach itself on the way.
        if (machine.instructionObserver) machine.instructionObserver->beforeInstruction(machine);
        executeOneInstruction(machine);
    }
}

void executeOneInstruction(Machine& machine) {
    Core::Words words;
    Core c(machine, words);
    executeNext(c);
    c.store();
}

}  // namespace cpu
