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
    // SLEEP: the transition that the control bits select from this mode.
    void enterSleep();
    // At interrupt acceptance: a source that wakes the halted mode returns
    // the CPU to the executing mode that LSON and MSON select.
    void interruptWake(int vector);
    // CPU reset: mode 0; LSON, SSBY, MSON and DTON cleared, TMA3 kept.
    void clearPowerDown();

    // Bit 0 LSON, 1 MSON, 2 SSBY, 3 TMA3 (TMA bit 3), 4 DTON.
    unsigned controlIndex() const;

    PowerMode powerMode = PowerMode::ActiveHigh;

private:
    void changeMode(PowerMode next);

    Chip& chip;
    std::array<std::array<PowerMode, 32>, 8> transitionTable{};
};
