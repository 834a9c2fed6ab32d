#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "formats/GlyphFont.h"
#include "formats/RgbImage.h"

// UTF-8 text written in the panel's font.

// Its width in pixels, on one line.
int textWidth(const GlyphFont& font, std::string_view utf8);

// The text broken into lines no wider than `width`: at its line breaks, at
// spaces, and inside a word (a file name) that is wider than that alone.
std::vector<std::string> wrappedLines(const GlyphFont& font, std::string_view utf8, int width);

// The text with its pen starting at (x, baseline), blended in colour over the
// image's pixels by each glyph's coverage; what falls outside is left out.
void drawText(RgbaImage& image, const GlyphFont& font, std::string_view utf8, int x, int baseline, const std::uint8_t colour[3]);
