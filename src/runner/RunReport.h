#pragma once
#include <cstdint>
#include <string>

class Machine;

// The text abacor-run prints about a machine after its run.
std::string formatDump(Machine& machine, std::uint16_t start, std::uint32_t count);
std::string formatRegisters(const Machine& machine);
std::string formatDisplayBytes(const std::uint8_t (&display)[16]);
