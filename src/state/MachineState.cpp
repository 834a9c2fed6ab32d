#include "state/MachineState.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "core/EventCallback.h"
#include "core/KeyPressEvents.h"
#include "core/Machine.h"
#include "memory/MemoryMap.h"
#include "memory/RegisterTable.h"

namespace {

// Every switch of the board in the file's order: the direction, pull-up and
// data switches of P10-P17, P30-P37 and P40-P43, the pin-function switches
// of IRQ0-IRQ4, the key switches 0-40.
std::vector<Switch*> boardSwitches(Chip& chip) {
    std::vector<Switch*> switches;
    for (const auto* port : {&chip.port1, &chip.port3})
        for (PortPin* pin : *port) switches.insert(switches.end(), {&pin->direction, &pin->pullUp, &pin->data});
    for (PortPin* pin : chip.port4) switches.insert(switches.end(), {&pin->direction, &pin->pullUp, &pin->data});
    switches.insert(switches.end(), chip.pinFunctionSwitches.begin(), chip.pinFunctionSwitches.end());
    switches.insert(switches.end(), chip.keySwitches.begin(), chip.keySwitches.end());
    return switches;
}

std::vector<PortPin*> portPins(Chip& chip) {
    std::vector<PortPin*> pins(chip.port1.begin(), chip.port1.end());
    pins.insert(pins.end(), chip.port3.begin(), chip.port3.end());
    pins.insert(pins.end(), chip.port4.begin(), chip.port4.end());
    return pins;
}

std::array<TimerChannel*, timerCount> timers(Chip& chip) {
    return {&chip.timerA, &chip.timerC, &chip.timerFL, &chip.timerFH, &chip.timerG};
}

// The register file as bytes: each register of the table (a bit register
// packed bit n to bit n), then the read latches of the flag registers, then
// what no address reads: the Timer G counter and Timer C's reload value.
// One function serves both directions so that the order cannot differ.
template <typename Visit>
void visitRegisterFile(RegisterFile& file, Visit visit) {
    for (const RegisterRow& row : registerTable) {
        if (row.bits) {
            RegisterBits& bits = file.*row.bits;
            std::uint8_t packed = 0;
            for (int n = 0; n < 8; ++n) packed = static_cast<std::uint8_t>(packed | bits[n] << n);
            visit(packed);
            for (int n = 0; n < 8; ++n) bits[n] = (packed >> n & 1) != 0;
        } else if (row.byte) {
            visit(file.*row.byte);
        }
    }
    for (const FlagRegister& flags : flagRegisters) {
        std::uint8_t latch = file.*flags.latch ? 1 : 0;
        visit(latch);
        file.*flags.latch = latch != 0;
    }
    visit(file.timerGCounter);
    visit(file.TLC);
}

std::optional<SavedEvent> describeEvent(Machine& machine, Event* event) {
    if (event == &machine.callbackEvent()) return SavedEvent{SavedEventKind::HostCallback};
    const auto channels = timers(machine.chip);
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (event == &channels[i]->tick())
            return SavedEvent{static_cast<SavedEventKind>(static_cast<std::size_t>(SavedEventKind::TimerA) + i)};
    if (event == &machine.chip.watchdog.tick()) return SavedEvent{SavedEventKind::Watchdog};
    if (event == &machine.chip.adConverter.completion()) return SavedEvent{SavedEventKind::AdConversion};
    if (const auto* down = dynamic_cast<const KeyPressDown*>(event))
        return SavedEvent{SavedEventKind::KeyPressDown, 0, static_cast<std::uint8_t>(down->key().value)};
    if (const auto* up = dynamic_cast<const KeyPressUp*>(event))
        return SavedEvent{SavedEventKind::KeyPressUp, 0, static_cast<std::uint8_t>(up->key().value)};
    if (const auto* timed = dynamic_cast<const KeyPressTimed*>(event))
        return SavedEvent{SavedEventKind::KeyPressTimed, 0, static_cast<std::uint8_t>(timed->key().value),
                          timed->holdUnits(), timed->isPressed()};
    return std::nullopt;
}

// The event a saved entry names, in the machine it is restored into; key
// presses are created anew and own themselves as usual.
Event& eventFor(Machine& machine, const SavedEvent& saved) {
    switch (saved.kind) {
        case SavedEventKind::HostCallback: return machine.callbackEvent();
        case SavedEventKind::TimerA:
        case SavedEventKind::TimerC:
        case SavedEventKind::TimerFL:
        case SavedEventKind::TimerFH:
        case SavedEventKind::TimerG:
            return timers(machine.chip)[static_cast<std::size_t>(saved.kind) -
                                        static_cast<std::size_t>(SavedEventKind::TimerA)]->tick();
        case SavedEventKind::Watchdog: return machine.chip.watchdog.tick();
        case SavedEventKind::AdConversion: return machine.chip.adConverter.completion();
        case SavedEventKind::KeyPressDown: return *new KeyPressDown(machine.chip, KeyNumber{saved.keyNumber});
        case SavedEventKind::KeyPressUp: return *new KeyPressUp(machine.chip, KeyNumber{saved.keyNumber});
        case SavedEventKind::KeyPressTimed:
            return *new KeyPressTimed(machine.chip, KeyNumber{saved.keyNumber}, saved.duration, saved.pressed);
    }
    return machine.callbackEvent();
}

// The registers of the table below the index that have storage, and so a
// byte in the state.
std::size_t storedRegistersBefore(std::size_t index) {
    const auto rows = std::span(registerTable).first(index);
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const RegisterRow& row) { return row.bits || row.byte; }));
}

}  // namespace

