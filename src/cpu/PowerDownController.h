#pragma once
#include <array>
#include <cstdint>

class Chip;

enum class PowerMode : std::int32_t {
    ActiveHigh = 0,
    ActiveMedium = 1,
    Subactive = 2,
    SleepHigh = 3,
    SleepMedium = 4,
    Subsleep = 5,
    Watch = 6,
    Standby = 7,
};

// Holds the CPU's power mode, decides what SLEEP does and which interrupt
// sources wake a halted CPU.
class PowerDownController {
public:
    explicit PowerDownController(Chip& chip);

    bool isHalted() const { return powerMode >= PowerMode::SleepHigh; }
    void enterSleep();
    void interruptWake(int source);
    void clearPowerDown();

    PowerMode powerMode = PowerMode::ActiveHigh;

private:
    Chip& chip;
    std::array<std::array<PowerMode, 32>, 8> transitionTable{};
};
