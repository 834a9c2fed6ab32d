/*
 * A period of zero means stopped; start schedules the first tick one full period ahead.
 */
#include "platform/WindowTimer.h"

void WindowTimer::start(unsigned periodMilliseconds, std::uint64_t now) {
    period = periodMilliseconds;
    nextTick = now + period;
}

bool WindowTimer::tickDue(std::uint64_t now) {
    if (period == 0 || now < nextTick) return false;
    nextTick += period;
    // A pump far behind skips missed ticks: period 10, next tick 100, now 125 gives 110, then 135.
    if (nextTick <= now) nextTick = now + period;
    return true;
}

std::optional<std::uint64_t> WindowTimer::untilNextTick(std::uint64_t now) const {
    if (period == 0) return std::nullopt;
    return now >= nextTick ? 0 : nextTick - now;
}
