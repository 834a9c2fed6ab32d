/*
 * Checks the full-size panel renderer and the PNG writer against the faceplate picture and its
 * regions. Each expectation is pixel by pixel: it renders a display image with renderPanel and
 * compares every RGBA pixel with the faceplate's colour, black for lit segments, or the inverse
 * for held keys. The faceplate and regions are loaded once and shared by all tests.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>

#include "resources/Faceplate.h"
#include "frontpanel/FaceplateRegions.h"
#include "frontpanel/Screenshot.h"

namespace {

struct Panel {
    RgbImage faceplate;
    FaceplateRegions regions;

    // Loads the faceplate and regions on the first call only; the function-local static keeps them
    // for every later test in the process.
    static const Panel& get() {
        static const Panel panel = [] {
            std::string error;
            Panel p{loadFaceplate(error).value(), FaceplateRegions::load()};
            return p;
        }();
        return panel;
    }
};

// Pixels are four bytes each, row by row; the casts to size_t come before the multiplication so
// large images do not overflow int. Example: x = 2, y = 1, width 312 gives (312 + 2) × 4 = byte
// 1256.
const std::uint8_t* rgba(const RgbaImage& image, int x, int y) {
    return &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
}

// Every pixel is black where one of the expected segments lies, the faceplate's own
// colour elsewhere inside the window, and transparent outside it.
void expectLit(const DisplayImage& display, const std::vector<int>& litSegments) {
    const Panel& panel = Panel::get();
    std::string error;
    // No keys are held (the empty key array), so only segments can differ from the faceplate.
    const auto image = renderPanel(display, {}, error);
    ASSERT_TRUE(image) << error;
    Region lit;
    // The lit area is the union of the expected segments' regions, so a pixel lying in any of them
    // must be black.
    for (const int n : litSegments) lit.unite(panel.regions.segments[static_cast<std::size_t>(n)]);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = rgba(*image, x, y);
            const std::uint8_t* face = panel.faceplate.at(x, y);
            // Alpha decides the window shape: 255 inside the window region, 0 outside it, whatever
            // the colour.
            ASSERT_EQ(p[3], panel.regions.window.contains(x, y) ? 255 : 0) << x << "," << y;
            if (lit.contains(x, y)) {
                ASSERT_TRUE(p[0] == 0 && p[1] == 0 && p[2] == 0) << x << "," << y;
            } else {
                ASSERT_TRUE(p[0] == face[0] && p[1] == face[1] && p[2] == face[2]) << x << "," << y;
            }
        }
    }
}

TEST(Screenshot, BlankDisplayIsTheBareFaceplate) { expectLit({}, {}); }

TEST(Screenshot, FirstBitLightsSegment300Only) {
    DisplayImage display{};
    // Bit b of byte k stands for segment 8k + b, so bit 0 of byte 0 is segment 0.
    display[0] = 0x01;
    expectLit(display, {0});
}

TEST(Screenshot, LastBitLightsSegment427Only) {
    DisplayImage display{};
    // Bit 7 of byte 15 gives 15 × 8 + 7 = segment 127, the last one.
    display[15] = 0x80;
    expectLit(display, {127});
}

TEST(Screenshot, AllSegmentsLit) {
    DisplayImage display;
    display.fill(0xFF);
    std::vector<int> all(displaySegmentCount);
    for (int n = 0; n < displaySegmentCount; ++n) all[static_cast<std::size_t>(n)] = n;
    expectLit(display, all);
}

TEST(Screenshot, HeldKeysAreInverted) {
    const Panel& panel = Panel::get();
    // Only key 7 is held; the loop then checks the green channel of its pixels against 255 minus
    // the faceplate's.
    std::array<bool, Keys::count> keyDown{};
    keyDown[7] = true;
    std::string error;
    const auto image = renderPanel(DisplayImage{}, keyDown, error);
    ASSERT_TRUE(image) << error;
    const Region& key = panel.regions.keys[7];
    ASSERT_FALSE(key.empty());
    for (const Rect& rect : key.rectangles()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            // Region rectangles are half-open: right and bottom lie just outside.
            for (int x = rect.left; x < rect.right; ++x) ASSERT_EQ(rgba(*image, x, y)[1], 255 - panel.faceplate.at(x, y)[1]);
        }
    }
}

TEST(Screenshot, WrittenPngHoldsThePanel) {
    DisplayImage display{};
    display[3] = 0x5A;
    display[14] = 0x81;
    // The file goes to the system temp directory and is removed once it has been read back.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "abacor-screenshot-test.png";
    std::string error;
    ASSERT_TRUE(writeScreenshotPng(path.string(), display, error)) << error;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&png, path.string().c_str()), 0);
    png.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on png.format, so the RGBA format must be set before the buffer is
    // sized.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    ASSERT_NE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr), 0);
    std::filesystem::remove(path);
    const auto expected = renderPanel(display, {}, error);
    ASSERT_TRUE(expected);
    // The PNG must match the rendered panel byte for byte, at 312 × 560 pixels.
    EXPECT_EQ(png.width, 312u);
    EXPECT_EQ(png.height, 560u);
    EXPECT_EQ(pixels, expected->pixels);
}

TEST(Screenshot, UnwritablePathIsAnError) {
    std::string error;
    // Writing to a folder that does not exist must fail and leave a non-empty message in error.
    EXPECT_FALSE(writeScreenshotPng("/nonexistent-folder/x.png", DisplayImage{}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
