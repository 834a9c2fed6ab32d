/*
 * Keeps a device's tick in the machine's queue at most once: start and stop test and flip
 * scheduled, so a repeated call neither queues the tick twice nor cancels a tick that is absent.
 */
#include "devices/TickedDevice.h"

#include "core/Machine.h"

TickedDevice::TickedDevice(Machine& owner, std::unique_ptr<Event> tick)
    : machine(owner), powerMode(owner.powerDown.powerMode), tickEvent(std::move(tick)) {}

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
