#pragma once
#include <memory>
#include <optional>
#include <string>

#include "formats/GlyphFont.h"

#include "Mask.h"

namespace face {

struct TextStyle {
    int size = 12;          // pixels per em
    int spacing = 0;        // extra pixels after every letter but the last
    double condense = 1.0;  // horizontal scale, below 1 to squeeze a long label
};

// One TrueType face rendered with FreeType. Labels may raise a character with '^'
// (x^2 is x squared). The same font file and text always give the same pixels.
class Font {
public:
    static std::unique_ptr<Font> open(const std::string& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Advance width in pixels.
    int width(const std::string& text, const TextStyle& style) const;
    // Height of a capital letter above the baseline.
    int capHeight(int size) const;
    // The text with its left edge at x and its baseline at y.
    Mask render(const std::string& text, const TextStyle& style, int x, int baseline) const;

    // One character at `size` pixels per em, its advance rounded to whole
    // pixels; nothing when the font has no picture for it.
    std::optional<::Glyph> glyph(char32_t code, int size) const;
    // Whole pixels above and below the baseline that every line takes.
    int ascent(int size) const;
    int descent(int size) const;

private:
    struct Library;
    explicit Font(std::unique_ptr<Library> library);
    std::unique_ptr<Library> library;
};

}  // namespace face
