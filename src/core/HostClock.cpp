/*
 * Implements HostClock with std::chrono::steady_clock: the counter is nanoseconds since that
 * clock's epoch, so the frequency is 10^9, and one static instance serves the process.
 */
#include "core/HostClock.h"

#include <chrono>
#include <thread>

namespace {

class SteadyHostClock final : public HostClock {
public:
    std::uint64_t counter() override {
        auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
    }
    std::uint64_t frequency() override { return 1'000'000'000; }
    void sleepMilliseconds(unsigned milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

}  // namespace

HostClock& steadyHostClock() {
    // Built on the first call, and that first build is thread-safe.
    static SteadyHostClock clock;
    return clock;
}
