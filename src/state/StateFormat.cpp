#include "state/StateFormat.h"

#include <array>

namespace StateFormat {

std::uint64_t romImageHash(std::span<const std::uint8_t> image) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (std::uint8_t byte : image) {
        hash ^= byte;
        hash *= 0x100000001B3;
    }
    return hash;
}

std::uint32_t checksum(std::span<const std::uint8_t> bytes) {
    // The remainder of each byte value, so that a byte takes one lookup
    // rather than eight shifts.
    static constexpr std::array<std::uint32_t, 256> remainders = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t value = 0; value < 256; ++value) {
            std::uint32_t crc = value;
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
            table[value] = crc;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::uint8_t byte : bytes) crc = (crc >> 8) ^ remainders[(crc ^ byte) & 0xFF];
    return ~crc;
}

}  // namespace StateFormat
