/*
 * Sets up the per-line flags that the inline accessors check, forwards byte accesses in the
 * register area to the chip, and loads ROM images.
 */
#include "memory/AddressSpace.h"

#include <algorithm>

#include "memory/Chip.h"

AddressSpace::AddressSpace(Chip& owner) : chip(owner) {
    using namespace MemoryMap;
    for (unsigned line = displayStart >> 4; line < (displayStart + displaySize) >> 4; ++line) lineFlags[line] = displayLine;
    // Every line from the register base up to the last, 0xFFF, is a register line.
    for (unsigned line = registerStart >> 4; line < lineFlags.size(); ++line) lineFlags[line] = registerLine;
}

std::uint8_t AddressSpace::readRegister(std::uint32_t address) {
    // The chip's register index is the offset from the register base, so 0xFF90 is index 0.
    return chip.readRegister(address - MemoryMap::registerStart);
}

void AddressSpace::writeRegister(std::uint32_t address, std::uint8_t value) {
    chip.writeRegister(address - MemoryMap::registerStart, value);
}

bool AddressSpace::loadRom(const std::uint8_t* data, std::uint32_t size) {
    if (size > MemoryMap::romSize) return false;
    std::copy_n(data, size, memory.begin());
    std::fill(memory.begin() + size, memory.begin() + MemoryMap::romSize, std::uint8_t{0x55});
    return true;
}
