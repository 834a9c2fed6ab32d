#pragma once
#include <cstdint>
#include <optional>

// A periodic window timer kept on the pump's own thread: the pump asks it
// whether a tick is due and how long it may wait for input before the next one.
// Times are milliseconds of a monotonic clock.
class WindowTimer {
public:
    void start(unsigned periodMilliseconds, std::uint64_t now);
    bool running() const { return period != 0; }

    // True at most once per call when a tick is due. A pump that fell behind
    // gets one tick, not a burst, and the next one a full period later.
    bool tickDue(std::uint64_t now);

    // Milliseconds until the next tick (0 if it is due); nothing when stopped.
    std::optional<std::uint64_t> untilNextTick(std::uint64_t now) const;

private:
    unsigned period = 0;
    std::uint64_t nextTick = 0;
};
