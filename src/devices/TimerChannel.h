#pragma once
#include <cstdint>
#include <span>

#include "devices/TickedDevice.h"
#include "memory/RegisterFile.h"

enum class TimerId { A, C, FL, FH, G };

// A timer's row of the timer table (TimerChannel.cpp).
struct TimerTraits {
    const char* name;
    RegisterBits RegisterFile::* control;   // holds the clock-select field
    int selectShift;                        // lowest bit of the field
    std::span<const std::int32_t> periods;  // one entry per selection
    std::uint8_t subclockBits;              // in the control register
    int moduleEnable;                       // CKSTPR1 bit
    ClockByMode clockByMode;
};

// One of the counting timers. Its tick is due once per count; the counter
// itself lives in the register file.
class TimerChannel final : public TickedDevice {
public:
    // A count changes only devices: the run loop fires the tick itself.
    static constexpr StepReach stepReach = StepReach::Devices;

    TimerChannel(Machine& machine, TimerId id);

    // Start when clocked and a clock is selected, otherwise stop.
    void update();
    // Period from the clock-select bits, then update().
    void reconfigure();
    // The module is enabled and the power mode feeds the selected clock.
    bool isClocked() const {
        if (!registers.CKSTPR1[traits.moduleEnable]) return false;
        const Clock clock = clockInThisMode(traits.clockByMode);
        return clock == Clock::Yes || (clock == Clock::Subclock && subclockSelected());
    }

    const TimerId id;
    std::int32_t period = -1;  // states per count; -1: no clock selected

private:
    friend class DeviceTick<TimerChannel>;
    // Re-armed while scheduled: a channel stopped while its tick was out of
    // the queue for the slice lets the tick go.
    bool keepsTicking() const { return scheduled; }
    std::uint32_t tickPeriod() const { return period == -1 ? 0 : static_cast<std::uint32_t>(period); }
    // Timers A and G only count up, and act only when the count wraps to 0.
    // Their usual step is inline, so that the run loop's firing of a tick
    // compiles into the loop; everything else is out of line.
    void countStep() {
        if (!isClocked()) return;
        if (upCounter == nullptr) {
            countTimerCOrF();
        } else if (++*upCounter == 0) {
            overflowAOrG();
        }
    }
    void countTimerCOrF();
    void overflowAOrG();
    bool subclockSelected() const;

    const TimerTraits& traits;  // the channel's row of the timer table
    RegisterFile& registers;
    std::uint8_t* const upCounter;  // TCA or Timer G's counter; null for the others
};
