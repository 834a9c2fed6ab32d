#include "PanelFont.h"

#include <algorithm>

namespace face {

namespace {

// Printable ASCII, the Latin-1 letters and signs, and the punctuation and
// arrows that texts and key names use.
std::vector<char32_t> panelCharacters() {
    std::vector<char32_t> codes;
    for (char32_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
    for (const char32_t c : {U'\u0152', U'\u0153', U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022',
                             U'\u2026', U'\u2190', U'\u2191', U'\u2192', U'\u2193', U'\u2212', U'\u21E7'})
        codes.push_back(c);
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace

GlyphFont makePanelFont(const Font& font) {
    GlyphFont panelFont;
    panelFont.ascent = font.ascent(panelFontSize);
    panelFont.descent = font.descent(panelFontSize);
    for (const char32_t code : panelCharacters())
        if (auto glyph = font.glyph(code, panelFontSize)) panelFont.glyphs.push_back(std::move(*glyph));
    return panelFont;
}

}  // namespace face
