#pragma once
#include <cstdint>
#include <ostream>

#include "core/InstructionObserver.h"
#include "runner/RunnerOptions.h"

// Plays a runner script against a Machine: key steps interleaved with runs
// of machine time, as fast as the host allows.
class HeadlessSession final : private InstructionObserver {
public:
    // Turns of the run loop in a row with the CPU halted after which a wait
    // gives up: machine time stands still then, and only events can wake it.
    static constexpr int haltedSliceLimit = 100'000;

    HeadlessSession(Machine& machine, const RunnerOptions& options, std::ostream& trace);
    ~HeadlessSession() override;

    void play();

    // Runs until machine time has advanced by `states`; false once the run
    // should stop for good (the CPU halted with CCR.I set under --until-halt).
    bool runFor(std::uint64_t states);
    bool runUntil(std::uint64_t machineTime);
    // Runs until the keys given to the machine's key queue have been typed.
    bool runUntilTyped();

private:
    void beforeInstruction(Machine& machine) override;
    bool haltedForGood() const;

    Machine& machine;
    const RunnerOptions& options;
    std::ostream& trace;
    std::uint64_t tracesLeft;
};
