#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "core/Event.h"
#include "cpu/PowerDownController.h"

class Machine;
class TimerChannel;

// Whether a power mode feeds a device's clock: always, only while the device
// counts on the subclock, or never. One entry per power mode 0-7.
enum class Clock : std::uint8_t { Yes, Subclock, No };
using ClockByMode = std::array<Clock, 8>;

// One letter each, so that a ClockByMode table reads as a row of modes.
namespace ClockLetters {
constexpr Clock Y = Clock::Yes, S = Clock::Subclock, N = Clock::No;
}

// What a device's count step may change: only devices (a timer), or the CPU
// as well (the watchdog's overflow resets it). Each device says it as its
// stepReach.
enum class StepReach : std::uint8_t { Devices, Cpu };

// A device that counts one step per firing of its own tick event: a timer
// channel or the watchdog. `scheduled` is set while the device has queued its
// tick; after each firing the queue re-arms the tick while the device's
// keepsTicking() says so.
class TickedDevice {
public:
    virtual ~TickedDevice();
    TickedDevice(const TickedDevice&) = delete;
    TickedDevice& operator=(const TickedDevice&) = delete;

    // Queue the tick, one period from now, unless it is queued already.
    void start();
    // Take the tick out of the queue, if it is in it.
    void stop();

    Event& tick() { return *tickEvent; }

    bool scheduled = false;

protected:
    // `tick` is the device's DeviceTick.
    TickedDevice(Machine& machine, std::unique_ptr<Event> tick);

    // start() when running, otherwise stop().
    void run(bool running);
    // The entry of the current power mode.
    Clock clockInThisMode(const ClockByMode& clockByMode) const {
        return clockByMode[static_cast<std::size_t>(powerMode)];
    }

    Machine& machine;

private:
    const PowerMode& powerMode;  // the machine's
    std::unique_ptr<Event> tickEvent;
};

// The tick event of a device of the final class Device, which has
// stepReach, keepsTicking(), tickPeriod() and countStep(). A timer ticks
// every few dozen states, so the tick calls the device directly, and the
// run loop fires a timer's tick as one (Machine::continueWithNextSlice),
// without a virtual call: the timer's usual count then compiles into the
// slice loop.
template <class Device>
class DeviceTick final : public Event {
    static_assert(Device::stepReach == StepReach::Cpu || std::is_same_v<Device, TimerChannel>,
                  "the run loop takes every tick that touches only devices for a timer's");

public:
    DeviceTick(Device& device, const char* name)
        : Event(Device::stepReach == StepReach::Devices), device(device), label(name) {}
    // A device stopped and started again while this tick was out of the
    // queue has queued it afresh already; re-arming it as well would count
    // twice per period.
    bool repeats() override { return device.keepsTicking() && !isQueued(); }
    std::uint32_t delay() override { return device.tickPeriod(); }
    void fire() override { device.countStep(); }
    std::int64_t fireAndRearm() override {
        fire();
        if (repeats()) return delay();
        return doesNotRepeat;
    }
    const char* name() const override { return label; }
    void release() override {}

private:
    Device& device;
    const char* label;
};
