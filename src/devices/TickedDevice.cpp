#include "devices/TickedDevice.h"

#include <cstddef>

#include "core/Event.h"
#include "core/Machine.h"

class TickedDevice::Tick final : public Event {
public:
    Tick(TickedDevice& device, const char* name) : device(device), label(name) {}
    // A device stopped and started again while this tick was out of the
    // queue has queued it afresh already; re-arming it as well would count
    // twice per period.
    bool repeats() override { return device.keepsTicking() && !device.machine.eventQueue.contains(*this); }
    std::uint32_t delay() override { return device.tickPeriod(); }
    void fire() override { device.countStep(); }
    const char* name() const override { return label; }
    void release() override {}

private:
    TickedDevice& device;
    const char* label;
};

TickedDevice::TickedDevice(Machine& owner, const char* name)
    : machine(owner), tickEvent(std::make_unique<Tick>(*this, name)) {}

TickedDevice::~TickedDevice() = default;

void TickedDevice::start() {
    if (scheduled) return;
    scheduled = true;
    machine.schedule(*tickEvent);
}

void TickedDevice::stop() {
    if (!scheduled) return;
    machine.cancel(*tickEvent);
    scheduled = false;
}

void TickedDevice::run(bool running) {
    if (running)
        start();
    else
        stop();
}

Clock TickedDevice::clockInThisMode(const ClockByMode& clockByMode) const {
    return clockByMode[static_cast<std::size_t>(machine.powerDown.powerMode)];
}

Event& TickedDevice::tick() { return *tickEvent; }
