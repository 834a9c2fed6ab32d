#include "memory/Chip.h"

#include "core/Machine.h"

// STUB: construction without board wiring; to be completed.
Chip::Chip(Machine& owner)
    : machine(owner),
      adConverter(owner),
      timerA(owner, TimerId::A),
      timerC(owner, TimerId::C),
      timerFL(owner, TimerId::FL),
      timerFH(owner, TimerId::FH),
      timerG(owner, TimerId::G),
      watchdog(owner),
      irqPins{{{*this, 0}, {*this, 1}, {*this, 2}, {*this, 3}, {*this, 4}}},
      registers(*this) {
    auto makePin = [this] { return portPinStore.emplace_back(std::make_unique<PortPin>(network)).get(); };
    for (auto& pin : port1) pin = makePin();
    for (auto& pin : port3) pin = makePin();
    for (auto& pin : port4) pin = makePin();
    auto makeSwitch = [this] { return switchStore.emplace_back(std::make_unique<Switch>(network)).get(); };
    for (auto& key : keySwitches) key = makeSwitch();
    for (auto& function : pinFunctionSwitches) function = makeSwitch();
}

Chip::~Chip() = default;

void Chip::floatPorts() {}
void Chip::restorePorts() {}
void Chip::powerModeChanged() {}
