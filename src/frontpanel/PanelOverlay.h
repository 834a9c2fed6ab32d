#pragma once
#include <string>
#include <vector>

#include "formats/GlyphFont.h"
#include "formats/Region.h"
#include "formats/RgbImage.h"
#include "frontpanel/FaceplateRegions.h"
#include "frontpanel/FaceplateTables.h"
#include "resources/Texts.h"

// What the panel draws over the faceplate besides the display and the held
// keys, in faceplate pixels on a transparent picture the size of the face: a
// notice, the information box, the key hints. Drawn in the panel's font.

// A notice: a few lines in a dark box below the display, over the top keys.
std::vector<std::string> noticeLines(const GlyphFont& font, const std::string& text, int faceWidth);
Rect noticeBox(const GlyphFont& font, int lineCount, int faceWidth);
void drawNotice(RgbaImage& overlay, const GlyphFont& font, const std::vector<std::string>& lines);

// The information box, over the middle of the keys: its caption in a band,
// the product line and the notice, and an OK button.
struct InformationLayout {
    std::string caption;
    std::vector<std::string> lines;
    Rect box;
    Rect ok;
};
InformationLayout layOutInformation(const GlyphFont& font, const InformationTexts& texts, int faceWidth);
void drawInformation(RgbaImage& overlay, const GlyphFont& font, const InformationLayout& layout);

// On each key, the PC key that presses it ("N", "Enter", "F2", "⇧J").
std::string pcKeyName(const KeyFace& key);
void drawKeyHints(RgbaImage& overlay, const GlyphFont& font, const FaceplateRegions& regions);

// The overlay laid over the frame within area: each pixel by its opacity.
void blendOver(RgbaImage& frame, const RgbaImage& overlay, const Rect& area);
