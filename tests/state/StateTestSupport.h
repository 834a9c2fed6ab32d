#pragma once
// Machines for the state tests. Two machines run alike slice for slice when
// their host clocks read alike: one that never moves keeps the
// EventCallback's period, one that steps as steadily stretches it alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "core/Machine.h"
#include "state/MachineState.h"
#include "state/StateReader.h"
#include "state/StateWriter.h"
#include "support/MachineTestSupport.h"

constexpr std::uint64_t testRomHash = 0x0123456789ABCDEF;

// The machine's state file, as the writer gives it.
inline std::vector<std::uint8_t> stateBytes(Machine& machine) {
    auto captured = captureMachineState(machine);
    if (const auto* reason = std::get_if<std::string>(&captured)) ADD_FAILURE() << *reason;
    return encodeState(std::get<MachineState>(captured), testRomHash);
}

// A new machine with the ROM image, restored from the bytes of a state file.
inline MachineHandle restoredMachine(HostClock& clock, std::span<const std::uint8_t> rom,
                                                std::span<const std::uint8_t> bytes) {
    auto machine = makeMachine(nullptr, nullptr, clock);
    machine->loadRom(rom.data(), static_cast<std::uint32_t>(rom.size()));
    auto decoded = decodeState(bytes, testRomHash);
    if (const auto* reason = std::get_if<std::string>(&decoded)) {
        ADD_FAILURE() << "the state cannot be used: " << *reason;
        return machine;
    }
    restoreMachineState(*machine, std::get<MachineState>(decoded));
    return machine;
}
