/*
 * Turns each frame's real time into machine states owed and runs the machine until they are paid,
 * it waits for input, or it stays halted too long.
 */
#include "platform/web/RealTimePacer.h"

#include <algorithm>

#include "core/Machine.h"

namespace {

constexpr double statesPerMillisecond = statesPerSecond / 1000.0;

}  // namespace

bool waitsForInput(const Machine& machine) {
    return machine.isIdle() && !machine.interruptWaiting() && machine.eventQueue.size() == 1;
}

bool RealTimePacer::advance(Machine& machine, double elapsedMilliseconds) {
    constexpr auto longestFrame = static_cast<std::int64_t>(longestFrameMilliseconds * statesPerMillisecond);
    // A negative elapsed time counts as zero, and the debt is capped: 200 ms elapsed owes only 50
    // ms of states.
    owed = std::min(owed + static_cast<std::int64_t>(std::max(elapsedMilliseconds, 0.0) * statesPerMillisecond), longestFrame);
    int haltedSlices = 0;
    while (owed > 0) {
        if (waitsForInput(machine)) {
            owed = 0;
            return true;
        }
        const std::uint64_t before = machine.machineTime();
        machine.runUntil(before + static_cast<std::uint64_t>(owed));
        // A slice can end past its target, leaving owed negative, so the next frame runs that much
        // less.
        owed -= static_cast<std::int64_t>(machine.machineTime() - before);
        // Halted slices may not advance machine time, so this count rather than owed ends the loop
        // then.
        if (machine.isIdle() && ++haltedSlices == haltedSliceLimit) break;
    }
    return waitsForInput(machine);
}
