/*
 * Wraps one FreeType face that measures, renders and extracts glyphs for labels. open creates the
 * library and the face. Library owns both and releases the face before the library. glyphsOf turns
 * UTF-8 text into a list of glyphs with a size and a rise each: '^' shrinks and raises the next
 * character, and a combining macron becomes a drawn bar. width and render walk the same list with
 * the same 26.6 pen arithmetic, so a measured width matches the rendered text. Every call sets the
 * pixel size and transform on the shared face through prepare before it loads a glyph.
 */
#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace face {

struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Library() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// A raised character is this much smaller and sits this far above the baseline (in ems).
constexpr double raisedScale = 0.64;
constexpr double raisedRise = 0.42;
constexpr int smallestRaised = 7;  // pixels: smaller raised characters cannot be read
// A combining macron draws a bar over the letter before it (x̄, the mean); the
// font's own macron is too faint at label sizes.
constexpr char32_t combiningMacron = 0x0304;

struct LabelGlyph {
    char32_t code = 0;
    int size = 0;
    int rise = 0;
};

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the lead byte's high bits. The mask 0x3F >> (length − 1)
        // keeps 5, 4 or 3 payload bits for lengths 2, 3 and 4.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // Continuation bytes are read only while they lie inside the text. A sequence cut short at
        // the end keeps the bits it has.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            // Example: bytes CC 84 give (0x0C << 6) | 0x04 = 0x304, the combining macron.
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        codes.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return codes;
}

std::vector<LabelGlyph> glyphsOf(const std::string& text, int size) {
    std::vector<LabelGlyph> glyphs;
    bool raise = false;
    for (const char32_t code : decodeUtf8(text)) {
        // '^' itself produces no glyph and raises only the next code. A '^' at the end of the text
        // is dropped.
        if (code == U'^') {
            raise = true;
            continue;
        }
        if (raise) {
            // Example: size 12 gives a raised size of lround(7.68) = 8 and a rise of lround(5.04)
            // = 5. Size 9 would give 6, which is raised to the minimum of 7.
            const int raisedSize = std::max(smallestRaised, static_cast<int>(std::lround(size * raisedScale)));
            glyphs.push_back({code, raisedSize, static_cast<int>(std::lround(size * raisedRise))});
        } else {
            glyphs.push_back({code, size, 0});
        }
        raise = false;
    }
    return glyphs;
}

void prepare(FT_Face face, int size, double condense) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    // The horizontal scale goes in 16.16 fixed point, with the vertical scale left at 1. Example:
    // condense 0.8 gives 52429.
    FT_Matrix matrix{static_cast<FT_Fixed>(std::lround(condense * 65536.0)), 0, 0, 0x10000};
    FT_Set_Transform(face, &matrix, nullptr);
}

}  // namespace

Font::Font(std::unique_ptr<Library> library) : library(std::move(library)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::open(const std::string& path, std::string& error) {
    auto library = std::make_unique<Library>();
    if (FT_Init_FreeType(&library->library) != 0) {
        error = "cannot start FreeType";
        return nullptr;
    }
    if (FT_New_Face(library->library, path.c_str(), 0, &library->face) != 0) {
        error = "cannot read the font " + path;
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(library)));
}

int Font::width(const std::string& text, const TextStyle& style) const {
    FT_Face face = library->face;
    const std::vector<LabelGlyph> glyphs = glyphsOf(text, style.size);
    long pen = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // The macron has no advance because render draws it over the previous letter.
        if (glyphs[i].code == combiningMacron) continue;
        prepare(face, glyphs[i].size, style.condense);
        if (FT_Load_Char(face, glyphs[i].code, FT_LOAD_RENDER) != 0) continue;
        // Advances are in 1/64 pixel, so the pen is rounded only once, at the end.
        pen += face->glyph->advance.x;
        // Spacing is not added after the last glyph.
        if (i + 1 < glyphs.size()) pen += style.spacing * 64L;
    }
    return static_cast<int>((pen + 32) / 64);
}

int Font::capHeight(int size) const {
    FT_Face face = library->face;
    prepare(face, size, 1.0);
    // If 'H' cannot be loaded, three quarters of the em is used instead.
    if (FT_Load_Char(face, 'H', FT_LOAD_RENDER) != 0) return size * 3 / 4;
    return face->glyph->bitmap_top;
}

