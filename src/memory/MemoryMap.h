#pragma once
#include <cstdint>

// Where ROM, display RAM, RAM and the on-chip registers lie in the 64 KiB
// address space. The firmware's memory_map.h and linker script are
// generated from these.
namespace MemoryMap {
inline constexpr std::uint32_t romStart = 0x0000;
inline constexpr std::uint32_t romSize = 0xEE00;  // also the largest ROM image
inline constexpr std::uint16_t displayStart = 0xF740;
inline constexpr std::uint16_t displaySize = 0x20;
// The first bytes of display RAM, which the board wires to the glass.
inline constexpr std::uint16_t displayImageSize = 0x10;
inline constexpr std::uint16_t ramStart = 0xF780;
inline constexpr std::uint16_t ramSize = 0x0800;
inline constexpr std::uint16_t registerStart = 0xFF90;
}  // namespace MemoryMap
