#pragma once
#include <array>
#include <cstdint>

#include "memory/MemoryMap.h"

// The display as it shows: the bytes of display RAM wired to the glass,
// display segment n being bit n % 8 of byte n / 8.
using DisplayImage = std::array<std::uint8_t, MemoryMap::displayImageSize>;

inline constexpr int displaySegmentCount = MemoryMap::displayImageSize * 8;
