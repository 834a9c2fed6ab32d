// The slice loop: instructions run on a Core, a working copy of the CPU
// state, each dispatched by its opcode byte through the instruction table
// (InstructionTable.h) to its handler; the loop then counts the states and
// moves PC as the table says. The handlers are inline and the loop is
// flattened into one function, in which PC, the states left of the budget
// and the condition codes stay in host registers.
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
#include "cpu/InstructionTable.h"
#include "cpu/LogicAndShifts.h"
#include "cpu/SpecialInstructions.h"

// Label addresses and computed gotos are a GNU extension.
#pragma GCC diagnostic ignored "-Wpedantic"
// The condition codes are four words side by side; packed into one vector
// register they would cost a shuffle on every flag update. A conditional
// branch stays a host branch rather than a conditional move: the host then
// predicts the next PC instead of waiting for the flags, and the tight
// loops of compiled C run about two thirds faster.
#pragma GCC optimize("no-tree-slp-vectorize", "no-if-conversion", "no-if-conversion2", "no-crossjumping")

namespace cpu {
namespace {

// What every instruction does after its handler: PC moves past it, unless
// its handler has set PC, and its states are counted.
template <Instruction instruction>
void finish(Core& c) {
    constexpr InstructionInfo info = infoOf(instruction);
    if constexpr (setsPc(info.form))
        c.count(info.states);
    else
        c.advance(lengthOf(info.form), info.states);
}

// Runs instructions while the states counted stay below the budget, or
// exactly one instruction.
template <bool justOne>
[[gnu::flatten]] void run(Machine& machine) {
    // The block of every instruction, in the order of Instruction.
    static const void* const blocks[] = {
#define CPU_BLOCK_ADDRESS(handler, opcodes, form, states, mnemonic) &&handler,
        CPU_INSTRUCTIONS(CPU_BLOCK_ADDRESS)
#undef CPU_BLOCK_ADDRESS
    };
    static const std::array<const void*, 256> blockByOpcode = [] {
        std::array<const void*, 256> byOpcode{};
        for (unsigned opcode = 0; opcode < 256; ++opcode)
            byOpcode[opcode] = blocks[static_cast<unsigned>(instructionByOpcode[opcode])];
        return byOpcode;
    }();

    Core c(machine);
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

    // One block per instruction: its handler, then on to the following one.
#define CPU_BLOCK(handler, opcodes, form, states, mnemonic)                   \
    handler:                                                                  \
    handler(c, w);                                                            \
    finish<Instruction::handler>(c);                                          \
    if (goesOn()) goto *blockByOpcode[opcodeByte(w)];                         \
    goto endOfSlice;
    CPU_INSTRUCTIONS(CPU_BLOCK)
#undef CPU_BLOCK

endOfSlice:
    // A slice ended by a timer's tick may run straight on into the next
    // slice. Of the CPU, only CCR.I counts there (whether an interrupt is
    // taken), which the Machine holds, and the tick's count step leaves the
    // CPU alone, so the working copy stays as it is.
    if (!justOne) {
        c.storeStates();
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
    while (machine.sliceStates() < machine.sliceBudget()) {
        // The observer may detach itself on the way.
        if (InstructionObserver* observer = machine.currentInstructionObserver()) observer->beforeInstruction(machine);
        executeOneInstruction(machine);
    }
}

void executeOneInstruction(Machine& machine) { run<true>(machine); }

}  // namespace cpu
