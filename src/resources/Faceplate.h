#pragma once
#include <optional>
#include <string>

#include "formats/RgbImage.h"

// The faceplate picture, bitmap resource 110 (312 × 560 pixels); nothing, with a
// reason in error, if it is missing or unreadable.
std::optional<RgbImage> loadFaceplate(std::string& error);

// The program's icon (resource 108) at the given size, 32 or 16 pixels.
std::optional<RgbaImage> loadIcon(int size);
