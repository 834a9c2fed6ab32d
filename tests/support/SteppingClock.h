#pragma once
// Real time that moves a millisecond on every read and is never slept: the
// run loop's callback always measures some elapsed time and stretches its
// period as on a host that keeps up. A step of 10 ms or more is a host that
// falls behind: the callback's period shrinks.
#include <cstdint>

#include "core/HostClock.h"

class SteppingClock final : public HostClock {
public:
    std::uint64_t counter() override { return now += stepMicroseconds; }
    std::uint64_t frequency() override { return 1'000'000; }
    void sleepMilliseconds(unsigned) override {}

    std::uint64_t stepMicroseconds = 1'000;

private:
    std::uint64_t now = 0;
};
