#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "cpu/PowerDownController.h"

class Machine;
class Event;

// Whether a power mode feeds a device's clock: always, only while the device
// counts on the subclock, or never. One entry per power mode 0-7.
enum class Clock : std::uint8_t { Yes, Subclock, No };
using ClockByMode = std::array<Clock, 8>;

// What a device's count step may change: only devices (a timer), or the CPU
// as well (the watchdog's overflow resets it).
enum class StepReach : std::uint8_t { Devices, Cpu };

// A device that counts one step per firing of its own tick event: a timer
// channel or the watchdog. `scheduled` is set while the device has queued its
// tick; after each firing the queue re-arms the tick while keepsTicking()
// says so.
class TickedDevice {
public:
    virtual ~TickedDevice();
    TickedDevice(const TickedDevice&) = delete;
    TickedDevice& operator=(const TickedDevice&) = delete;

    // Queue the tick, one period from now, unless it is queued already.
    void start();
    // Take the tick out of the queue, if it is in it.
    void stop();

    Event& tick();

    bool scheduled = false;

protected:
    TickedDevice(Machine& machine, const char* name, StepReach reach);

    // start() when running, otherwise stop().
    void run(bool running);
    // The entry of the current power mode.
    Clock clockInThisMode(const ClockByMode& clockByMode) const {
        return clockByMode[static_cast<std::size_t>(powerMode)];
    }

    virtual bool keepsTicking() const = 0;
    virtual std::uint32_t tickPeriod() const = 0;
    virtual void countStep() = 0;

    Machine& machine;

private:
    const PowerMode& powerMode;  // the machine's
    class Tick;
    std::unique_ptr<Tick> tickEvent;
};
