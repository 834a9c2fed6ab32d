#include "core/EventCallback.h"

#include "core/Machine.h"

EventCallback::EventCallback(Machine& owner, HostCallback callback, void* data, HostClock& hostClock)
    : machine(owner),
      hostCallback(callback),
      hostData(data),
      ticksPer10ms(hostClock.frequency() / 100),
      lastCount(hostClock.counter()),
      clock(hostClock),
      lastHostCall(lastCount) {}

void EventCallback::fire() {
    const std::uint64_t now = clock.counter();
    const std::uint64_t elapsed = now - lastCount;
    // With no counter tick since the last firing there is no rate to measure:
    // keep the period as it is.
    if (elapsed != 0) {
        // States that, at the rate just measured, take 10 ms of real time.
        const std::uint64_t target = ticksPer10ms * period / elapsed;
        // Halfway between old period and target, without overflowing the sum.
        const std::uint64_t average = period / 2 + target / 2 + (period & target & 1);
        // A period of 0 would measure a target of 0 for ever: every slice would
        // end at once and the CPU would never run again. Long host waits while
        // the CPU is halted drive the period down, so it stops at 1.
        period = average > maximumPeriod ? maximumPeriod
                 : average < minimumPeriod ? minimumPeriod
                                           : static_cast<std::uint32_t>(average);
    }
    callHost(now);
    lastCount = now;
}

void EventCallback::callHostIfOverdue() {
    const std::uint64_t now = clock.counter();
    if (now - lastHostCall < ticksPer10ms) return;
    overdueCall = true;
    callHost(now);
    overdueCall = false;
}

void EventCallback::callHost(std::uint64_t now) {
    lastHostCall = now;
    if (machine.isIdle()) machine.keyQueue.hostTurnWhileHalted();
    if (hostCallback) hostCallback(&machine, hostData);
}
