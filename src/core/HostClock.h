#pragma once
#include <cstdint>

// The machine's clock: machine time runs this many states a second of real
// time.
inline constexpr std::uint64_t statesPerSecond = 8'000'000;

// The two host services the run loop needs: a monotonic high-resolution
// counter with a known frequency, and a sleep in milliseconds.
class HostClock {
public:
    virtual ~HostClock() = default;
    virtual std::uint64_t counter() = 0;
    virtual std::uint64_t frequency() = 0;  // counter ticks per second
    virtual void sleepMilliseconds(unsigned milliseconds) = 0;
};

// The process-wide steady clock.
HostClock& steadyHostClock();
