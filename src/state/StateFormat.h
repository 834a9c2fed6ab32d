#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The machine state file; StateFormat.md describes its layout field by
// field. Every field is little-endian.
namespace StateFormat {

inline constexpr std::array<std::uint8_t, 8> magic = {'A', 'B', 'A', 'C', 'O', 'R', 'S', 'T'};
// Raised whenever a field is added, removed or changes its meaning: a file
// of another version is refused, never guessed at.
inline constexpr std::uint16_t version = 2;

// magic, version, ROM hash, body length
inline constexpr std::size_t headerSize = 8 + 2 + 8 + 4;
inline constexpr std::size_t checksumSize = 4;
// kind, remaining time, key number, duration, pressed
inline constexpr std::size_t eventRecordSize = 1 + 8 + 1 + 4 + 1;

// FNV-1a, 64 bits, of the ROM image as given to the machine: tells a state
// saved with another firmware.
std::uint64_t romImageHash(std::span<const std::uint8_t> image);

// CRC-32 (the polynomial of zip and PNG) of everything before the checksum.
std::uint32_t checksum(std::span<const std::uint8_t> bytes);

}  // namespace StateFormat
