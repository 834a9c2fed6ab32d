#include "devices/TickedDevice.h"

#include "core/Event.h"
#include "core/Machine.h"

class TickedDevice::Tick final : public Event {
public:
    Tick(TickedDevice& device, const char* name, StepReach reach) : device(device), label(name), reach(reach) {}
    // A device stopped and started again while this tick was out of the
    // queue has queued it afresh already; re-arming it as well would count
    // twice per period.
    bool repeats() override { return device.keepsTicking() && !isQueued(); }
    std::uint32_t delay() override { return device.tickPeriod(); }
    void fire() override { device.countStep(); }
    const char* name() const override { return label; }
    void release() override {}
    bool touchesOnlyDevices() const override { return reach == StepReach::Devices; }

private:
    TickedDevice& device;
    const char* label;
    const StepReach reach;
};

TickedDevice::TickedDevice(Machine& owner, const char* name, StepReach reach)
    : machine(owner),
      powerMode(owner.powerDown.powerMode),
      tickEvent(std::make_unique<Tick>(*this, name, reach)) {}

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

Event& TickedDevice::tick() { return *tickEvent; }
