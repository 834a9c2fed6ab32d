#include "memory/RegisterFile.h"

#include "memory/Chip.h"

// STUB: to be completed with the register table.
RegisterFile::RegisterFile(Chip& owner) : chip(owner) {}

std::uint8_t RegisterFile::readRegister(unsigned) { return 0xFF; }
void RegisterFile::writeRegister(unsigned, std::uint8_t) {}
void RegisterFile::reset() {}
