#pragma once

class Machine;

// Told about every instruction just before it executes (the runner's trace).
class InstructionObserver {
public:
    virtual ~InstructionObserver() = default;
    virtual void beforeInstruction(Machine& machine) = 0;
};
