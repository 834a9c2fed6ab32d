#include <gtest/gtest.h>

#include "formats/GlyphFont.h"
#include "frontpanel/PanelText.h"
#include "frontpanel/Utf8.h"
#include "resources/Faceplate.h"

namespace {

TEST(Utf8, OneCodePointPerCharacter) {
    EXPECT_EQ(codePoints("5+"), (std::vector<char32_t>{'5', '+'}));
    EXPECT_EQ(codePoints("\xC3\xA9"), (std::vector<char32_t>{0xE9}));       // é
    EXPECT_EQ(codePoints("\xE2\x82\xAC"), (std::vector<char32_t>{0x20AC}));  // €
    EXPECT_EQ(codePoints("\xF0\x9F\x98\x80"), (std::vector<char32_t>{0x1F600}));
}

TEST(Utf8, BytesOfNoWellFormedSequenceAreSkipped) {
    EXPECT_EQ(codePoints("\xFF" "5"), (std::vector<char32_t>{'5'}));
    EXPECT_EQ(codePoints("\xC3" "5"), (std::vector<char32_t>{'5'}));  // lead byte without its continuation
    EXPECT_EQ(codePoints("7\xE2\x82"), (std::vector<char32_t>{'7'}));  // cut short at the end
    EXPECT_EQ(codePoints("\x80" "8"), (std::vector<char32_t>{'8'}));  // a lone continuation byte
}

// A font of three made-up glyphs: 'a' 3 pixels wide, ' ' 2, '?' 4, each a
// full block one pixel high on the baseline.
GlyphFont blockFont() {
    const auto block = [](char32_t code, int width) { return Glyph{code, 0, -1, width, 1, width, std::vector<std::uint8_t>(static_cast<std::size_t>(width), 255)}; };
    return GlyphFont{3, 1, {block(' ', 2), block('?', 4), block('a', 3)}};
}

TEST(GlyphFont, EncodedAndDecodedItIsTheSame) {
    const GlyphFont font = blockFont();
    std::string error;
    EXPECT_EQ(decodeGlyphFont(encodeGlyphFont(font), error), font) << error;
    std::vector<std::uint8_t> truncated = encodeGlyphFont(font);
    truncated.pop_back();
    EXPECT_EQ(decodeGlyphFont(truncated, error), std::nullopt);
    EXPECT_EQ(error, "the glyph font is truncated");
    EXPECT_EQ(decodeGlyphFont(std::vector<std::uint8_t>{'P', 'N', 'G', 0, 0, 0, 0, 0}, error), std::nullopt);
}

TEST(PanelText, ACharacterTheFontLacksIsAQuestionMark) {
    const GlyphFont font = blockFont();
    EXPECT_EQ(textWidth(font, "aa a"), 3 + 3 + 2 + 3);
    EXPECT_EQ(textWidth(font, "\xC3\xA9"), 4);
}

TEST(PanelText, LinesBreakAtSpacesAndLineBreaks) {
    const GlyphFont font = blockFont();
    EXPECT_EQ(wrappedLines(font, "aa aa aa", 14), (std::vector<std::string>{"aa aa", "aa"}));
    EXPECT_EQ(wrappedLines(font, "aaa a\na", 14), (std::vector<std::string>{"aaa a", "a"}));
    EXPECT_EQ(wrappedLines(font, "a aaaaaaa", 10), (std::vector<std::string>{"a", "aaa", "aaa", "a"}));  // a word too wide is cut
    EXPECT_EQ(wrappedLines(font, "", 10), (std::vector<std::string>{""}));
}

TEST(PanelText, TheTextIsBlendedInItsColourOnTheBaseline) {
    const GlyphFont font = blockFont();
    RgbaImage image(8, 4);
    const std::uint8_t white[3] = {255, 255, 255};
    drawText(image, font, "a?", 1, 3, white);
    for (int x = 0; x < 8; ++x) {
        const std::uint8_t* pixel = &image.pixels[(2 * 8 + static_cast<std::size_t>(x)) * 4];
        const bool covered = x >= 1;  // 'a' at 1 to 3, '?' at 4 to 7
        EXPECT_EQ(pixel[0], covered ? 255 : 0) << x;
        EXPECT_EQ(pixel[3], covered ? 255 : 0) << x;
    }
    EXPECT_EQ(image.pixels[(1 * 8 + 2) * 4 + 3], 0);  // the row above the baseline's
}

// French texts need the accented letters: every character of them has a glyph.
TEST(PanelText, ThePanelFontHasEveryLatin1Letter) {
    const auto font = loadPanelFont();
    ASSERT_TRUE(font);
    for (const char32_t code : codePoints("àâçéèêëîïôûùüÿœÀÇÉÈ«»€")) {
        if (code == 0x20AC) continue;  // the euro sign is not in Latin-1
        const Glyph* glyph = font->find(code);
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->code, code) << static_cast<unsigned>(code);
    }
    EXPECT_GT(font->lineHeight(), 10);
}

}  // namespace
