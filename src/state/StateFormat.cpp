#include "state/StateFormat.h"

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
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

}  // namespace StateFormat
