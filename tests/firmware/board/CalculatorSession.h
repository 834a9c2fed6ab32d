#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Machine.h"

// The calculator's firmware running on the emulated machine, typed on as the
// headless runner types (--type): each key held 480,000 states, then left up
// as long. Machine time stands still while the CPU sleeps, so a key whose
// work is done, and after which the CPU sleeps with nothing but a key able to
// wake it, ends there, as the runner's wait for it would.
class CalculatorSession {
public:
    static constexpr std::uint32_t typedKeyDuration = 60;  // x 8,000 states, as --type
    static constexpr std::uint64_t typedKeyStates = 2 * typedKeyDuration * 8'000;

    // The machine after reset and start-up, idle.
    explicit CalculatorSession(const std::vector<std::uint8_t>& rom);

    // Types one key; false if the firmware was neither idle nor still
    // running instructions when the key's time was up (stuck halted).
    bool type(int keyNumber);
    bool type(const std::vector<int>& keyNumbers);

    // Runs until the CPU is idle, or `states` have passed; false if neither
    // happens within a bounded number of run-loop turns.
    bool runUntilIdle(std::uint64_t states);

    // The CPU sleeps, no interrupt is requested and nothing is queued but the
    // host's callback (and the end of a run): no timer runs and no key is on
    // its way, so only a new key can wake the CPU.
    bool idle() const;

    // The display as the runner prints it ("-1,234.56 [SHIFT BEGIN]").
    std::string display();

private:
    // The host clock of the machine's EventCallback: one tick a reading, at
    // a frequency that makes the callback's period its longest, as on a host
    // that runs the machine much faster than real time. The same every run,
    // so that every run is the same.
    class SteppingClock final : public HostClock {
    public:
        std::uint64_t counter() override { return ++now; }
        std::uint64_t frequency() override { return 100'000'000'000; }
        void sleepMilliseconds(unsigned) override {}

    private:
        std::uint64_t now = 0;
    };
    SteppingClock clock;

public:
    Machine machine{nullptr, nullptr, clock};
};

// The firmware the program embeds, as the build made it.
const std::vector<std::uint8_t>& firmwareImage();
