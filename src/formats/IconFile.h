#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/RgbImage.h"

// Windows icon files holding 32-bit images with opacity (the program's icon, 108).
std::vector<std::uint8_t> encodeIcon(const std::vector<RgbaImage>& images);
// Every image of the file, in file order; other kinds of icon entries are refused.
std::optional<std::vector<RgbaImage>> decodeIcon(std::span<const std::uint8_t> file, std::string& error);
