#include "memory/AddressSpace.h"

#include <algorithm>

#include "memory/Chip.h"

AddressSpace::AddressSpace(Chip& owner) : chip(owner) {
    for (unsigned line = 0xF74; line <= 0xF75; ++line) lineFlags[line] = displayLine;
    for (unsigned line = 0xFF9; line <= 0xFFF; ++line) lineFlags[line] = registerLine;
}

std::uint8_t AddressSpace::readByte(std::uint32_t address) {
    address &= 0xFFFF;
    if (lineFlags[address >> 4] & registerLine) return chip.readRegister(address - registerStart);
    return memory[address];
}

void AddressSpace::writeByte(std::uint32_t address, std::uint8_t value) {
    address &= 0xFFFF;
    const std::uint8_t flags = lineFlags[address >> 4];
    if (flags & registerLine) {
        chip.writeRegister(address - registerStart, value);
        return;
    }
    // Set on every write, also one that stores the value already there.
    if (flags & displayLine) displayChanged = true;
    memory[address] = value;
}

std::uint16_t AddressSpace::readWord(std::uint32_t address) const {
    address &= 0xFFFE;
    return static_cast<std::uint16_t>(memory[address] << 8 | memory[address | 1]);
}

void AddressSpace::writeWord(std::uint32_t address, std::uint16_t value) {
    address &= 0xFFFE;
    if (lineFlags[address >> 4] & displayLine) displayChanged = true;
    memory[address] = static_cast<std::uint8_t>(value >> 8);
    memory[address | 1] = static_cast<std::uint8_t>(value);
}

bool AddressSpace::loadRom(const std::uint8_t* data, std::uint32_t size) {
    if (size > romSize) return false;
    std::copy_n(data, size, memory.begin());
    std::fill(memory.begin() + size, memory.begin() + romSize, std::uint8_t{0x55});
    return true;
}
