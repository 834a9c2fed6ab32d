#pragma once
// Random keys on the calculator firmware for a stretch of machine time, as
// hands do them: typed keys, mouse-style presses and releases, presses that
// overlap, presses while the firmware computes, OFF and ON again.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Machine.h"

struct SoakFigures {
    std::uint64_t machineStates = 0;  // emulated time covered
    std::uint64_t keyPresses = 0;
    std::size_t heapAtStart = 0;  // bytes, after start-up
    std::size_t heapAtEnd = 0;
    std::size_t queueAtStart = 0;  // entries
    std::size_t queueAtEnd = 0;
    // Every display reading that decoded to neither a number nor a message,
    // a run loop that hung, a queue or heap that grew.
    std::vector<std::string> faults;
};

class Soak {
public:
    Soak(const std::vector<std::uint8_t>& rom, std::uint32_t seed);

    // Random key actions until `states` of machine time have passed or
    // `actions` have been made, whichever comes first; then every key is let
    // go and the firmware left to settle.
    SoakFigures run(std::uint64_t states, std::uint64_t actions);

private:
    std::uint32_t random(std::uint32_t below);
    KeyNumber randomKey();
    void act();
    void typeKey(KeyNumber keyNumber);
    void press(KeyNumber keyNumber);
    void release(KeyNumber keyNumber);
    // Runs `states` of machine time, or until the CPU sleeps with time
    // standing still.
    void runFor(std::uint64_t states);
    void checkDisplay();

    MachineHandle ownedMachine;
    Machine& machine = *ownedMachine;
    std::uint64_t seed;
    SoakFigures figures;
};

// The firmware the program embeds, as the build made it.
std::vector<std::uint8_t> builtFirmware();

// The figures, one to a line, then the faults.
std::string describeFigures(const SoakFigures& figures);
