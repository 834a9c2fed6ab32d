/*
 * Checks that the faceplate resources built into the program match what the layout generates, and
 * that the regions loaded from them sit where the panel needs them. The first two tests share
 * LayoutFace::get(), which supplies the layout, its shapes and its font. The first test decodes
 * every selection mask into a region and compares it pixel by pixel with the shape drawn from the
 * layout. The second test paints the bitmap, the masks and the icon again and requires identical
 * bytes. The remaining tests load FaceplateRegions or the resources directly and check geometry,
 * bitmap format, icon sizes and the ROM size.
 */
#include <gtest/gtest.h>

#include "FaceFixture.h"
#include "FaceplatePainter.h"
#include "IconPainter.h"
#include "formats/BmpFile.h"
#include "frontpanel/FaceplateRegions.h"
#include "formats/IconFile.h"
#include "frontpanel/RegionFromMask.h"
#include "memory/MemoryMap.h"
#include "resources/Faceplate.h"
#include "resources/IconSizes.h"
#include "resources/Resources.h"
#include "formats/SelectionMask.h"

namespace {

// Mask resource ids come in two runs: 200 to 243 (44 ids) and 300 to 427 (128 ids), 172 in all.
// Both the decode test and the regeneration test walk this same list.
std::vector<int> maskIds() {
    std::vector<int> ids;
    for (int id = 200; id <= 243; ++id) ids.push_back(id);
    for (int id = 300; id <= 427; ++id) ids.push_back(id);
    return ids;
}

TEST(GeneratedFace, EveryMaskDecodesToThePixelsTheLayoutDrew) {
    const LayoutFace& face = LayoutFace::get();
    for (const int id : maskIds()) {
        const face::Mask* shape = face.shapes.byId(id);
        ASSERT_NE(shape, nullptr) << id;
        const std::optional<Region> region = regionFromMask(id);
        ASSERT_TRUE(region) << id;
        // Comparing the area with the shape's selected count first catches a wrong pixel total
        // before the slower pixel scan.
        EXPECT_EQ(region->area(), shape->selectedCount()) << id;
        const Rect bounds = region->bounds();
        // The scan covers the union of the region's bounds and the shape's box. A pixel set in one
        // of them but lying outside the other's box is still compared.
        for (int y = std::min(bounds.top, shape->box.top); y < std::max(bounds.bottom, shape->box.bottom()); ++y) {
            for (int x = std::min(bounds.left, shape->box.left); x < std::max(bounds.right, shape->box.right()); ++x) {
                // A mask value of 255 means selected, and any other value must lie outside the
                // region. ASSERT stops at the first mismatch instead of reporting thousands of
                // pixels.
                ASSERT_EQ(region->contains(x, y), shape->at(x, y) == 255) << "mask " << id << " at " << x << "," << y;
            }
        }
    }
}

TEST(GeneratedFace, GeneratingAgainGivesTheSameBytes) {
    const LayoutFace& face = LayoutFace::get();
    const auto bitmap = findResource(ResourceKind::Bitmap, faceplateResourceId);
    ASSERT_TRUE(bitmap);
    // The four-iterator std::equal also fails when the lengths differ, so a longer or shorter
    // encoding is caught too.
    const std::vector<std::uint8_t> painted = encodeBmp(face::paintFaceplate(face.layout, face.shapes, *face.font));
    EXPECT_TRUE(std::equal(bitmap->begin(), bitmap->end(), painted.begin(), painted.end()));
    for (const int id : maskIds()) {
        const face::Mask& shape = *face.shapes.byId(id);
        const auto file = findResource(ResourceKind::RawData, id);
        ASSERT_TRUE(file) << id;
        // The mask is re-encoded from its box origin, its size and its pixel values, the same
        // inputs the stored resource must have come from.
        const auto again = encodeSelectionMask(shape.box.left, shape.box.top, shape.box.width, shape.box.height, shape.value);
        EXPECT_TRUE(std::equal(file->begin(), file->end(), again.begin(), again.end())) << id;
    }
    const auto icon = findResource(ResourceKind::Icon, iconResourceId);
    ASSERT_TRUE(icon);
    std::vector<RgbaImage> icons;
    // One image per entry of iconSizes, in that order, so encodeIcon sees the same sequence as the
    // stored icon.
    for (const int size : iconSizes) icons.push_back(face::paintIcon(face.layout, size));
    const auto iconAgain = encodeIcon(icons);
    EXPECT_TRUE(std::equal(icon->begin(), icon->end(), iconAgain.begin(), iconAgain.end()));
}

TEST(GeneratedFace, SpecialAreasLieWhereThePanelExpectsThem) {
    const FaceplateRegions regions = FaceplateRegions::load();
    EXPECT_EQ(regions.window.bounds(), (Rect{0, 0, 312, 560}));
    EXPECT_EQ(regions.display.rectangles(), (std::vector<Rect>{{41, 62, 271, 125}}));
    // 16 pixels square at scale 1: large enough to hit.
    EXPECT_EQ(regions.close.rectangles(), (std::vector<Rect>{{280, 5, 296, 21}}));
    const Rect emblem = regions.emblem.bounds();
    // The emblem must lie right of the window's centre (156) and above the display's top edge
    // (62).
    EXPECT_GT(emblem.left, 312 / 2);
    EXPECT_LT(emblem.bottom, 62);
    // (288, 9) lies inside the close rectangle 280..296 by 5..21.
    EXPECT_FALSE(regions.emblem.contains(288, 9)) << "the emblem must leave the close mark alone";
    // The window's corners are cut round.
    EXPECT_FALSE(regions.window.contains(0, 0));
    // Right and bottom are exclusive, so (311, 559) is the last pixel of a 312 by 560 window.
    EXPECT_FALSE(regions.window.contains(311, 559));
    EXPECT_TRUE(regions.window.contains(156, 280));
}

TEST(GeneratedFace, KeysAreInRowsOfFiveAndNeverOverlap) {
    const FaceplateRegions regions = FaceplateRegions::load();
    // Key i sits in row i / 5 and column i % 5. For example, key 7 is row 1, column 2.
    for (int i = 0; i < Keys::count; ++i) {
        const Rect key = regions.keys[static_cast<std::size_t>(i)].bounds();
        ASSERT_FALSE(key.empty()) << i;
        if (i % 5 != 0) {
            // The left edge must lie strictly beyond the previous key's right edge, so neighbours
            // in a row never touch.
            EXPECT_GT(key.left, regions.keys[static_cast<std::size_t>(i - 1)].bounds().right) << i;
        }
        if (i >= 5) {
            EXPECT_GT(key.top, regions.keys[static_cast<std::size_t>(i - 5)].bounds().bottom) << i;
        }
        for (const Rect& part : regions.keys[static_cast<std::size_t>(i)].rectangles()) {
            // Only the two opposite corners of each rectangle are tested. Right and bottom are
            // exclusive, hence the - 1. With the window's corners cut round, this still catches
            // keys that reach into a cut corner.
            EXPECT_TRUE(regions.window.contains(part.left, part.top)) << i;
            EXPECT_TRUE(regions.window.contains(part.right - 1, part.bottom - 1)) << i;
        }
        // Only the key's top-left corner is tested against the display.
        EXPECT_FALSE(regions.display.contains(key.left, key.top)) << i;
    }
}

TEST(GeneratedFace, SegmentsLieInTheDisplayAndNeverOverlap) {
    const FaceplateRegions regions = FaceplateRegions::load();
    Region all;
    std::int64_t total = 0;
    for (const Region& segment : regions.segments) {
        ASSERT_FALSE(segment.empty());
        const Rect bounds = segment.bounds();
        // The limits are the display rectangle 41, 62, 271, 125 checked in the special-areas test.
        EXPECT_TRUE(bounds.left >= 41 && bounds.top >= 62 && bounds.right <= 271 && bounds.bottom <= 125);
        all.unite(segment);
        total += segment.area();
    }
    // The union's area equals the sum of the areas only if no two segments share a pixel.
    EXPECT_EQ(all.area(), total);
}

TEST(GeneratedFace, BitmapIsTheFaceplateSize) {
    const auto bitmap = findResource(ResourceKind::Bitmap, faceplateResourceId);
    ASSERT_TRUE(bitmap);
    std::string error;
    const auto image = decodeBmp(*bitmap, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 312);
    EXPECT_EQ(image->height, 560);
    // In a BMP, byte 28 is the bit-count field of the info header: the 14-byte file header plus
    // offset 14 into the info header.
    EXPECT_EQ((*bitmap)[28], 24) << "24 bits per pixel";
}

TEST(GeneratedFace, TheIconHasEverySizeFrom16To256) {
    const std::vector<RgbaImage> images = loadIcons();
    ASSERT_EQ(images.size(), iconSizes.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const RgbaImage& image = images[i];
        const int size = iconSizes[i];
        EXPECT_EQ(image.width, size);
        EXPECT_EQ(image.height, size);
        // Opaque in the middle, transparent in the corner.
        EXPECT_EQ(image.pixels[(static_cast<std::size_t>(size / 2) * static_cast<std::size_t>(size) + static_cast<std::size_t>(size / 2)) * 4 + 3], 255) << size;
        // pixels[3] is the alpha of the top-left pixel (0, 0).
        EXPECT_EQ(image.pixels[3], 0) << size;
    }
}

TEST(GeneratedFace, RomImageIsEmbedded) {
    const auto rom = findResource(ResourceKind::RawData, romResourceId);
    ASSERT_TRUE(rom);
    // The ROM image must be at least 2 bytes and no larger than the memory map's ROM area.
    EXPECT_GE(rom->size(), 2u);
    EXPECT_LE(rom->size(), MemoryMap::romSize);
}

}  // namespace
