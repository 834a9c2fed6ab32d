/*
 * Measures, wraps and draws UTF-8 text in the glyph font, with widths the sum of the glyph
 * advances. wrappedLines splits the text at line breaks. wordsFitting then cuts each paragraph at
 * spaces, splitting any word too wide on its own. The words are finally joined greedily, one space
 * apart, into lines that fit.
 */
#include "frontpanel/PanelText.h"

#include "frontpanel/Utf8.h"

int textWidth(const GlyphFont& font, std::string_view utf8) {
    int width = 0;
    for (const char32_t code : codePoints(utf8))
        if (const Glyph* glyph = font.find(code)) width += glyph->advance;
    return width;
}

namespace {

// The UTF-8 bytes of one code point.
std::string utf8Of(char32_t code) {
    std::string out;
    // Each code point is encoded by its range into 1 to 4 bytes; surrogates and values past the
    // Unicode range are not checked.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The words of a paragraph, each wider than `width` cut into pieces that fit.
std::vector<std::string> wordsFitting(const GlyphFont& font, std::string_view paragraph, int width) {
    std::vector<std::string> words;
    // The <= bound lets an empty paragraph or a trailing space yield one empty word. Each extra
    // space between words also yields an empty word, which later joins as an additional space.
    for (std::size_t at = 0; at <= paragraph.size();) {
        std::size_t space = paragraph.find(' ', at);
        if (space == std::string_view::npos) space = paragraph.size();
        std::string piece;
        for (const char32_t code : codePoints(paragraph.substr(at, space - at))) {
            const std::string longer = piece + utf8Of(code);
            // A cut happens only when the piece is not empty, so a single glyph wider than width
            // still becomes its own piece.
            if (!piece.empty() && textWidth(font, longer) > width) {
                words.push_back(piece);
                piece = utf8Of(code);
            } else {
                piece = longer;
            }
        }
        words.push_back(piece);
        // After the last word, at becomes size + 1, which ends the loop.
        at = space + 1;
    }
    return words;
}

}  // namespace

std::vector<std::string> wrappedLines(const GlyphFont& font, std::string_view utf8, int width) {
    std::vector<std::string> lines;
    for (std::string_view rest = utf8;;) {
        const std::size_t end = rest.find('\n');
        std::string line;
        bool started = false;
        // With no line break, substr(0, npos) takes the rest of the text as the paragraph.
        for (const std::string& word : wordsFitting(font, rest.substr(0, end), width)) {
            const std::string longer = started ? line + " " + word : word;
            // The first word of a line is always placed, even when it alone exceeds width, which
            // only a single over-wide glyph can do.
            if (started && textWidth(font, longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            started = true;
        }
        // Every paragraph yields at least one line, so blank paragraphs and a trailing line break
        // give empty lines.
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        rest = rest.substr(end + 1);
    }
}

void drawText(RgbaImage& image, const GlyphFont& font, std::string_view utf8, int x, int baseline, const std::uint8_t colour[3]) {
    for (const char32_t code : codePoints(utf8)) {
        const Glyph* glyph = font.find(code);
        if (!glyph) continue;
        for (int row = 0; row < glyph->height; ++row) {
            // Rows and columns falling outside the image are skipped one by one, so a glyph may be
            // partly drawn.
            const int y = baseline + glyph->top + row;
            if (y < 0 || y >= image.height) continue;
            for (int column = 0; column < glyph->width; ++column) {
                const int px = x + glyph->left + column;
                if (px < 0 || px >= image.width) continue;
                const unsigned cover = glyph->coverage[static_cast<std::size_t>(row * glyph->width + column)];
                std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(px)) * 4];
                // Colour blends in by coverage, rounded to nearest. Alpha rises toward opaque by
                // the same coverage: a transparent pixel at coverage 128 gets alpha 128.
                for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * (255 - cover) + colour[c] * cover + 127) / 255);
                pixel[3] = static_cast<std::uint8_t>(pixel[3] + (255 - pixel[3]) * cover / 255);
            }
        }
        // The pen advances even for clipped glyphs, so later glyphs keep their place.
        x += glyph->advance;
    }
}
