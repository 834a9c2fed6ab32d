/*
 * Checks the window placement helpers on a 312 × 560 window: snappedWindow moves edges that lie
 * near the screen's edges onto them, resizedAboutCentre grows or shrinks a window around its
 * centre and then keeps it on the screen, and largestScaleThatFits picks a whole-number scale.
 * Each table-driven test names its case so that a failure says which one.
 */
#include <gtest/gtest.h>

#include "frontpanel/WindowPlacement.h"

namespace {

struct SnapCase {
    const char* name;
    Rect window;
    std::optional<Rect> expected;
};

// A 312 × 560 window on a 1920 × 1080 screen.
Rect windowAt(int left, int top) { return {left, top, left + 312, top + 560}; }

// From the cases, an edge less than 16 pixels from a screen edge, inside or outside, snaps; at
// exactly 16 it does not.
TEST(WindowPlacement, EdgesWithinSixteenPixelsMoveOntoTheScreenEdges) {
    const Rect screen{0, 0, 1920, 1080};
    const SnapCase cases[] = {
        {"left edge 10 px in", windowAt(10, 200), windowAt(0, 200)},
        {"left edge 16 px in", windowAt(16, 200), std::nullopt},
        {"left edge 15 px out", windowAt(-15, 200), windowAt(0, 200)},
        {"right edge 5 px in", windowAt(1920 - 312 - 5, 200), windowAt(1920 - 312, 200)},
        {"right edge 15 px out", windowAt(1920 - 312 + 15, 200), windowAt(1920 - 312, 200)},
        {"top edge 3 px in", windowAt(500, 3), windowAt(500, 0)},
        {"bottom edge 12 px out", windowAt(500, 1080 - 560 + 12), windowAt(500, 1080 - 560)},
        {"top left corner", windowAt(-4, 9), windowAt(0, 0)},
        {"middle of the screen", windowAt(500, 200), std::nullopt},
    };
    for (const SnapCase& c : cases) EXPECT_EQ(snappedWindow(c.window, screen), c.expected) << c.name;
}

TEST(WindowPlacement, AWindowNearBothOppositeEdgesDoesNotSnapThatWay) {
    // On a 320-wide screen, a window at left 4 lies 4 pixels from both sides, so it does not move
    // sideways. A top 5 pixels down still snaps to 0.
    const Rect narrowScreen{0, 0, 320, 1080};
    EXPECT_EQ(snappedWindow(windowAt(4, 200), narrowScreen), std::nullopt);
    EXPECT_EQ(snappedWindow(windowAt(4, 5), narrowScreen), windowAt(4, 0));
}

TEST(WindowPlacement, TheUsableAreaNeedNotStartAtTheOrigin) {
    // The usable area begins at y 32: top 40 lies 8 below it and top 20 lies 12 above it, so both
    // snap to 32; top 10 lies 22 above it and stays put.
    const Rect belowAPanel{0, 32, 1920, 1080};
    EXPECT_EQ(snappedWindow(windowAt(300, 40), belowAPanel), windowAt(300, 32));
    EXPECT_EQ(snappedWindow(windowAt(300, 20), belowAPanel), windowAt(300, 32));
    EXPECT_EQ(snappedWindow(windowAt(300, 10), belowAPanel), std::nullopt);
}

struct ResizeCase {
    const char* name;
    Rect window;
    int width, height;
    Rect expected;
};

TEST(WindowPlacement, AResizedWindowKeepsItsCentreAndStaysOnTheScreen) {
    const Rect screen{0, 0, 1920, 1080};
    // Example, first case: windowAt(800, 300) has its centre at (956, 580). A 624 × 920 window
    // around that centre runs from 644 to 1268 and from 120 to 1040. When a result would cross an
    // edge it is shifted back by whole pixels; a window taller than the screen keeps its top at
    // the screen's top.
    const ResizeCase cases[] = {
        {"twice as large, room around", windowAt(800, 300), 624, 1120 - 200, Rect{644, 120, 1268, 1040}},
        {"grown past the bottom", windowAt(800, 500), 624, 1000, Rect{644, 80, 1268, 1080}},
        {"grown past the left edge", windowAt(10, 200), 624, 800, Rect{0, 80, 624, 880}},
        {"shrunk about its centre", Rect{644, 120, 1268, 1040}, 312, 460, Rect{800, 350, 1112, 810}},
        {"taller than the screen", windowAt(800, 300), 624, 1400, Rect{644, 0, 1268, 1400}},
    };
    for (const ResizeCase& c : cases) EXPECT_EQ(resizedAboutCentre(c.window, c.width, c.height, screen), c.expected) << c.name;
}

TEST(WindowPlacement, TheScaleIsCappedAtWhatFitsTheScreen) {
    // 2 × 560 = 1120 does not fit in 1080, so the scale is 1. The 2133-high area fits 3 × 560 =
    // 1680 but not 2240. A screen 500 high fits not even scale 1, and the result is still 1.
    EXPECT_EQ(largestScaleThatFits(312, 560, Rect{0, 0, 1920, 1080}, 4), 1);
    EXPECT_EQ(largestScaleThatFits(312, 560, Rect{0, 0, 1920, 1170}, 4), 2);
    EXPECT_EQ(largestScaleThatFits(312, 560, Rect{0, 27, 3840, 2160}, 4), 3);
    EXPECT_EQ(largestScaleThatFits(312, 560, Rect{0, 0, 2048, 2048}, 4), 3);
    EXPECT_EQ(largestScaleThatFits(312, 560, Rect{0, 0, 4096, 4096}, 4), 4);
    EXPECT_EQ(largestScaleThatFits(312, 560, Rect{0, 0, 800, 500}, 4), 1);
}

}  // namespace
