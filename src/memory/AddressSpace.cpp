#include "memory/AddressSpace.h"

#include <algorithm>

#include "memory/Chip.h"

AddressSpace::AddressSpace(Chip& owner) : chip(owner) {
    for (unsigned line = 0xF74; line <= 0xF75; ++line) lineFlags[line] = displayLine;
    for (unsigned line = 0xFF9; line <= 0xFFF; ++line) lineFlags[line] = registerLine;
}

std::uint8_t AddressSpace::readRegister(std::uint32_t address) {
    return chip.readRegister(address - registerStart);
}

void AddressSpace::writeRegister(std::uint32_t address, std::uint8_t value) {
    chip.writeRegister(address - registerStart, value);
}

bool AddressSpace::loadRom(const std::uint8_t* data, std::uint32_t size) {
    if (size > romSize) return false;
    std::copy_n(data, size, memory.begin());
    std::fill(memory.begin() + size, memory.begin() + romSize, std::uint8_t{0x55});
    return true;
}
