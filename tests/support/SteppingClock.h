#pragma once
// Real time that moves a millisecond on every read and is never slept: the
// run loop's callback always measures some elapsed time and stretches its
// period as on a host that keeps up.
#include <cstdint>

#include "core/HostClock.h"

class SteppingClock final : public HostClock {
public:
    std::uint64_t counter() override { return now += 1'000; }
    std::uint64_t frequency() override { return 1'000'000; }
    void sleepMilliseconds(unsigned) override {}

private:
    std::uint64_t now = 0;
};
