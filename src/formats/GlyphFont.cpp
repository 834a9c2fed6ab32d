/*
 * Looks up, writes and reads the glyph fonts laid out in the header. Lookup is a binary search
 * that relies on glyphs ascending by code. The decoder enforces that order by refusing any glyph
 * whose code is not above its predecessor's, while the encoder writes the glyphs in whatever order
 * the vector holds them.
 */
#include "formats/GlyphFont.h"

#include <algorithm>

#include "formats/ByteOrder.h"

namespace {

constexpr char magic[4] = {'A', 'G', 'F', '1'};
constexpr std::size_t headerSize = 8;
constexpr std::size_t glyphHeaderSize = 9;

// Left and top are stored as two's-complement bytes, so 0xFE reads back as -2; width, height and
// advance are read as unsigned bytes.
std::int8_t signedByte(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

}  // namespace

const Glyph* GlyphFont::find(char32_t code) const {
    const auto at = std::lower_bound(glyphs.begin(), glyphs.end(), code, [](const Glyph& glyph, char32_t c) { return glyph.code < c; });
    if (at != glyphs.end() && at->code == code) return &*at;
    // The fallback to '?' happens at most once: a font lacking '?' returns nullptr instead of
    // recursing again.
    return code == U'?' ? nullptr : find(U'?');
}

std::vector<std::uint8_t> encodeGlyphFont(const GlyphFont& font) {
    std::vector<std::uint8_t> file(magic, magic + 4);
    file.push_back(static_cast<std::uint8_t>(font.ascent));
    file.push_back(static_cast<std::uint8_t>(font.descent));
    appendLe16(file, static_cast<std::uint32_t>(font.glyphs.size()));
    for (const Glyph& glyph : font.glyphs) {
        appendLe32(file, glyph.code);
        for (const int value : {glyph.left, glyph.top, glyph.width, glyph.height, glyph.advance}) file.push_back(static_cast<std::uint8_t>(value));
        file.insert(file.end(), glyph.coverage.begin(), glyph.coverage.end());
    }
    return file;
}

std::optional<GlyphFont> decodeGlyphFont(std::span<const std::uint8_t> file, std::string& error) {
    if (file.size() < headerSize || !std::equal(magic, magic + 4, file.begin())) {
        error = "not a glyph font";
        return std::nullopt;
    }
    GlyphFont font;
    font.ascent = file[4];
    font.descent = file[5];
    const std::size_t count = readLe16(file, 6);
    std::size_t at = headerSize;
    for (std::size_t i = 0; i < count; ++i) {
        // at never exceeds file.size() here, because every advance is checked before it is made,
        // so the subtraction cannot wrap.
        if (file.size() - at < glyphHeaderSize) {
            error = "the glyph font is truncated";
            return std::nullopt;
        }
        Glyph glyph;
        glyph.code = readLe32(file, at);
        glyph.left = signedByte(file[at + 4]);
        glyph.top = signedByte(file[at + 5]);
        glyph.width = file[at + 6];
        glyph.height = file[at + 7];
        glyph.advance = file[at + 8];
        at += glyphHeaderSize;
        // A glyph 5 wide and 7 high takes 9 header bytes and then 35 coverage bytes.
        const std::size_t size = static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height);
        // A code equal to the previous one is refused too, so find never meets duplicates.
        if (file.size() - at < size || (!font.glyphs.empty() && glyph.code <= font.glyphs.back().code)) {
            error = file.size() - at < size ? "the glyph font is truncated" : "the glyph font's characters are out of order";
            return std::nullopt;
        }
        glyph.coverage.assign(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        font.glyphs.push_back(std::move(glyph));
    }
    return font;
}
