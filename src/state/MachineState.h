#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "memory/Chip.h"

class Machine;

inline constexpr std::size_t portPinCount =
    std::tuple_size_v<decltype(Chip::port1)> + std::tuple_size_v<decltype(Chip::port3)> + std::tuple_size_v<decltype(Chip::port4)>;
// Three switches a port pin, then the pin-function and the key switches.
inline constexpr std::size_t boardSwitchCount = 3 * portPinCount + std::tuple_size_v<decltype(Chip::pinFunctionSwitches)> +
                                                std::tuple_size_v<decltype(Chip::keySwitches)>;
inline constexpr std::size_t irqPinCount = std::tuple_size_v<decltype(Chip::irqPins)>;
inline constexpr std::size_t timerCount = 5;

// What a queued event is, so that a restored machine can queue the same one.
enum class SavedEventKind : std::uint8_t {
    HostCallback = 0,  // the EventCallback
    TimerA = 1,        // the tick of a timer channel, in TimerId order
    TimerC = 2,
    TimerFL = 3,
    TimerFH = 4,
    TimerG = 5,
    Watchdog = 6,       // the watchdog's tick
    AdConversion = 7,   // the A/D converter's completion
    KeyPressDown = 8,
    KeyPressUp = 9,
    KeyPressTimed = 10,
};
inline constexpr std::uint8_t savedEventKindCount = 11;

inline bool isKeyPress(SavedEventKind kind) {
    return kind == SavedEventKind::KeyPressDown || kind == SavedEventKind::KeyPressUp ||
           kind == SavedEventKind::KeyPressTimed;
}

// One queue entry: the event's identity, its remaining time and, for a key
// press, what the event holds.
struct SavedEvent {
    SavedEventKind kind;
    // Due time minus machine time; negative when the last instruction of a
    // slice ran past it.
    std::int64_t remaining = 0;
    std::uint8_t keyNumber = 0;  // key presses
    std::uint32_t duration = 0;  // KeyPressTimed, in units of 8,000 states
    bool pressed = false;        // KeyPressTimed: its key went down already

    bool operator==(const SavedEvent&) const = default;
};

struct SavedTimer {
    std::int32_t period = -1;  // states per count; -1 no clock
    bool scheduled = false;

    bool operator==(const SavedTimer&) const = default;
};

// Everything that makes up the machine between two slices. The CPU's slice
// bookkeeping (budget and states so far) is set afresh by every slice and
// is not part of it.
struct MachineState {
    // CPU
    std::uint16_t pc = 0;
    std::array<std::uint16_t, 8> registers{};  // R0 to R7
    std::uint8_t ccr = 0;
    std::uint32_t pendingInterrupts = 0;
    std::uint8_t powerMode = 0;

    std::uint64_t machineTime = 0;
    std::vector<std::uint8_t> memory;          // all 64 KiB as stored
    std::vector<std::uint8_t> registerFile;    // in the order of StateFormat.md
    std::array<SavedTimer, timerCount> timers{};  // in TimerId order
    bool watchdogScheduled = false;
    std::vector<std::uint8_t> switchStates;    // in the order of StateFormat.md
    std::array<std::uint8_t, portPinCount> savedDirections{};  // P10-P17, P30-P37, P40-P43
    std::array<std::uint8_t, irqPinCount> edgeSelects{};       // IRQ0-IRQ4
    // The EventCallback's period adapts to the host's speed; it is kept so
    // that slices, and with them the moments interrupts are taken, continue
    // as they would have.
    std::uint32_t callbackPeriod = 0;
    std::vector<SavedEvent> events;  // in queue order

    bool operator==(const MachineState&) const = default;
};

// Sizes of the variable parts, fixed by the machine's construction.
inline constexpr std::size_t memorySize = 0x10000;
// The most key presses a state holds queued: far more than the programs
// queue at once (the window one key at a time, abacor-run no more than this
// between two runs), few enough that the queue stays short.
inline constexpr std::size_t longestKeyQueue = 256;
// The longest event queue a state holds: the EventCallback and an event for
// each device (the kinds before the key presses), once each, then the keys.
inline constexpr std::size_t longestQueue =
    static_cast<std::size_t>(SavedEventKind::KeyPressDown) + longestKeyQueue;
// Far beyond any run (18,000 years of machine time at 8,000,000 states a
// second), and far enough below the end of the counter that no due time
// wraps around it. A machine that has run past it is not saved, so that
// every state saved can be read again.
inline constexpr std::uint64_t latestMachineTime = std::uint64_t{1} << 62;
std::size_t registerFileSize();
// A register's byte in a state's register file, bit n for bit n; the
// register must have storage.
std::uint8_t storedRegister(const MachineState& state, std::uint16_t address);
// The read latches of SSR1, SSR2 and TCSRF in a state's register file.
std::span<const std::uint8_t> readLatches(const MachineState& state);

// The machine as it stands between two slices. Fails, saying why, if the
// queue holds an event that no state can describe (one of a host program's
// own), or more than longestKeyQueue key presses, or if machine time has
// passed latestMachineTime.
std::variant<MachineState, std::string> captureMachineState(Machine& machine);

// Puts a captured state into a machine that has just been constructed and
// given its ROM image. The state must have passed the reader's checks.
void restoreMachineState(Machine& machine, const MachineState& state);
