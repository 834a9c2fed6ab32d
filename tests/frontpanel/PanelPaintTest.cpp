/*
 * Checks FrontPanel::paint pixel by pixel against the small face's picture. The cases cover lit
 * segments, held keys, scale, zoom and partial repaints. The last test compares the real face with
 * renderPanel's screenshot. expectFrame computes the expected colour of every window pixel from
 * the face and compares it with the frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SmallPanel.h"
#include "frontpanel/Screenshot.h"

namespace {

const std::uint8_t* rgbaAt(const RgbaImage& image, int x, int y) {
    // Pixels are RGBA, four bytes each, row by row. The result points at the red byte of (x, y).
    return &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
}

class PanelPaint : public SmallPanelTest {
protected:
    // Every window pixel against the small face: transparent outside the
    // outline, black on a lit segment, inverted on a held key, else the
    // faceplate's own colour.
    void expectFrame(const RgbaImage& frame, int scale, const std::vector<Rect>& lit, const std::vector<Rect>& inverted) {
        // paint sizes the frame itself: the face's size times the scale.
        ASSERT_EQ(frame.width, SmallFace::width * scale);
        ASSERT_EQ(frame.height, SmallFace::height * scale);
        const RgbImage face = SmallFace::picture();
        const auto within = [](const std::vector<Rect>& rects, int x, int y) {
            return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return r.contains(x, y); });
        };
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Integer division maps each frame pixel to its face pixel, so each face pixel
                // covers a scale by scale block.
                const int fx = x / scale, fy = y / scale;
                const std::uint8_t* p = rgbaAt(frame, x, y);
                std::array<int, 4> expected{face.at(fx, fy)[0], face.at(fx, fy)[1], face.at(fx, fy)[2], 255};
                // Lit black replaces the face colour first and inversion is applied afterwards, so
                // a lit segment under a held key is expected white.
                if (within(lit, fx, fy)) expected = {0, 0, 0, 255};
                if (within(inverted, fx, fy))
                    for (int c = 0; c < 3; ++c) expected[static_cast<std::size_t>(c)] = 255 - expected[static_cast<std::size_t>(c)];
                // Outside the outline only alpha is zeroed, and the colour channels are still
                // compared.
                if (!SmallFace::inOutline(fx, fy)) expected[3] = 0;
                ASSERT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), expected) << "window pixel " << x << "," << y;
            }
        }
    }

    RgbaImage frame;
};

TEST_F(PanelPaint, TheBareFaceplateInsideTheOutline) {
    panel->paint(frame);
    expectFrame(frame, 1, {}, {});
}

TEST_F(PanelPaint, LitSegmentsBlackAndHeldKeysInverted) {
    // The segment number is byte * 8 + bit, so byte 15 bit 7 is 15 * 8 + 7 = 127.
    calculator.display[0] = 0x01;   // segment 0
    calculator.display[15] = 0x80;  // segment 127
    // With changed set, paint reads the new display. Reading it clears the flag, which is checked
    // below.
    calculator.changed = true;
    panel->onRightButtonDown(35, 15);  // latches keyIndex 7
    panel->paint(frame);
    expectFrame(frame, 1, {SmallFace::segment0, SmallFace::segment127}, {SmallFace::key7});
    EXPECT_FALSE(calculator.changed);
}

TEST_F(PanelPaint, AtScaleThreeEveryFaceplatePixelIsThreeByThree) {
    panel = makePanel(3);
    calculator.display[15] = 0x80;
    // At scale 3, window point (45, 45) is face pixel (15, 15).
    panel->onLeftButtonDown(45, 45);  // faceplate (15, 15): keyIndex 0
    panel->paint(frame);
    expectFrame(frame, 3, {SmallFace::segment127}, {SmallFace::key0});
}

TEST_F(PanelPaint, ARepaintAfterAZoomFillsTheLargerFrame) {
    panel->paint(frame);
    panel->onCommand(PanelCommand::ZoomIn);
    panel->paint(frame);
    expectFrame(frame, 2, {}, {});
}

TEST_F(PanelPaint, APartialPaintChangesOnlyItsArea) {
    panel->paint(frame);
    const RgbaImage before = frame;
    calculator.display[0] = 0x01;       // lit, but not changed: not shown yet
    panel->onRightButtonDown(15, 15);  // keyIndex 0 held
    // The partial paint returns the area it actually painted.
    EXPECT_EQ(panel->paint(frame, SmallFace::key0), SmallFace::key0);
    for (int y = 0; y < SmallFace::height; ++y) {
        for (int x = 0; x < SmallFace::width; ++x) {
            const bool changed = !std::equal(rgbaAt(frame, x, y), rgbaAt(frame, x, y) + 4, rgbaAt(before, x, y));
            ASSERT_EQ(changed, SmallFace::key0.contains(x, y)) << x << "," << y;
        }
    }
}

TEST_F(PanelPaint, APartialPaintAlsoShowsAChangedDisplay) {
    panel->paint(frame);
    calculator.display[15] = 0x80;
    calculator.changed = true;
    panel->onRightButtonDown(35, 15);  // keyIndex 7 held
    // Because the display changed, the returned area is the union of key 7 and the display, {5,
    // 10, 55, 35}.
    EXPECT_EQ(panel->paint(frame, SmallFace::key7), (Rect{5, 10, 55, 35}));
    expectFrame(frame, 1, {SmallFace::segment127}, {SmallFace::key7});
    EXPECT_FALSE(calculator.changed);
}

TEST_F(PanelPaint, APartialPaintOfAFrameOfAnotherSizePaintsItWhole) {
    // The frame is still empty, so its size differs from the face. The whole face is painted and
    // returned even though only one pixel was asked for.
    EXPECT_EQ(panel->paint(frame, Rect{0, 0, 1, 1}), (Rect{0, 0, SmallFace::width, SmallFace::height}));
    expectFrame(frame, 1, {}, {});
    // With the frame now sized, an area wholly outside the window paints nothing.
    EXPECT_TRUE(panel->paint(frame, Rect{-5, -5, 0, 0}).empty());
}

// The real face: the panel paints what the screenshot shows.
TEST(PanelOnTheRealFace, PaintsLikeTheScreenshot) {
    FakeCalculator calculator;
    FakeHostWindow host;
    // The real face at scale 1, with English texts.
    auto panel = FrontPanel::setUp(calculator, host, 1, Language::English);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->width(), 312);
    EXPECT_EQ(panel->height(), 560);
    // Sixteen display bytes, one bit per segment, as in the tests above.
    calculator.display = {0x3F, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0x10, 0, 0x80};
    RgbaImage frame;
    panel->paint(frame);
    std::string error;
    const auto screenshot = renderPanel(calculator.display, {}, error);
    ASSERT_TRUE(screenshot) << error;
    // Every RGBA byte of the frame must equal the screenshot's.
    EXPECT_TRUE(frame.pixels == screenshot->pixels);
}

}  // namespace
