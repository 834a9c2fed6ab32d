#include "state/StateReader.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/EventCallback.h"
#include "core/KeyPressEvents.h"
#include "devices/Watchdog.h"
#include "memory/RegisterAddresses.h"
#include "state/StateBytes.h"
#include "state/StateFormat.h"

namespace {

constexpr std::int32_t longestTimerPeriod = 8'192'000;
constexpr std::uint8_t powerModeCount = 8;

// An event record, or why no machine queues such an event.
std::variant<SavedEvent, const char*> readEvent(ByteReader& in) {
    const std::uint8_t kind = in.get8();
    SavedEvent event{static_cast<SavedEventKind>(kind)};
    event.remaining = static_cast<std::int64_t>(in.get64());
    event.keyNumber = in.get8();
    event.duration = in.get32();
    const std::uint8_t pressed = in.get8();
    event.pressed = pressed == 1;
    if (kind >= savedEventKindCount) return "an event it names does not exist";
    if (isKeyPress(event.kind) != KeyNumber{event.keyNumber}.isValid())
        return "an event names a key it does not press";
    // Only a timed key press has a hold time and a key that went down.
    if (pressed > 1 || (event.kind != SavedEventKind::KeyPressTimed && (event.duration != 0 || event.pressed)))
        return "an event holds what its kind does not have";
    return event;
}

// The longest delay the event is queued with, which its remaining time
// cannot exceed. An EventCallback due later than its period would keep the
// host from its window for as long.
std::uint64_t longestDelay(const SavedEvent& event, const MachineState& state) {
    switch (event.kind) {
        case SavedEventKind::HostCallback: return state.callbackPeriod;
        case SavedEventKind::TimerA:
        case SavedEventKind::TimerC:
        case SavedEventKind::TimerFL:
        case SavedEventKind::TimerFH:
        case SavedEventKind::TimerG: return longestTimerPeriod;
        case SavedEventKind::Watchdog: return Watchdog::statesPerCount;
        case SavedEventKind::KeyPressTimed:
            // The hold time as the event computes it, in 32 bits.
            return event.pressed ? static_cast<std::uint32_t>(event.duration * KeyPressTimed::statesPerUnit) : 0;
        case SavedEventKind::AdConversion:
        case SavedEventKind::KeyPressDown:
        case SavedEventKind::KeyPressUp: return 0;  // due at once
    }
    return 0;
}

// The queue as a machine can have it: due times in order, not before time
// 0 and not later than each event's delay, one EventCallback, each device's
// event at most once. A device that says it has queued its tick never
// queues it again, so the tick must be there or the device stops for good;
// a timer's tick is there only while the timer says so (the watchdog's
// keeps its rhythm through a power mode that stops the watchdog).
std::optional<std::string> checkQueue(const MachineState& state) {
    std::array<std::size_t, savedEventKindCount> counts{};
    std::uint64_t previousDue = 0;
    for (const SavedEvent& event : state.events) {
        // Added unsigned, a remaining time that reaches before time 0 wraps
        // round beyond machine time.
        const std::uint64_t due = state.machineTime + static_cast<std::uint64_t>(event.remaining);
        if (event.remaining < 0 && due > state.machineTime) return "an event is due before machine time 0";
        if (event.remaining > 0 && static_cast<std::uint64_t>(event.remaining) > longestDelay(event, state))
            return "an event is due later than it can be";
        if (due < previousDue) return "the event queue is out of order";
        previousDue = due;
        ++counts[static_cast<std::size_t>(event.kind)];
    }
    const auto count = [&counts](SavedEventKind kind) { return counts[static_cast<std::size_t>(kind)]; };
    if (count(SavedEventKind::KeyPressDown) + count(SavedEventKind::KeyPressUp) + count(SavedEventKind::KeyPressTimed) >
        longestKeyQueue)
        return "more key presses queued than a state holds";
    if (count(SavedEventKind::HostCallback) != 1)
        return "the event queue must hold the EventCallback once";
    for (std::size_t kind = 0; kind < counts.size(); ++kind)
        if (!isKeyPress(static_cast<SavedEventKind>(kind)) && counts[kind] > 1)
            return "a device's event is queued twice";
    const auto queued = [&count](SavedEventKind kind) { return count(kind) == 1; };
    for (std::size_t i = 0; i < state.timers.size(); ++i) {
        const auto tick = static_cast<SavedEventKind>(static_cast<std::size_t>(SavedEventKind::TimerA) + i);
        if (state.timers[i].scheduled != queued(tick)) return "a timer's tick is not queued as the timer says";
        // Its tick would come back at once, again and again.
        if (state.timers[i].scheduled && state.timers[i].period == -1) return "a timer without a clock is counting";
    }
    if (state.watchdogScheduled && !queued(SavedEventKind::Watchdog)) return "the watchdog's tick is not queued as it says";
    // Turning the watchdog off takes its tick out of the queue.
    const bool watchdogOn = (storedRegister(state, RegisterAddress::TCSRW) >> RegisterBit::WDON & 1) != 0;
    if (state.watchdogScheduled && !watchdogOn) return "the watchdog counts while it is off";
    return std::nullopt;
}

// The body's fields in file order; the reason for the first that a machine
// cannot hold.
std::variant<MachineState, std::string> readBody(ByteReader& in) {
    MachineState state;
    bool flagsValid = true;
    const auto flag = [&in, &flagsValid] {
        const std::uint8_t value = in.get8();
        flagsValid = flagsValid && value <= 1;
        return value == 1;
    };
    const auto copy = [&in](auto& target, std::size_t count) {
        const auto bytes = in.getBytes(count);
        target.assign(bytes.begin(), bytes.end());
    };

    state.pc = in.get16();
    for (std::uint16_t& value : state.registers) value = in.get16();
    state.ccr = in.get8();
    state.pendingInterrupts = in.get32();
    state.powerMode = in.get8();
    state.machineTime = in.get64();
    copy(state.memory, memorySize);
    copy(state.registerFile, registerFileSize());
    for (SavedTimer& timer : state.timers) {
        timer.period = static_cast<std::int32_t>(in.get32());
        timer.scheduled = flag();
    }
    state.watchdogScheduled = flag();
    copy(state.switchStates, boardSwitchCount);
    const std::span<const std::uint8_t> directions = in.getBytes(portPinCount);
    std::copy(directions.begin(), directions.end(), state.savedDirections.begin());
    const std::span<const std::uint8_t> edges = in.getBytes(irqPinCount);
    std::copy(edges.begin(), edges.end(), state.edgeSelects.begin());
    state.callbackPeriod = in.get32();
    const std::uint32_t eventCount = in.get32();
    if (eventCount > longestQueue) return "it is corrupt (more queued events than a machine holds)";
    if (in.exhausted() || eventCount > in.remaining() / StateFormat::eventRecordSize) return "it is truncated";
    for (std::uint32_t i = 0; i < eventCount; ++i) {
        const auto event = readEvent(in);
        if (const auto* fault = std::get_if<const char*>(&event)) return std::string("it is corrupt (") + *fault + ")";
        state.events.push_back(std::get<SavedEvent>(event));
    }

    if (in.remaining() != 0) return "it is corrupt (bytes after the last event)";
    const auto neitherZeroNorOne = [](std::uint8_t value) { return value > 1; };
    const auto anyNeitherZeroNorOne = [&](std::span<const std::uint8_t> values) {
        return std::any_of(values.begin(), values.end(), neitherZeroNorOne);
    };
    if (!flagsValid || anyNeitherZeroNorOne(state.switchStates) || anyNeitherZeroNorOne(state.savedDirections) ||
        anyNeitherZeroNorOne(readLatches(state)))
        return "it is corrupt (a flag or a switch is neither 0 nor 1)";
    if (state.powerMode >= powerModeCount) return "it is corrupt (no such power mode)";
    if (state.machineTime > latestMachineTime) return "it is corrupt (its machine time is beyond any run)";
    for (const SavedTimer& timer : state.timers)
        if (timer.period != -1 && (timer.period < 1 || timer.period > longestTimerPeriod))
            return "it is corrupt (no such timer period)";
    for (std::uint8_t edge : state.edgeSelects)
        if (edge > 1) return "it is corrupt (no such interrupt edge)";
    if (state.callbackPeriod > EventCallback::maximumPeriod) return "it is corrupt (the EventCallback's period is too long)";
    // Files saved before the period had its floor may hold a 0, with which no
    // instruction ever runs again.
    if (state.callbackPeriod < EventCallback::minimumPeriod) return "it is corrupt (the EventCallback's period is 0)";
    if (const auto queueFault = checkQueue(state)) return "it is corrupt (" + *queueFault + ")";
    return state;
}

// A state file's body, once its header and checksum are found good, and
// the hash of the ROM image it was saved with.
struct CheckedFile {
    std::uint64_t romHash;
    std::span<const std::uint8_t> body;
};

std::variant<CheckedFile, std::string> checkFile(std::span<const std::uint8_t> bytes) {
    using namespace StateFormat;
    if (bytes.empty()) return "it is empty";
    const std::size_t magicLength = std::min(bytes.size(), magic.size());
    if (!std::equal(bytes.begin(), bytes.begin() + magicLength, magic.begin()))
        return "it is not an Abacor state file";
    if (bytes.size() < headerSize + checksumSize) return "it is truncated";

    ByteReader header(bytes.first(headerSize));
    header.getBytes(magic.size());
    const std::uint16_t fileVersion = header.get16();
    const std::uint64_t fileRomHash = header.get64();
    const std::uint32_t bodyLength = header.get32();
    if (fileVersion != version)
        return "it has format version " + std::to_string(fileVersion) + ", this program reads version " +
               std::to_string(version);
    const std::size_t expectedSize = headerSize + std::size_t{bodyLength} + checksumSize;
    if (bytes.size() < expectedSize) return "it is truncated";
    if (bytes.size() > expectedSize) return "it is corrupt (bytes after its end)";
    ByteReader trailer(bytes.last(checksumSize));
    if (trailer.get32() != checksum(bytes.first(expectedSize - checksumSize)))
        return "it is corrupt (its checksum does not match)";
    return CheckedFile{fileRomHash, bytes.subspan(headerSize, bodyLength)};
}

}  // namespace

std::variant<MachineState, std::string> decodeState(std::span<const std::uint8_t> bytes, std::uint64_t romHash) {
    auto checked = checkFile(bytes);
    if (const auto* reason = std::get_if<std::string>(&checked)) return *reason;
    const CheckedFile& file = std::get<CheckedFile>(checked);
    if (file.romHash != romHash) return "it was saved with another ROM image";
    ByteReader body(file.body);
    return readBody(body);
}

std::variant<SavedMachine, std::string> decodeStateOfAnyRom(std::span<const std::uint8_t> bytes) {
    auto checked = checkFile(bytes);
    if (const auto* reason = std::get_if<std::string>(&checked)) return *reason;
    const CheckedFile& file = std::get<CheckedFile>(checked);
    ByteReader body(file.body);
    auto state = readBody(body);
    if (const auto* reason = std::get_if<std::string>(&state)) return *reason;
    return SavedMachine{file.romHash, std::move(std::get<MachineState>(state))};
}