Mask Font::render(const std::string& text, const TextStyle& style, int x, int baseline) const {
    struct Placed {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };
    FT_Face face = library->face;
    std::vector<Placed> placed;
    long pen = static_cast<long>(x) * 64;
    const std::vector<LabelGlyph> glyphs = glyphsOf(text, style.size);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].code == combiningMacron) {
            // A macron with nothing before it is dropped.
            if (placed.empty()) continue;
            const Placed& letter = placed.back();
            Placed bar;
            bar.width = letter.width;
            // The bar is one ninth of the em thick and at least 1 pixel. It is as wide as the
            // letter before it and sits one pixel above that letter's top.
            bar.height = std::max(1, static_cast<int>(std::lround(glyphs[i].size / 9.0)));
            bar.left = letter.left;
            bar.top = letter.top - 1 - bar.height;
            bar.alpha.assign(static_cast<std::size_t>(bar.width * bar.height), 255);
            placed.push_back(std::move(bar));
            continue;
        }
        prepare(face, glyphs[i].size, style.condense);
        if (FT_Load_Char(face, glyphs[i].code, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        Placed glyph;
        // The pen is rounded to a whole pixel for each glyph, so the glyph positions match the
        // rounding in width.
        glyph.left = static_cast<int>((pen + 32) / 64) + slot->bitmap_left;
        // A raised glyph sits rise pixels higher. bitmap_top counts upward from the baseline, so
        // it is subtracted.
        glyph.top = baseline - glyphs[i].rise - slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.alpha.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
        for (int row = 0; row < glyph.height; ++row) {
            const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (int column = 0; column < glyph.width; ++column) {
                glyph.alpha[static_cast<std::size_t>(row * glyph.width + column)] = line[column];
            }
        }
        // Blank glyphs such as spaces add no picture but still move the pen below.
        if (glyph.width > 0 && glyph.height > 0) placed.push_back(std::move(glyph));
        pen += slot->advance.x;
        if (i + 1 < glyphs.size()) pen += style.spacing * 64L;
    }
    // Text with nothing visible yields a 1 × 1 mask at (x, baseline).
    if (placed.empty()) return Mask(Box{x, baseline, 1, 1});
    int left = placed[0].left, top = placed[0].top, right = left, bottom = top;
    for (const Placed& glyph : placed) {
        left = std::min(left, glyph.left);
        top = std::min(top, glyph.top);
        right = std::max(right, glyph.left + glyph.width);
        bottom = std::max(bottom, glyph.top + glyph.height);
    }
    Mask mask(Box{left, top, right - left, bottom - top});
    for (const Placed& glyph : placed) {
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                const int px = glyph.left + column;
                const int py = glyph.top + row;
                const std::uint8_t value = glyph.alpha[static_cast<std::size_t>(row * glyph.width + column)];
                // Where glyphs overlap, the stronger coverage wins instead of the values adding.
                mask.set(px, py, std::max(mask.at(px, py), value));
            }
        }
    }
    return mask;
}

std::optional<::Glyph> Font::glyph(char32_t code, int size) const {
    FT_Face face = library->face;
    prepare(face, size, 1.0);
    // A character index of 0 means the font has no picture for the code, so no fallback glyph is
    // returned.
    if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) return std::nullopt;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    ::Glyph glyph;
    glyph.code = code;
    glyph.left = slot->bitmap_left;
    // Negated so that top counts downward from the baseline.
    glyph.top = -slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.advance = static_cast<int>((slot->advance.x + 32) / 64);
    for (int row = 0; row < glyph.height; ++row) {
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // Only width bytes of each row are copied, so padding from the bitmap's pitch is dropped.
        glyph.coverage.insert(glyph.coverage.end(), line, line + glyph.width);
    }
    return glyph;
}

int Font::ascent(int size) const {
    FT_Face face = library->face;
    prepare(face, size, 1.0);
    // Metrics are in 1/64 pixel and are rounded up to whole pixels.
    return static_cast<int>((face->size->metrics.ascender + 63) / 64);
}

int Font::descent(int size) const {
    FT_Face face = library->face;
    prepare(face, size, 1.0);
    // FreeType gives the descender as a negative value, so it is negated before rounding up.
    return static_cast<int>((-face->size->metrics.descender + 63) / 64);
}

}  // namespace face
