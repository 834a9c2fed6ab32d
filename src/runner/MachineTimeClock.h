#pragma once
#include <cstdint>

#include "core/HostClock.h"
#include "core/Machine.h"

// A host clock that reads the machine's own time, so that the EventCallback
// sets the same period, and so ends slices and lets interrupts in at the same
// states, in every run, whatever the host's speed or load. It reads as a
// host would that runs the machine a hundred times faster than real time:
// the period goes to its longest at once and stays there, as on a fast host
// with the real clock. (At real speed it would settle at 10 ms of states,
// and while the CPU is halted and time stands still, the EventCallback,
// rescheduled at the same due time again and again, would keep the end of a
// typed key from ever coming first.) It never sleeps.
class MachineTimeClock final : public HostClock {
public:
    static constexpr std::uint64_t speedUp = 100;

    // The machine is built with the clock: it follows the machine from then on.
    void follow(const Machine& machine) { followed = &machine; }

    std::uint64_t counter() override { return followed ? followed->machineTime() : 0; }
    std::uint64_t frequency() override { return speedUp * statesPerSecond; }
    void sleepMilliseconds(unsigned) override {}

private:
    const Machine* followed = nullptr;
};
