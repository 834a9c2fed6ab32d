#include "frontpanel/WindowSnapping.h"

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

}  // namespace

std::optional<Rect> snappedWindow(const Rect& window, const Rect& screen) {
    const int dx = snapShift(window.left, window.right, screen.left, screen.right);
    const int dy = snapShift(window.top, window.bottom, screen.top, screen.bottom);
    if (dx == 0 && dy == 0) return std::nullopt;
    return Rect{window.left + dx, window.top + dy, window.right + dx, window.bottom + dy};
}
