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