std::size_t registerFileSize() {
    return storedRegistersBefore(registerTable.size()) + flagRegisters.size() + 2;  // + the Timer G counter and TLC
}

std::uint8_t storedRegister(const MachineState& state, std::uint16_t address) {
    return state.registerFile[storedRegistersBefore(address - MemoryMap::registerStart)];
}

std::span<const std::uint8_t> readLatches(const MachineState& state) {
    return std::span(state.registerFile).subspan(storedRegistersBefore(registerTable.size()), flagRegisters.size());
}

std::variant<MachineState, std::string> captureMachineState(Machine& machine) {
    MachineState state;
    state.pc = machine.cpu.pc;
    for (int n = 0; n < 8; ++n) state.registers[n] = machine.cpu.wordRegister(n);
    state.ccr = machine.cpu.ccr();
    state.pendingInterrupts = machine.pendingInterrupts();
    state.powerMode = static_cast<std::uint8_t>(machine.powerDown.powerMode);
    state.machineTime = machine.machineTime();

    const auto& memory = machine.addressSpace.contents();
    state.memory.assign(memory.begin(), memory.end());
    visitRegisterFile(machine.chip.registers, [&state](std::uint8_t& byte) { state.registerFile.push_back(byte); });

    const auto channels = timers(machine.chip);
    for (std::size_t i = 0; i < channels.size(); ++i) state.timers[i] = {channels[i]->period, channels[i]->scheduled};
    state.watchdogScheduled = machine.chip.watchdog.scheduled;

    for (const Switch* board : boardSwitches(machine.chip)) state.switchStates.push_back(board->state());
    const auto pins = portPins(machine.chip);
    for (std::size_t i = 0; i < pins.size(); ++i) state.savedDirections[i] = pins[i]->savedDirection;
    for (std::size_t i = 0; i < state.edgeSelects.size(); ++i)
        state.edgeSelects[i] = static_cast<std::uint8_t>(machine.chip.irqPins[i].edgeSelect);

    state.callbackPeriod = machine.callbackEvent().period;
    std::size_t keyPresses = 0;
    for (const EventQueue::Entry& entry : machine.eventQueue.list()) {
        std::optional<SavedEvent> saved = describeEvent(machine, entry.event);
        if (!saved) return std::string("the event queue holds ") + entry.event->name() + ", which a state cannot hold";
        if (isKeyPress(saved->kind) && ++keyPresses > longestKeyQueue)
            return "more key presses are queued than a state holds (" + std::to_string(longestKeyQueue) + ")";
        saved->remaining = static_cast<std::int64_t>(entry.due - machine.machineTime());
        state.events.push_back(*saved);
    }
    if (state.machineTime > latestMachineTime)
        return "its machine time has passed 2^62 states, beyond what a state holds";
    return state;
}

void restoreMachineState(Machine& machine, const MachineState& state) {
    // The board first: the levels its nets resolve to may raise interrupt
    // requests and set request flags, which the CPU and register state
    // restored after them overwrite.
    const auto switches = boardSwitches(machine.chip);
    for (std::size_t i = 0; i < switches.size(); ++i) switches[i]->setState(state.switchStates[i]);
    machine.chip.reevaluate();
    const auto pins = portPins(machine.chip);
    for (std::size_t i = 0; i < pins.size(); ++i) pins[i]->savedDirection = state.savedDirections[i];
    for (std::size_t i = 0; i < state.edgeSelects.size(); ++i) machine.chip.irqPins[i].edgeSelect = state.edgeSelects[i];

    std::size_t next = 0;
    visitRegisterFile(machine.chip.registers, [&state, &next](std::uint8_t& byte) { byte = state.registerFile[next++]; });
    machine.addressSpace.restoreContents(state.memory);

    machine.cpu.pc = state.pc;
    for (int n = 0; n < 8; ++n) machine.cpu.setWordRegister(n, state.registers[n]);
    machine.cpu.setCcr(state.ccr);
    machine.requests = state.pendingInterrupts;
    machine.powerDown.powerMode = static_cast<PowerMode>(state.powerMode);
    machine.now = state.machineTime;

    // The queue of the new machine (its EventCallback and the ticks its chip
    // reset started) gives way to the saved one. Inserting from the last
    // entry to the first puts each in front of those already in, which
    // rebuilds the saved order also among equal due times.
    while (!machine.eventQueue.empty()) machine.eventQueue.takeEarliest();
    const auto channels = timers(machine.chip);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i]->period = state.timers[i].period;
        channels[i]->scheduled = state.timers[i].scheduled;
    }
    machine.chip.watchdog.scheduled = state.watchdogScheduled;
    machine.callbackEvent().period = state.callbackPeriod;
    for (auto saved = state.events.rbegin(); saved != state.events.rend(); ++saved)
        machine.eventQueue.insert(eventFor(machine, *saved),
                                  machine.machineTime() + static_cast<std::uint64_t>(saved->remaining));
}
