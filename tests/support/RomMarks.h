#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Machine.h"

// For test ROMs that time their work: notes the machine time whenever the
// program enters its mark function (a function it keeps out of line and calls
// around what is timed), and the lowest the stack pointer went.
class MarkTimes final : public InstructionObserver {
public:
    explicit MarkTimes(std::uint16_t mark) : mark(mark) {}
    void beforeInstruction(Machine& machine) override {
        if (machine.cpu.pc == mark) times.push_back(machine.machineTime() + machine.sliceStates());
        lowestStack = std::min(lowestStack, machine.cpu.wordRegister(7));
    }
    std::vector<std::uint64_t> times;
    std::uint16_t lowestStack = 0xFFFF;

private:
    std::uint16_t mark;
};
