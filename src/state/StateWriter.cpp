/*
 * Serializes a MachineState into the bytes of a state file. putBody writes each field in a fixed
 * sequence into one ByteWriter. encodeState then wraps that body: magic, format version, ROM hash
 * and body length go in front, and a checksum goes at the end. Fields carry no tags, so a reader
 * must consume them in exactly this order.
 */
#include "state/StateWriter.h"

#include "state/StateBytes.h"
#include "state/StateFormat.h"

namespace {

void putBody(ByteWriter& out, const MachineState& state) {
    out.put16(state.pc);
    for (std::uint16_t value : state.registers) out.put16(value);
    out.put8(state.ccr);
    out.put32(state.pendingInterrupts);
    out.put8(state.powerMode);
    out.put64(state.machineTime);
    out.putBytes(state.memory);
    out.putBytes(state.registerFile);
    for (const SavedTimer& timer : state.timers) {
        out.put32(static_cast<std::uint32_t>(timer.period));
        out.put8(timer.scheduled);
    }
    out.put8(state.watchdogScheduled);
    out.putBytes(state.switchStates);
    out.putBytes(state.savedDirections);
    out.putBytes(state.edgeSelects);
    out.put32(state.callbackPeriod);
    // The event count is written before the event records so that a reader knows how many records
    // follow.
    out.put32(static_cast<std::uint32_t>(state.events.size()));
    for (const SavedEvent& event : state.events) {
        out.put8(static_cast<std::uint8_t>(event.kind));
        out.put64(static_cast<std::uint64_t>(event.remaining));
        out.put8(event.keyNumber);
        out.put32(event.duration);
        out.put8(event.pressed);
    }
}

}  // namespace

std::vector<std::uint8_t> encodeState(const MachineState& state, std::uint64_t romHash) {
    // The body is built on its own first, because the header records the body's length before the
    // body itself.
    ByteWriter body;
    putBody(body, state);

    ByteWriter file;
    file.putBytes(StateFormat::magic);
    file.put16(StateFormat::version);
    file.put64(romHash);
    file.put32(static_cast<std::uint32_t>(body.bytes.size()));
    file.putBytes(body.bytes);
    // The checksum covers every byte written so far (magic, version, hash, length and body) and is
    // appended after them, so it does not cover itself.
    file.put32(StateFormat::checksum(file.bytes));
    return std::move(file.bytes);
}
