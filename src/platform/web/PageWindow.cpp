/*
 * Keeps the area the panel has asked to repaint as one bounding rectangle, which the page takes
 * and clears before each paint.
 */
#include "platform/web/PageWindow.h"

#include <algorithm>

void PageWindow::setWindowShape(int width, int height, const Region&) {
    canvasWidth = width;
    canvasHeight = height;
    // A canvas of another size starts blank.
    invalid = windowRect();
}

void PageWindow::invalidate(const Rect& area) {
    if (area.empty()) return;
    // An empty rectangle's coordinates must not widen the union, so the first area is taken as it
    // stands.
    if (invalid.empty()) {
        invalid = area;
        return;
    }
    invalid = {std::min(invalid.left, area.left), std::min(invalid.top, area.top), std::max(invalid.right, area.right),
               std::max(invalid.bottom, area.bottom)};
}

Rect PageWindow::takeInvalidArea() { return std::exchange(invalid, Rect{}); }
