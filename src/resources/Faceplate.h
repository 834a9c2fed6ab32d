#pragma once
#include <optional>
#include <string>
#include <vector>

#include "formats/GlyphFont.h"
#include "formats/RgbImage.h"

// The faceplate picture, bitmap resource 110 (312 × 560 pixels); nothing, with a
// reason in error, if it is missing or unreadable.
std::optional<RgbImage> loadFaceplate(std::string& error);

// The program's icon (resource 108) at every size it is drawn at
// (IconSizes.h), in that order; none if it is missing or unreadable.
std::vector<RgbaImage> loadIcons();

// The font the panel writes its texts in (resource 111); nothing if it is
// missing or unreadable.
std::optional<GlyphFont> loadPanelFont();
