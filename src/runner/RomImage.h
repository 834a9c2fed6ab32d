#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads a raw ROM image file no larger than the ROM, or without a path the
// ROM image built into the program. On failure (also when the path names no
// regular file) returns nothing and says why in `error`.
std::optional<std::vector<std::uint8_t>> loadRomImage(const std::optional<std::string>& path, std::string& error);

// What to warn of in an image read from the path: one shorter than its
// vector table, whose missing vectors point wherever the unused ROM's fill
// says.
std::optional<std::string> romImageWarning(const std::vector<std::uint8_t>& image, const std::string& path);

// The ROM's size in bytes as the runner's messages write it, with a comma
// between thousands.
std::string romSizeText();
