#pragma once
#include <cstdint>

#include "devices/TickedDevice.h"

// Timer W: counts TCW every 8192 states while on; an overflow resets the CPU.
class Watchdog final : public TickedDevice {
public:
    static constexpr std::uint32_t statesPerCount = 8192;
    // An overflow resets the CPU.
    static constexpr StepReach stepReach = StepReach::Cpu;

    explicit Watchdog(Machine& machine);

    // Start while clocked, otherwise stop.
    void update();
    // WDON is set and the power mode feeds the watchdog's clock.
    bool isClocked() const;

private:
    friend class DeviceTick<Watchdog>;
    // Re-armed while WDON is set, also when a change of power mode stopped
    // the watchdog while its tick was out of the queue for the slice: the
    // tick keeps its rhythm through the mode without a clock.
    bool keepsTicking() const;
    std::uint32_t tickPeriod() const { return statesPerCount; }
    void countStep();
};
