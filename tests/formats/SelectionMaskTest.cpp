/*
 * Checks decoding of selection-mask files built byte by byte with the MaskBuilder helpers. The
 * tests cover header fields, the order and padding of stored rows, expansion of literal and repeat
 * packets, cutting at the declared unpacked size, and refusal of malformed files with a reason.
 * They also check the greedy rectangles that regionFromSelection produces and a round trip through
 * encodeSelectionMask. decodeRegion and rectanglesOf chain decodeSelectionMask into
 * regionFromSelection, so each test can compare plain rectangle lists.
 */
#include <gtest/gtest.h>

#include "MaskBuilder.h"
#include "formats/RegionCover.h"
#include "formats/SelectionMask.h"

namespace {

std::optional<Region> decodeRegion(const std::vector<std::uint8_t>& file) {
    std::string error;
    const auto mask = decodeSelectionMask(file, error);
    // The error text is dropped here; a refused file becomes nullopt.
    if (!mask) return std::nullopt;
    return regionFromSelection(*mask);
}

std::vector<Rect> rectanglesOf(const std::vector<std::uint8_t>& file) {
    const auto region = decodeRegion(file);
    // A refused file and an empty mask both give an empty list, so tests that must tell them apart
    // call decodeRegion instead.
    return region ? region->rectangles() : std::vector<Rect>{};
}

// An 11 × 11 mask at (283, 4) whose inner 9 × 9 square is selected, as the close mark.
std::vector<std::uint8_t> closeMarkFile() {
    std::vector<std::vector<std::uint8_t>> rows;
    // Stored row 0 is the bottom row (y 14) and stored row 10 is the top (y 4). Only stored rows
    // 1..9 and columns 1..9 are 255, giving x 284..292 and y 5..13. A width of 11 is padded to
    // rows of 12 bytes.
    for (int stored = 0; stored < 11; ++stored) {
        std::vector<std::uint8_t> row(12, 0);
        for (int x = 1; x < 10; ++x) row[static_cast<std::size_t>(x)] = (stored >= 1 && stored <= 9) ? 255 : 0;
        rows.push_back(row);
    }
    return maskFile(283, 4, 11, 11, rows);
}

TEST(SelectionMask, InnerSquareOfTheCloseMark) {
    EXPECT_EQ(rectanglesOf(closeMarkFile()), (std::vector<Rect>{{284, 5, 293, 14}}));
}

TEST(SelectionMask, OnlyValue255IsSelected) {
    for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{128}, std::uint8_t{254}}) {
        // A width of 4 needs no padding, so each stored row is exactly the four mask values.
        const auto file = maskFile(0, 0, 4, 2, {{value, value, value, value}, {value, value, value, value}});
        const auto region = decodeRegion(file);
        ASSERT_TRUE(region) << int{value};
        EXPECT_TRUE(region->empty()) << int{value};
    }
}

