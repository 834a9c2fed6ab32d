#pragma once
#include <array>
#include <cstdint>
#include <memory>

class Machine;
class Event;

// Whether a power mode feeds a device's clock: always, only while the device
// counts on the subclock, or never. One entry per power mode 0-7.
enum class Clock : std::uint8_t { Yes, Subclock, No };
using ClockByMode = std::array<Clock, 8>;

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
    TickedDevice(Machine& machine, const char* name);

    // start() when running, otherwise stop().
    void run(bool running);
    // The entry of the current power mode.
    Clock clockInThisMode(const ClockByMode& clockByMode) const;

    virtual bool keepsTicking() const = 0;
    virtual std::uint32_t tickPeriod() const = 0;
    virtual void countStep() = 0;

    Machine& machine;

private:
    class Tick;
    std::unique_ptr<Tick> tickEvent;
};
