#pragma once
#include <optional>
#include <string>

#include "Mask.h"

namespace face {

// The display's annunciators are lettered in a 5 × 7 pixel font, hard-edged like
// the segments of real glass: capitals, digits, '/', '%' and '-'.
constexpr int pixelFontHeight = 7;
constexpr int pixelFontSpacing = 1;  // blank columns between letters

// Width in pixels; nothing if a character is not in the font.
std::optional<int> pixelTextWidth(const std::string& text);
// The text with its top-left corner at (left, top); nothing if a character is not in the font.
std::optional<Mask> pixelText(const std::string& text, int left, int top);

}  // namespace face