TEST(SelectionMask, FirstStoredRowIsTheBottomRow) {
    const auto file = maskFile(10, 20, 3, 4, {{255, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    // The box's top is 20 and its height is 4, so stored row 0 is y 23 and its first byte selects
    // the pixel (10, 23).
    EXPECT_EQ(rectanglesOf(file), (std::vector<Rect>{{10, 23, 11, 24}}));
}

TEST(SelectionMask, RowPaddingIsNotPartOfTheMask) {
    // Width 5 is stored in rows of 8; the 3 padding bytes hold 255 and must not count.
    const auto file = maskFile(0, 0, 5, 1, {{0, 0, 0, 0, 255, 255, 255, 255}});
    EXPECT_EQ(rectanglesOf(file), (std::vector<Rect>{{4, 0, 5, 1}}));
}

TEST(SelectionMask, FieldsAreLittleEndian) {
    const int left = 0x0102;
    const int top = 0x0304;
    const auto file = maskFile(left, top, 1, 1, {{255, 0, 0, 0}});
    // The header is 26 signature bytes (25 characters and a zero), a 2-byte version at 26..27,
    // then left, top, right and bottom at 28, 32, 36 and 40, and the unpacked size at 44..47. Left
    // 0x0102 is therefore stored as 02 01.
    EXPECT_EQ(file[28], 0x02);
    EXPECT_EQ(file[29], 0x01);
    EXPECT_EQ(rectanglesOf(file), (std::vector<Rect>{{left, top, left + 1, top + 1}}));
}

TEST(SelectionMask, NegativeBoxEdgesAreSigned) {
    const auto file = maskFile(-2, -3, 2, 1, {{255, 255, 0, 0}});
    // Left -2 and top -3 go through the uint32 cast as two's complement and must decode back as
    // negative. The right edge is -2 + 2 = 0 and the bottom is -3 + 1 = -2.
    EXPECT_EQ(rectanglesOf(file), (std::vector<Rect>{{-2, -3, 0, -2}}));
}

TEST(SelectionMask, PacketsOfCountZeroAnd128AddNothing) {
    const std::vector<std::uint8_t> data = unpackedMask({{255, 0, 0, 0}});
    MaskBuilder file;
    file.header(0, 0, 1, 1, static_cast<std::uint32_t>(data.size()));
    // A count byte of 0..127 is a literal of that many bytes, and 128 + n repeats the next byte n
    // times. Counts 0 and 128 therefore expand to nothing, but the repeat still uses up its value
    // byte.
    file.raw({0});          // an empty literal: one byte long
    file.raw({128, 0x77});  // an empty repeat: two bytes long, its value unused
    appendLiterals(file, data);
    EXPECT_EQ(rectanglesOf(file.bytes), (std::vector<Rect>{{0, 0, 1, 1}}));
}

TEST(SelectionMask, RepeatPacketsExpand) {
    // Header size 40 as a literal, then zeros up to the pixels, then a row of 255 repeated.
    MaskBuilder file;
    // The width is 11 - 7 = 4 and the height is 1. The unpacked data is the 40-byte bitmap header
    // and the 1024-byte palette, followed by one 4-byte row with no padding.
    file.header(7, 8, 11, 9, 40 + 1024 + 4);
    file.raw({1, 40});
    // Count 255 is 128 + 127, so each of these eight packets gives 127 zeros, 1016 in all.
    file.raw({255, 0}).raw({255, 0}).raw({255, 0}).raw({255, 0}).raw({255, 0}).raw({255, 0}).raw({255, 0}).raw({255, 0});
    file.raw({128 + 47, 0});  // 8 × 127 + 47 = 1063 zero bytes: the rest of the header and the palette
    file.raw({128 + 4, 255});
    EXPECT_EQ(rectanglesOf(file.bytes), (std::vector<Rect>{{7, 8, 11, 9}}));
}

TEST(SelectionMask, PacketRunningPastTheUnpackedSizeIsCut) {
    std::vector<std::uint8_t> data = unpackedMask({});
    MaskBuilder file;
    file.header(0, 0, 4, 1, static_cast<std::uint32_t>(data.size() + 4));
    appendLiterals(file, data);
    // Only the first 4 of the 127 bytes of 255 fit; the rest must be dropped rather than treated
    // as an error.
    file.raw({255, 255});  // 127 bytes of 255 where only 4 fit
    std::string error;
    const auto mask = decodeSelectionMask(file.bytes, error);
    ASSERT_TRUE(mask) << error;
    // The unpacked data ends at exactly the declared size, with none of the overrun kept.
    EXPECT_EQ(mask->unpacked.size(), data.size() + 4);
    EXPECT_EQ(regionFromSelection(*mask).rectangles(), (std::vector<Rect>{{0, 0, 4, 1}}));
}

TEST(SelectionMask, LiteralRunningPastTheUnpackedSizeIsCut) {
    std::vector<std::uint8_t> data = unpackedMask({});
    MaskBuilder file;
    file.header(0, 0, 2, 1, static_cast<std::uint32_t>(data.size() + 4));
    appendLiterals(file, data);
    // Width 2 is stored in rows of 4, so only 255, 0, 0, 0 land in the unpacked data, and the two
    // 9s fall past the declared size.
    file.raw({6, 255, 0, 0, 0, 9, 9});  // 6 literal bytes where only 4 fit
    EXPECT_EQ(rectanglesOf(file.bytes), (std::vector<Rect>{{0, 0, 1, 1}}));
}

struct Malformed {
    const char* what;
    std::vector<std::uint8_t> file;
};

std::vector<Malformed> malformedFiles() {
    std::vector<Malformed> cases;
    const std::vector<std::uint8_t> good = closeMarkFile();
    auto changed = [&](std::size_t at, std::uint8_t value) {
        // Each case copies the valid close-mark file and overwrites one byte.
        std::vector<std::uint8_t> file = good;
        file[at] = value;
        return file;
    };
    cases.push_back({"empty file", {}});
    // 47 bytes is one short of the 48-byte header.
    cases.push_back({"header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 47)});
    cases.push_back({"26th signature byte not zero", changed(25, ' ')});
    cases.push_back({"signature letter changed", changed(0, 'j')});
    // Byte 26 is the low byte of the version; byte 27 is its high byte, so setting it to 1 gives
    // version 257.
    cases.push_back({"version 2", changed(26, 2)});
    cases.push_back({"version 0", changed(26, 0)});
    cases.push_back({"version 257", changed(27, 1)});
    cases.push_back({"packed data cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 10)});
    cases.push_back({"no packed data", std::vector<std::uint8_t>(good.begin(), good.begin() + 48)});
    // Right is 283 + 11 = 294 = 0x126. Zeroing its low byte gives 256, which is left of 283.
    cases.push_back({"right left of left", changed(36, 0)});
    // Bottom is 4 + 11 = 15, and setting its low byte to 1 puts it above top 4.
    cases.push_back({"bottom above top", changed(40, 1)});
    // Byte 47 is the high byte of the little-endian unpacked size, which makes the size at least
    // 0xC0000000 bytes.
    cases.push_back({"unpacked size of 3 GiB", changed(47, 0xC0)});
    {
        MaskBuilder file;
        file.header(0, 0, 1, 1, 2000);
        file.raw({5, 1, 2});  // a literal packet promising 5 bytes, ending after 2
        cases.push_back({"literal packet past the end", file.bytes});
    }
    {
        MaskBuilder file;
        file.header(0, 0, 1, 1, 2000);
        // A count of 200 means a repeat of 72 bytes, but the file ends before its value byte.
        file.raw({200});  // a repeat packet without its value byte
        cases.push_back({"repeat packet without value", file.bytes});
    }
    {
        // The bitmap header claims a size that puts the pixels past the unpacked data.
        std::vector<std::uint8_t> data = unpackedMask({{255, 0, 0, 0}});
        // The first two bytes of the bitmap header size become 0xFFFF, so the pixels would start
        // far past the end of the data.
        data[0] = 0xFF;
        data[1] = 0xFF;
        MaskBuilder file;
        file.header(0, 0, 1, 1, static_cast<std::uint32_t>(data.size()));
        appendLiterals(file, data);
        cases.push_back({"pixels past the unpacked data", file.bytes});
    }
    {
        // Unpacked size too small for the rows the box needs.
        std::vector<std::uint8_t> data = unpackedMask({{255, 0, 0, 0}});
        MaskBuilder file;
        // A box 2 rows high needs two stored rows of 4 bytes, but the data holds only one.
        file.header(0, 0, 1, 2, static_cast<std::uint32_t>(data.size()));
        appendLiterals(file, data);
        cases.push_back({"fewer rows than the box", file.bytes});
    }
    return cases;
}

TEST(SelectionMask, MalformedFilesAreRefusedWithAReason) {
    for (const Malformed& bad : malformedFiles()) {
        std::string error;
        // Every case must give an empty optional and also a non-empty error.
        EXPECT_FALSE(decodeSelectionMask(bad.file, error)) << bad.what;
        EXPECT_FALSE(error.empty()) << bad.what;
    }
}

TEST(SelectionMask, GreedyCoverGrowsRightThenDown) {
    // Mask rows from the top:  ##.   then  ###
    const auto file = maskFile(0, 0, 3, 2, {{255, 255, 255, 0}, {255, 255, 0, 0}});
    EXPECT_EQ(rectanglesOf(file), (std::vector<Rect>{{0, 0, 2, 2}, {2, 1, 3, 2}}));
}

TEST(SelectionMask, GreedyCoverOfARing) {
    // Rows from the top: ###, #.#, ###
    const auto file = maskFile(1, 1, 3, 3, {{255, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 255, 0}});
    EXPECT_EQ(rectanglesOf(file), (std::vector<Rect>{{1, 1, 4, 2}, {1, 2, 2, 4}, {3, 2, 4, 4}, {2, 3, 3, 4}}));
}

TEST(SelectionMask, EncoderRoundTrip) {
    // Widths around the 4-byte row padding, runs longer than a packet holds, and
    // stretches of changing values longer than a literal packet holds.
    for (const int width : {1, 2, 3, 4, 5, 7, 9, 130, 300}) {
        const int height = 5;
        // These pixels are top row first (index y * width + x), unlike the bottom-first stored
        // rows of the file.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Row 0 is all 255, so at width 300 it is a run longer than one repeat packet
                // holds. The other values are (x * 37) % 200, which is below 200 and so never 255,
                // and they change on every step, giving literal stretches longer than 127 bytes.
                const bool selected = y == 0 || (y == 2 && x % 3 != 1) || (y == 4 && (x * 7 + y) % 5 < 2);
                pixels[static_cast<std::size_t>(y * width + x)] = selected ? 255 : static_cast<std::uint8_t>((x * 37) % 200);
            }
        }
        const std::vector<std::uint8_t> file = encodeSelectionMask(5, 6, width, height, pixels);
        std::string error;
        const auto mask = decodeSelectionMask(file, error);
        ASSERT_TRUE(mask) << error;
        const Region region = regionFromSelection(*mask);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The region is placed at the box origin (5, 6), so pixel (x, y) is looked up at
                // (5 + x, 6 + y).
                EXPECT_EQ(region.contains(5 + x, 6 + y), pixels[static_cast<std::size_t>(y * width + x)] == 255) << width << " " << x << "," << y;
            }
        }
    }
}

}  // namespace
