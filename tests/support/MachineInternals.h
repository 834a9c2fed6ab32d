#pragma once
#include <cstdint>

#include "core/Machine.h"

// The run state that a test sets up directly, past the Machine's interface:
// a machine time to start from, a slice's count or budget, no requests.
struct MachineInternals {
    static void setMachineTime(Machine& machine, std::uint64_t time) { machine.now = time; }
    static void setSliceStates(Machine& machine, std::uint32_t states) { machine.spent = states; }
    static void setSliceBudget(Machine& machine, std::uint32_t states) { machine.budget = states; }
    static void clearInterruptRequests(Machine& machine) { machine.requests = 0; }
};
