#pragma once

class Machine;

namespace cpu {

// Runs instructions while the machine's sliceStates is below its
// sliceBudget, adding each instruction's states to sliceStates. The test is
// made before each instruction, so the last one may go past the budget;
// anything that clears the budget (endSlice) ends the loop after the
// instruction in progress. When the budget is spent the machine may begin
// the next slice at once (Machine::continueWithNextSlice), and the loop
// goes on in it.
void executeSlice(Machine& machine);
// The same, telling the machine's instruction observer about every
// instruction before it executes.
void executeObservedSlice(Machine& machine);
// Exactly one instruction, whatever the budget.
void executeOneInstruction(Machine& machine);

}  // namespace cpu
