#pragma once
#include <cstdint>
#include <string>

#include "core/DisplayImage.h"

class Machine;

// The text abacor-run prints about a machine after its run.
std::string formatDump(Machine& machine, std::uint16_t start, std::uint32_t count);
std::string formatRegisters(const Machine& machine);
std::string formatDisplayBytes(const DisplayImage& display);
