#pragma once
#include <cstdint>

#include "devices/TickedDevice.h"

enum class TimerId { A, C, FL, FH, G };
struct TimerTraits;

// One of the counting timers. Its tick is due once per count; the counter
// itself lives in the register file.
class TimerChannel final : public TickedDevice {
public:
    TimerChannel(Machine& machine, TimerId id);

    // Start when clocked and a clock is selected, otherwise stop.
    void update();
    // Period from the clock-select bits, then update().
    void reconfigure();
    // The module is enabled and the power mode feeds the selected clock.
    bool isClocked() const;

    const TimerId id;
    std::int32_t period = -1;  // states per count; -1: no clock selected

private:
    friend class DeviceTick<TimerChannel>;
    // Re-armed while scheduled: a channel stopped while its tick was out of
    // the queue for the slice lets the tick go.
    bool keepsTicking() const { return scheduled; }
    std::uint32_t tickPeriod() const { return period == -1 ? 0 : static_cast<std::uint32_t>(period); }
    void countStep();

    const TimerTraits& traits;  // the channel's row of the timer table
};
