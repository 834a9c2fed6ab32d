#include "memory/Chip.h"

#include <cstddef>

#include "core/KeyCode.h"
#include "core/Machine.h"
#include "memory/KeyMatrix.h"

using namespace KeyMatrix;

namespace {

PortPin& portPin(Chip& chip, PinRef ref) {
    switch (ref.port) {
        case 1: return *chip.port1[ref.bit];
        case 3: return *chip.port3[ref.bit];
        default: return *chip.port4[ref.bit];
    }
}

// A key switch joins its return line (SW.1) to its scan line (SW.3) while
// held; its SW.2 is wired to nothing.
void layKeyMatrix(Chip& chip) {
    BoardNetwork& network = chip.network;
    auto key = [&chip](KeyCode keyCode) -> Switch& { return chip.keySwitch(keyNumberOf(keyCode)); };
    auto returnLine = [&chip](int line) -> Node& { return chip.pinFunctionSwitches[line]->sw1; };

    for (const ReturnLineKeys& keys : keysOnReturnLines)
        for (const KeyCode keyCode : keys.keyCodes)
            if (keyCode != none) network.connect(key(keyCode).sw1, returnLine(keys.line));

    for (std::size_t scan = 0; scan < scanPins.size(); ++scan)
        for (const ReturnLineKeys& keys : keysOnReturnLines)
            if (const KeyCode keyCode = keys.keyCodes[scan]; keyCode != none)
                network.connect(key(keyCode).sw3, portPin(chip, scanPins[scan]).pin);

    // The key on "VSS" pulls its line low whatever the port pins do, also in
    // standby; its SW.1 carries the pull-up that keeps the line high otherwise.
    for (const ReturnLineKeys& keys : keysOnReturnLines)
        if (const KeyCode keyCode = keys.keyCodes[vssScan]; keyCode != none) {
            network.connect(key(keyCode).sw1, network.vccWeak);
            network.connect(key(keyCode).sw3, network.vss);
        }
}

// Each interrupt input is pulled up, so it is high while it owns its line
// and nothing pulls the line down.
void layReturnLines(Chip& chip) {
    BoardNetwork& network = chip.network;
    for (const ReturnLine& line : returnLines) {
        Switch& function = *chip.pinFunctionSwitches[line.index];
        if (line.fixedPin) network.connect(function.sw1, portPin(chip, *line.fixedPin).pin);
        network.connect(function.sw2, portPin(chip, line.functionPin).pin);
        IrqPin& irq = chip.irqPins[line.index];
        network.connect(function.sw3, irq.node);
        network.connect(irq.node, network.vccWeak);
    }
}

// Standby order: port 1 and port 3 interleaved from bit 0, then port 4.
template <typename Action>
void forEachPortPin(Chip& chip, Action action) {
    for (std::size_t bit = 0; bit < chip.port1.size(); ++bit) {
        action(*chip.port1[bit]);
        action(*chip.port3[bit]);
    }
    for (PortPin* pin : chip.port4) action(*pin);
}

}  // namespace

// Every node starts Floating and every switch in state 0, so no IrqPin sees
// an edge while the wires are laid: a change out of Floating is none.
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
    portPinStore.reserve(port1.size() + port3.size() + port4.size());
    auto makePin = [this] { return portPinStore.emplace_back(std::make_unique<PortPin>(network)).get(); };
    for (auto& pin : port1) pin = makePin();
    for (auto& pin : port3) pin = makePin();
    for (auto& pin : port4) pin = makePin();

    switchStore.reserve(keySwitches.size() + pinFunctionSwitches.size());
    auto makeSwitch = [this] { return switchStore.emplace_back(std::make_unique<Switch>(network)).get(); };
    for (auto& key : keySwitches) key = makeSwitch();
    for (auto& function : pinFunctionSwitches) function = makeSwitch();

    layKeyMatrix(*this);
    layReturnLines(*this);
}

Chip::~Chip() = default;

void Chip::floatPorts() {
    forEachPortPin(*this, [](PortPin& pin) {
        pin.savedDirection = pin.direction.state();
        pin.direction.setState(0);
    });
    network.reevaluate();
}

void Chip::restorePorts() {
    forEachPortPin(*this, [](PortPin& pin) { pin.direction.setState(pin.savedDirection); });
    network.reevaluate();
}

// The mode bits in ascending order, as the write stores them.
void Chip::portModeWritten(RegisterBits RegisterFile::* modeRegister) {
    for (int bit = 0; bit < 8; ++bit)
        for (const ReturnLine& line : returnLines)
            if (line.modeRegister == modeRegister && line.modeBit == bit)
                pinFunctionSwitches[line.index]->setState((registers.*modeRegister)[bit]);
    network.reevaluate();
}

void Chip::powerModeChanged() {
    timerA.update();
    timerC.update();
    timerFH.update();
    timerFL.update();
    timerG.update();
    watchdog.update();
}
