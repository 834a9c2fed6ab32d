#pragma once
#include <string>

// The firmware's view of the chip, written from the emulator's own tables:
// the on-chip registers and their named bits, the memory map, the interrupt
// vectors, the vector table, the linker script's memory regions and the
// board's key matrix; and where a ROM image names the user's data.
namespace hwgen {

std::string registersHeader();
std::string memoryMapHeader();
std::string vectorsHeader();
std::string vectorTable();
std::string linkerScript();
std::string keyMatrixHeader();
std::string userDataDescriptorHeader();

}  // namespace hwgen
