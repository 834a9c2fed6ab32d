/*
 * Checks snappedWindow with a 312 × 560 window: an edge within 16 pixels of an edge of the usable
 * area moves onto it, and otherwise the result is nullopt. Each case carries a name that is
 * printed when it fails.
 */
#include <gtest/gtest.h>

#include "frontpanel/WindowSnapping.h"

namespace {

struct SnapCase {
    const char* name;
    Rect window;
    std::optional<Rect> expected;
};

// A 312 × 560 window on a 1920 × 1080 screen.
Rect windowAt(int left, int top) { return {left, top, left + 312, top + 560}; }

TEST(WindowSnapping, EdgesWithinSixteenPixelsMoveOntoTheScreenEdges) {
    const Rect screen{0, 0, 1920, 1080};
    // At 16 pixels no snap happens and at 15 one does; a corner case snaps both axes at once.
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

TEST(WindowSnapping, AWindowNearBothOppositeEdgesDoesNotSnapThatWay) {
    // The window is 4 pixels from both side edges, so only the 5-pixel top gap snaps.
    const Rect narrowScreen{0, 0, 320, 1080};
    EXPECT_EQ(snappedWindow(windowAt(4, 200), narrowScreen), std::nullopt);
    EXPECT_EQ(snappedWindow(windowAt(4, 5), narrowScreen), windowAt(4, 0));
}

TEST(WindowSnapping, TheUsableAreaNeedNotStartAtTheOrigin) {
    // Snapping measures from the area's top at 32: offsets of 8 and 12 snap, and 22 does not.
    const Rect belowAPanel{0, 32, 1920, 1080};
    EXPECT_EQ(snappedWindow(windowAt(300, 40), belowAPanel), windowAt(300, 32));
    EXPECT_EQ(snappedWindow(windowAt(300, 20), belowAPanel), windowAt(300, 32));
    EXPECT_EQ(snappedWindow(windowAt(300, 10), belowAPanel), std::nullopt);
}

}  // namespace
