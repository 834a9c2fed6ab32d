#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/RgbImage.h"

// The bitmap information header, the same in a BMP file and in each image of an
// icon file: its first field is its own size.
constexpr std::size_t bitmapInfoHeaderSize = 40;

// Windows bitmap files of 24 bits per pixel, uncompressed (the faceplate, bitmap 110).
std::vector<std::uint8_t> encodeBmp(const RgbImage& image);
// Accepts bottom-up and top-down rows; anything else, or a file too short for its
// pixels, is refused with a reason in error.
std::optional<RgbImage> decodeBmp(std::span<const std::uint8_t> file, std::string& error);
