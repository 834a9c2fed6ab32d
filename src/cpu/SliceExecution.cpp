// The slice loop: instructions run on a Core, a working copy of the CPU
// state, each dispatched by its opcode byte through the opcode grid to its
// handler. The handlers are inline and the loop is flattened into one
// function, in which PC, the states left of the budget and the condition
// codes stay in host registers.
//
// Dispatch is threaded: after each instruction the handler's block jumps
// straight to the block of the following instruction (or to the end of the
// slice), through a table of block addresses indexed by the opcode byte.
#include "cpu/SliceExecution.h"

#include <array>

#include "cpu/Arithmetic.h"
#include "cpu/BitManipulation.h"
#include "cpu/BranchesAndCalls.h"
#include "cpu/Core.h"
#include "cpu/DataTransfer.h"
#include "cpu/DecimalAdjust.h"
#include "cpu/LogicAndShifts.h"
#include "cpu/OpcodeTable.h"
#include "cpu/SpecialInstructions.h"

// Label addresses and computed gotos are a GNU extension.
#pragma GCC diagnostic ignored "-Wpedantic"
// The condition codes are four words side by side; packed into one vector
// register they would cost a shuffle on every flag update. A conditional
// branch stays a host branch rather than a conditional move: the host then
// predicts the next PC instead of waiting for the flags, and the tight
// loops of compiled C run about two thirds faster.
#pragma GCC optimize("no-tree-slp-vectorize", "no-if-conversion", "no-if-conversion2")

