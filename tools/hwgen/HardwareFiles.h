#pragma once
#include <string>

// The firmware's view of the chip, written from the emulator's own tables:
// the on-chip registers and their named bits, the memory map, the interrupt
// vectors, the vector table and the linker script's memory regions.
namespace hwgen {

std::string registersHeader();
std::string memoryMapHeader();
std::string vectorsHeader();
std::string vectorTable();
std::string linkerScript();

}  // namespace hwgen
