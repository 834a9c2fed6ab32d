#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <span>

#include "memory/MemoryMap.h"

class Chip;

// The 64 KiB the CPU sees. Byte accesses to the register area go to the
// chip's register file; word accesses always reach plain memory.
class AddressSpace {
public:
    explicit AddressSpace(Chip& chip);

    // Every instruction passes through these, so they are inline: one look
    // at the line's flag byte, then the array.
    std::uint8_t readByte(std::uint32_t address) {
        address &= 0xFFFF;
        if (lineFlags[address >> 4] & registerLine) return readRegister(address);
        return memory[address];
    }
    void writeByte(std::uint32_t address, std::uint8_t value) {
        address &= 0xFFFF;
        const std::uint8_t flags = lineFlags[address >> 4];
        if (flags & registerLine) {
            writeRegister(address, value);  // the backing byte stays as it is
            return;
        }
        // Set on every write, also one that stores the value already there.
        if (flags & displayLine) displayChanged = true;
        memory[address] = value;
    }
    std::uint16_t readWord(std::uint32_t address) const { return bigEndian(readWordInHostOrder(address)); }
    // The two bytes as they lie, loaded in the host's byte order.
    std::uint16_t readWordInHostOrder(std::uint32_t address) const {
        std::uint16_t stored;
        std::memcpy(&stored, &memory[address & 0xFFFE], 2);
        return stored;
    }
    void writeWord(std::uint32_t address, std::uint16_t value) {
        address &= 0xFFFE;
        if (lineFlags[address >> 4] & displayLine) displayChanged = true;
        memory[address] = static_cast<std::uint8_t>(value >> 8);
        memory[address | 1] = static_cast<std::uint8_t>(value);
    }

    // Copies the image to 0x0000 and fills the rest of the ROM area with
    // 0x55; refuses (and changes nothing) if the image is larger than the ROM.
    bool loadRom(const std::uint8_t* data, std::uint32_t size);

    // Every stored byte, the register area's backing bytes included (what
    // word accesses see there): the memory of a saved machine.
    const std::array<std::uint8_t, 0x10000>& contents() const { return memory; }
    // Puts back saved contents; the display counts as changed.
    void restoreContents(std::span<const std::uint8_t> bytes) {
        std::copy_n(bytes.begin(), std::min(bytes.size(), memory.size()), memory.begin());
        displayChanged = true;
    }

    bool displayChangedFlag() const { return displayChanged; }
    void clearDisplayChanged() { displayChanged = false; }

    // Line flags, one byte per 16-byte line.
    static constexpr std::uint8_t registerLine = 0x01;
    static constexpr std::uint8_t displayLine = 0x02;
    std::uint8_t lineFlag(std::uint16_t address) const { return lineFlags[address >> 4]; }

private:
    // The two bytes of a word as loaded in one go, in the emulated order.
    static std::uint16_t bigEndian(std::uint16_t stored) {
        if constexpr (std::endian::native == std::endian::little) return __builtin_bswap16(stored);
        return stored;
    }

    std::uint8_t readRegister(std::uint32_t address);
    void writeRegister(std::uint32_t address, std::uint8_t value);

    Chip& chip;
    std::array<std::uint8_t, 0x10000> memory{};
    std::array<std::uint8_t, 0x1000> lineFlags{};
    bool displayChanged = false;
};