namespace cpu {
namespace {

// Runs instructions while the states counted stay below the budget, or
// exactly one instruction.
template <bool justOne>
[[gnu::flatten]] void run(Machine& machine) {
    // The block of every instruction, in the order of Instruction.
    static const void* const blocks[] = {
        &&nop, &&sleep, &&stc_ccr_reg, &&ldc_reg_ccr, &&orc_imm_ccr, &&xorc_imm_ccr, &&andc_imm_ccr,
        &&ldc_imm_ccr, &&addB_reg_reg, &&addW_reg_reg, &&incB_reg, &&adds_imm_reg, &&movB_reg_reg,
        &&movW_reg_reg, &&addxB_reg_reg, &&daa_reg, &&shllOrShal_reg, &&shlrOrShar_reg, &&rotxlOrRotl_reg,
        &&rotxrOrRotr_reg, &&orB_reg_reg, &&xorB_reg_reg, &&andB_reg_reg, &&notOrNeg_reg, &&subB_reg_reg,
        &&subW_reg_reg, &&decB_reg, &&subs_imm_reg, &&cmpB_reg_reg, &&cmpW_reg_reg, &&subxB_reg_reg, &&das_reg,
        &&movB_abs8_reg, &&movB_reg_abs8, &&bra, &&brn, &&bhi, &&bls, &&bcc, &&bcs, &&bne, &&beq, &&bvc, &&bvs,
        &&bpl, &&bmi, &&bge, &&blt, &&bgt, &&ble, &&mulxu_reg_reg, &&divxu_reg_reg, &&nop, &&rts, &&bsr_disp8,
        &&rte, &&jmp_ind, &&jmp_abs16, &&jmp_absInd8, &&jsr_ind, &&jsr_abs16, &&jsr_absInd8, &&bset_reg_reg,
        &&bnot_reg_reg, &&bclr_reg_reg, &&btst_reg_reg, &&bstOrBist_imm_reg, &&movB_ind, &&movW_ind,
        &&movB_abs16, &&movW_abs16, &&movB_postIncPreDec, &&movW_postIncPreDec, &&movB_disp16, &&movW_disp16,
        &&bset_imm_reg, &&bnot_imm_reg, &&bclr_imm_reg, &&btst_imm_reg, &&borOrBior_imm_reg,
        &&bxorOrBixor_imm_reg, &&bandOrBiand_imm_reg, &&bldOrBild_imm_reg, &&movW_imm_reg, &&eepmov,
        &&bitTest_ind, &&bitWrite_ind, &&bitTest_abs8, &&bitWrite_abs8, &&addB_imm_reg, &&addxB_imm_reg,
        &&cmpB_imm_reg, &&subxB_imm_reg, &&orB_imm_reg, &&xorB_imm_reg, &&andB_imm_reg, &&movB_imm_reg,
    };
    static_assert(std::size(blocks) == instructionCount);
    static const std::array<const void*, 256> blockByOpcode = [] {
        std::array<const void*, 256> byOpcode{};
        for (unsigned opcode = 0; opcode < 256; ++opcode)
            byOpcode[opcode] = blocks[static_cast<unsigned>(opcodeTable[opcode])];
        return byOpcode;
    }();

    Core::Words words;
    Core c(machine, words);
    std::uint16_t w = 0;
    // Whether the slice goes on; if so, w becomes the following instruction.
    const auto goesOn = [&] {
        if (justOne || !c.budgetLeft()) return false;
        w = c.fetch();
        return true;
    };
    w = c.fetch();
    if (justOne || c.budgetLeft()) goto *blockByOpcode[opcodeByte(w)];
    goto endOfSlice;

    // One block per handler: the handler, then on to the following instruction.
nop: nop(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
sleep: sleep(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
stc_ccr_reg: stc_ccr_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
ldc_reg_ccr: ldc_reg_ccr(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
orc_imm_ccr: orc_imm_ccr(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
xorc_imm_ccr: xorc_imm_ccr(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
andc_imm_ccr: andc_imm_ccr(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
ldc_imm_ccr: ldc_imm_ccr(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
addB_reg_reg: addB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
addW_reg_reg: addW_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
incB_reg: incB_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
adds_imm_reg: adds_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movB_reg_reg: movB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movW_reg_reg: movW_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
addxB_reg_reg: addxB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
daa_reg: daa_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
shllOrShal_reg: shllOrShal_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
shlrOrShar_reg: shlrOrShar_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
rotxlOrRotl_reg: rotxlOrRotl_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
rotxrOrRotr_reg: rotxrOrRotr_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
orB_reg_reg: orB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
xorB_reg_reg: xorB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
andB_reg_reg: andB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
notOrNeg_reg: notOrNeg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
subB_reg_reg: subB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
subW_reg_reg: subW_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
decB_reg: decB_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
subs_imm_reg: subs_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
cmpB_reg_reg: cmpB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
cmpW_reg_reg: cmpW_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
subxB_reg_reg: subxB_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
das_reg: das_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movB_abs8_reg: movB_abs8_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movB_reg_abs8: movB_reg_abs8(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bra: bra(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
brn: brn(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bhi: bhi(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bls: bls(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bcc: bcc(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bcs: bcs(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bne: bne(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
beq: beq(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bvc: bvc(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bvs: bvs(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bpl: bpl(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bmi: bmi(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bge: bge(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
blt: blt(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bgt: bgt(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
ble: ble(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
mulxu_reg_reg: mulxu_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
divxu_reg_reg: divxu_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
rts: rts(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bsr_disp8: bsr_disp8(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
rte: rte(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
jmp_ind: jmp_ind(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
jmp_abs16: jmp_abs16(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
jmp_absInd8: jmp_absInd8(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
jsr_ind: jsr_ind(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
jsr_abs16: jsr_abs16(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
jsr_absInd8: jsr_absInd8(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bset_reg_reg: bset_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bnot_reg_reg: bnot_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bclr_reg_reg: bclr_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
btst_reg_reg: btst_reg_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bstOrBist_imm_reg: bstOrBist_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movB_ind: movB_ind(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movW_ind: movW_ind(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movB_abs16: movB_abs16(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movW_abs16: movW_abs16(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movB_postIncPreDec: movB_postIncPreDec(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movW_postIncPreDec: movW_postIncPreDec(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movB_disp16: movB_disp16(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movW_disp16: movW_disp16(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bset_imm_reg: bset_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bnot_imm_reg: bnot_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bclr_imm_reg: bclr_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
btst_imm_reg: btst_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
borOrBior_imm_reg: borOrBior_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bxorOrBixor_imm_reg: bxorOrBixor_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bandOrBiand_imm_reg: bandOrBiand_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bldOrBild_imm_reg: bldOrBild_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movW_imm_reg: movW_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
eepmov: eepmov(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bitTest_ind: bitTest_ind(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bitWrite_ind: bitWrite_ind(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bitTest_abs8: bitTest_abs8(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
bitWrite_abs8: bitWrite_abs8(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
addB_imm_reg: addB_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
addxB_imm_reg: addxB_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
cmpB_imm_reg: cmpB_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
subxB_imm_reg: subxB_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
orB_imm_reg: orB_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
xorB_imm_reg: xorB_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
andB_imm_reg: andB_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;
movB_imm_reg: movB_imm_reg(c, w); if (goesOn()) goto *blockByOpcode[opcodeByte(w)]; goto endOfSlice;

endOfSlice:
    // A slice ended by a timer's tick may run straight on into the next
    // slice. Of the CPU, only CCR.I counts there (whether an interrupt is
    // taken), and the tick's count step leaves the CPU alone, so the working
    // copy stays as it is.
    if (!justOne) {
        machine.sliceStates = c.states();
        machine.cpu.flags.upper = c.flags.upper;
        if (machine.continueWithNextSlice()) {
            c.resume();
            w = c.fetch();
            goto *blockByOpcode[opcodeByte(w)];
        }
    }
    c.store();
}

}  // namespace

void executeSlice(Machine& machine) { run<false>(machine); }

void executeObservedSlice(Machine& machine) {
    while (machine.sliceStates < machine.sliceBudget) {
        // The observer may detach itself on the way.
        if (machine.instructionObserver) machine.instructionObserver->beforeInstruction(machine);
        executeOneInstruction(machine);
    }
}

void executeOneInstruction(Machine& machine) { run<true>(machine); }

}  // namespace cpu

void Machine::executeInstruction() { cpu::executeOneInstruction(*this); }
