#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/Machine.h"

namespace {

// Timer events due at the same time fire newest first, so the order in which
// powerModeChanged() restarts the timers decides which interrupt comes first.
TEST(PowerModeChange, UpdatesTimersAThroughGThenTheWatchdogWithFhBeforeFl) {
    auto machine = makeMachine();
    Chip& chip = machine->chip;
    TimerChannel* const timers[] = {&chip.timerA, &chip.timerC, &chip.timerFL, &chip.timerFH, &chip.timerG};
    for (TimerChannel* timer : timers) timer->stop();
    chip.watchdog.stop();
    // Two groups due together: A, C and the watchdog count every 8192 states.
    chip.timerA.period = chip.timerC.period = 8192;
    chip.timerFL.period = chip.timerFH.period = chip.timerG.period = 1024;
    chip.registers.TCSRW[RegisterBit::WDON] = true;

    chip.powerModeChanged();

    const std::vector<Event*> expected = {&chip.timerG.tick(), &chip.timerFL.tick(), &chip.timerFH.tick(),
                                          &chip.watchdog.tick(), &chip.timerC.tick(), &chip.timerA.tick()};
    std::vector<Event*> queued;
    for (const EventQueue::Entry& entry : machine->eventQueue.list())
        if (std::find(expected.begin(), expected.end(), entry.event) != expected.end()) queued.push_back(entry.event);
    EXPECT_EQ(queued, expected);
}

}  // namespace
