#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/KeyCode.h"
#include "devices/AdConverter.h"
#include "devices/BoardNetwork.h"
#include "devices/IrqPin.h"
#include "devices/PortPin.h"
#include "devices/Switch.h"
#include "devices/TimerChannel.h"
#include "devices/Watchdog.h"
#include "memory/RegisterFile.h"

class Machine;

// Everything of the calculator but the CPU state and the memory: the
// register file, the timers, the A/D converter and the board with its port
// pins, interrupt inputs and key switches.
class Chip {
public:
    explicit Chip(Machine& machine);
    ~Chip();
    Chip(const Chip&) = delete;
    Chip& operator=(const Chip&) = delete;

    std::uint8_t readRegister(unsigned index) { return registers.readRegister(index); }
    void writeRegister(unsigned index, std::uint8_t value) { registers.writeRegister(index, value); }
    void resetRegisters() { registers.reset(); }

    void reevaluate() { network.reevaluate(); }
    Switch& keySwitch(KeyNumber key) { return *keySwitches[static_cast<std::size_t>(key.value)]; }
    void floatPorts();
    void restorePorts();
    // After a write of PMR1 or PMR2: each return line whose mode bit the register
    // holds goes to its interrupt input (1) or its port pin (0).
    void portModeWritten(RegisterBits RegisterFile::* modeRegister);
    void powerModeChanged();

    Machine& machine;
    BoardNetwork network;
    AdConverter adConverter;
    TimerChannel timerA;
    TimerChannel timerC;
    TimerChannel timerFL;
    TimerChannel timerFH;
    TimerChannel timerG;
    Watchdog watchdog;
    std::array<PortPin*, 8> port1{};
    std::array<PortPin*, 8> port3{};
    std::array<PortPin*, 4> port4{};
    std::array<IrqPin, 5> irqPins;
    std::array<Switch*, 5> pinFunctionSwitches{};  // index 0..4 = IRQ0..IRQ4
    std::array<Switch*, Keys::count + 1> keySwitches{};  // by KeyNumber; 0 is wired to nothing
    RegisterFile registers;

private:
    // Owners of the board objects that the arrays above point to.
    std::vector<std::unique_ptr<PortPin>> portPinStore;
    std::vector<std::unique_ptr<Switch>> switchStore;
};
