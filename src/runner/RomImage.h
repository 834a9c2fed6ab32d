#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads a raw ROM image file no larger than the ROM, or without a path the
// ROM image built into the program. On failure returns nothing and says why
// in `error`.
std::optional<std::vector<std::uint8_t>> loadRomImage(const std::optional<std::string>& path, std::string& error);

// The ROM's size in bytes as the runner's messages write it, with a comma
// between thousands.
std::string romSizeText();
