/*
 * Checks Region, which holds a set of rectangles with no two overlapping. The tests cover area and
 * bounds after unions, a contains test that excludes the right and bottom edges, inverting and
 * filling an RgbImage only inside the image, and that empty rectangles add nothing. Every region
 * is built from literal Rects, so each expected count can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "formats/Region.h"

namespace {

RgbImage gradientImage(int width, int height) {
    RgbImage image(width, height);
    // The size_t product keeps only its low 8 bits in the cast, so byte 37 holds 259 mod 256 = 3.
    // Varied bytes make a missed or doubled inversion show up as a mismatch.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7);
    return image;
}

TEST(Region, UnionOfOverlappingRectanglesCountsEachPixelOnce) {
    Region region(Rect{0, 0, 10, 10});
    region.unite(Rect{5, 5, 15, 15});
    region.unite(Rect{2, 2, 4, 4});  // already inside
    // Two 10 × 10 squares share the 5 × 5 square from (5,5) to (10,10), which is counted once. The
    // {2,2,4,4} rectangle lies wholly inside the first square and adds nothing.
    EXPECT_EQ(region.area(), 100 + 100 - 25);
    EXPECT_EQ(region.bounds(), (Rect{0, 0, 15, 15}));
    for (std::size_t i = 0; i < region.rectangles().size(); ++i) {
        for (std::size_t j = i + 1; j < region.rectangles().size(); ++j) {
            const Rect& a = region.rectangles()[i];
            const Rect& b = region.rectangles()[j];
            // Two stored rectangles are disjoint when one ends at or before the other starts on
            // either axis. Edges may touch because right and bottom are exclusive.
            EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top);
        }
    }
}

TEST(Region, ContainsIsRightAndBottomExclusive) {
    const Region region(Rect{284, 5, 293, 14});
    struct Case {
        int x, y;
        bool inside;
    };
    // With right 293 and bottom 14, the last pixel inside is (292, 13), and one step past either
    // edge is outside.
    const Case cases[] = {{284, 5, true}, {292, 13, true}, {293, 13, false}, {292, 14, false}, {283, 5, false}, {284, 4, false}};
    for (const Case& c : cases) EXPECT_EQ(region.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(Region().contains(0, 0));
}

TEST(Region, InvertTwiceRestoresAndOverlapIsInvertedOnce) {
    Region region(Rect{1, 1, 6, 6});
    region.unite(Rect{3, 3, 9, 9});
    const RgbImage original = gradientImage(10, 10);
    RgbImage image = original;
    region.invert(image);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = region.contains(x, y);
            // The squares overlap on [3,6) × [3,6). Each pixel there must be inverted exactly
            // once, so a region that kept both rectangles whole would invert it twice and leave
            // the original value.
            EXPECT_EQ(image.at(x, y)[0], inside ? 255 - original.at(x, y)[0] : original.at(x, y)[0]) << x << "," << y;
        }
    }
    region.invert(image);
    EXPECT_EQ(image.pixels, original.pixels);
}

TEST(Region, FillIsClippedToTheImage) {
    // The rectangle spans x from -5 to 3 and y from -5 to 2. In a 4 × 4 image only x 0..2 and y
    // 0..1 get the colour, and the test expects every other pixel to stay 0.
    const Region region(Rect{-5, -5, 3, 2});
    RgbImage image(4, 4);
    region.fill(image, 10, 20, 30);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool inside = x < 3 && y < 2;
            EXPECT_EQ(image.at(x, y)[0], inside ? 10 : 0);
            EXPECT_EQ(image.at(x, y)[2], inside ? 30 : 0);
        }
    }
}

TEST(Region, EmptyRectanglesAddNothing) {
    Region region;
    region.unite(Rect{5, 5, 5, 9});
    // The first rectangle has zero width (left equals right) and the second has negative width
    // (right 2 is less than left 5).
    region.unite(Rect{5, 5, 2, 9});
    EXPECT_TRUE(region.empty());
    EXPECT_EQ(region.area(), 0);
}

}  // namespace
