#pragma once
#include <cstdint>
#include <vector>

#include "state/MachineState.h"

// The bytes of a state file: header, body and checksum (StateFormat.md).
std::vector<std::uint8_t> encodeState(const MachineState& state, std::uint64_t romHash);
