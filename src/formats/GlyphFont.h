#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A font as pictures of its characters at one size, for the texts the panel
// draws into its window (notices, the information box, the key hints). The
// face generator renders it from the faceplate's TrueType font.
//
// The file, little-endian: "AGF1", the ascent and descent (bytes, pixels
// above and below the baseline), the count of glyphs (16 bits), then each
// glyph in ascending order of code: its code point (32 bits), left and top
// (signed bytes: its picture's top-left corner from the pen on the
// baseline), width, height and advance (bytes), and width × height coverage
// bytes, rows top to bottom.
struct Glyph {
    char32_t code = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;  // 0 transparent to 255 opaque

    bool operator==(const Glyph&) const = default;
};

struct GlyphFont {
    int ascent = 0;
    int descent = 0;
    std::vector<Glyph> glyphs;  // ascending code

    int lineHeight() const { return ascent + descent; }
    // The glyph of a character; '?' for one the font lacks (nothing if it
    // lacks that too).
    const Glyph* find(char32_t code) const;

    bool operator==(const GlyphFont&) const = default;
};

std::vector<std::uint8_t> encodeGlyphFont(const GlyphFont& font);
// Nothing, with the reason in error, for a file that is not such a font.
std::optional<GlyphFont> decodeGlyphFont(std::span<const std::uint8_t> file, std::string& error);
