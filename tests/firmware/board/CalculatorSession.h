#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/KeyPressEvents.h"
#include "core/Machine.h"
#include "support/SteppingClock.h"

// The calculator's firmware running on the emulated machine, typed on as the
// headless runner types (--type): each key held 480,000 states, then left up
// as long. Machine time stands still while the CPU sleeps, so a key whose
// work is done, and after which the CPU sleeps with nothing but a key able to
// wake it, ends there, as the runner's wait for it would.
class CalculatorSession {
public:
    static constexpr std::uint32_t typedKeyDuration = 60;  // in KeyPressTimed units, as --type
    static constexpr std::uint64_t typedKeyStates = 2 * typedKeyDuration * KeyPressTimed::statesPerUnit;

    // The machine after reset and start-up, idle.
    explicit CalculatorSession(const std::vector<std::uint8_t>& rom);
    // The same with `start` in place of the reset, for a machine given the
    // ROM image: a state restored, say.
    CalculatorSession(const std::vector<std::uint8_t>& rom, const std::function<void(Machine&)>& start);

    // Types one key; false if the machine neither comes to rest nor reaches
    // the key's end within a bounded number of run-loop turns.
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
    // The run loop's callback at its longest period, as on a host that runs
    // the machine much faster than real time; the same every run, so that
    // every run is the same.
    SteppingClock clock;

public:
    MachineHandle ownedMachine = makeMachine(nullptr, nullptr, clock);
    Machine& machine = *ownedMachine;
};

// The firmware the program embeds, as the build made it.
const std::vector<std::uint8_t>& firmwareImage();
// Another build of it, with all its code moved: the ROM image of a new
// version whose user data keeps its layout.
const std::vector<std::uint8_t>& movedFirmwareImage();
