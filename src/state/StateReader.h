#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "state/MachineState.h"

// A state file read back and checked in full: header, checksum, ROM, and
// every field within what a machine can hold. Either the whole state, or
// the reason it cannot be used ("it is truncated"), to follow the file's name.
std::variant<MachineState, std::string> decodeState(std::span<const std::uint8_t> bytes, std::uint64_t romHash);

// A machine as a state file holds it, with the hash of the ROM image it
// was saved with.
struct SavedMachine {
    std::uint64_t romHash;
    MachineState state;
};

// The same checks but the ROM image's: a state file of any ROM image.
std::variant<SavedMachine, std::string> decodeStateOfAnyRom(std::span<const std::uint8_t> bytes);
