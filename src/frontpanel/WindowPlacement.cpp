#include "frontpanel/WindowPlacement.h"

#include <algorithm>

namespace {

bool near(int edge, int screenEdge) { return screenEdge - snapDistance < edge && edge < screenEdge + snapDistance; }

// How far the window moves along one axis: to the low edge, to the high edge,
// or not at all when it is near both or neither.
int snapShift(int low, int high, int screenLow, int screenHigh) {
    const bool toLow = near(low, screenLow);
    const bool toHigh = near(high, screenHigh);
    if (toLow == toHigh) return 0;
    return toLow ? screenLow - low : screenHigh - high;
}

// Where an extent `size` long starting at `start` goes to lie within the
// screen's extent: it moves as little as needed; a longer one starts there.
int keptOn(int start, int size, int screenLow, int screenHigh) {
    return std::max(std::min(start, screenHigh - size), screenLow);
}

}  // namespace

std::optional<Rect> snappedWindow(const Rect& window, const Rect& screen) {
    const int dx = snapShift(window.left, window.right, screen.left, screen.right);
    const int dy = snapShift(window.top, window.bottom, screen.top, screen.bottom);
    if (dx == 0 && dy == 0) return std::nullopt;
    return Rect{window.left + dx, window.top + dy, window.right + dx, window.bottom + dy};
}

Rect resizedAboutCentre(const Rect& window, int width, int height, const Rect& screen) {
    // The centre is rounded the same way on the way in and out: zooming in
    // and out again puts the window back where it was.
    const int left = keptOn(window.left + (window.right - window.left - width) / 2, width, screen.left, screen.right);
    const int top = keptOn(window.top + (window.bottom - window.top - height) / 2, height, screen.top, screen.bottom);
    return {left, top, left + width, top + height};
}

int largestScaleThatFits(int width, int height, const Rect& screen, int most) {
    int scale = most;
    while (scale > 1 && (width * scale > screen.right - screen.left || height * scale > screen.bottom - screen.top)) --scale;
    return scale;
}
