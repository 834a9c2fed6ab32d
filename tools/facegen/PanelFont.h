#pragma once
#include "Font.h"
#include "formats/GlyphFont.h"

namespace face {

// The font the panel writes its texts in (resource 111): the characters of
// English and French texts and of the key hints, from the faceplate's font at
// panelFontSize pixels.
constexpr int panelFontSize = 11;

GlyphFont makePanelFont(const Font& font);

}  // namespace face
