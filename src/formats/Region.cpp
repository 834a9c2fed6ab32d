/*
 * Keeps a Region's rectangles disjoint as they are added, and paints or inverts its pixels. unite
 * cuts each new rectangle against every held part with subtract and stores only what is left. So
 * area sums the parts without counting a pixel twice, and invert changes each pixel once.
 */
#include "formats/Region.h"

#include <algorithm>

namespace {

// The parts of a that lie outside b: up to four rectangles.
void subtract(const Rect& a, const Rect& b, std::vector<Rect>& out) {
    const Rect overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (overlap.empty()) {
        out.push_back(a);
        return;
    }
    // The bands above and below span a's full width, while left and right span only the overlap's
    // height, so the pieces never overlap: a = (0,0,10,10) minus b = (3,3,6,6) gives 30 + 40 + 9 +
    // 12 = 91 pixels, which is 100 - 9.
    const Rect pieces[] = {
        {a.left, a.top, a.right, overlap.top},                  // above
        {a.left, overlap.bottom, a.right, a.bottom},            // below
        {a.left, overlap.top, overlap.left, overlap.bottom},    // left
        {overlap.right, overlap.top, a.right, overlap.bottom},  // right
    };
    for (const Rect& piece : pieces) {
        if (!piece.empty()) out.push_back(piece);
    }
}

Rect clipped(const Rect& rect, const RgbImage& image) {
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, image.width), std::min(rect.bottom, image.height)};
}

}  // namespace

void Region::unite(const Rect& rect) {
    if (rect.empty()) return;
    std::vector<Rect> fresh{rect};
    for (const Rect& held : parts) {
        std::vector<Rect> remaining;
        for (const Rect& piece : fresh) subtract(piece, held, remaining);
        fresh.swap(remaining);
        // The new rectangle is already wholly held, so nothing is added.
        if (fresh.empty()) return;
    }
    parts.insert(parts.end(), fresh.begin(), fresh.end());
}

void Region::unite(const Region& other) {
    for (const Rect& rect : other.parts) unite(rect);
}

bool Region::contains(int x, int y) const {
    return std::any_of(parts.begin(), parts.end(), [&](const Rect& rect) { return rect.contains(x, y); });
}

std::int64_t Region::area() const {
    std::int64_t total = 0;
    for (const Rect& rect : parts) total += rect.area();
    return total;
}

Rect Region::bounds() const {
    // An empty region has bounds (0, 0, 0, 0), which is itself an empty rectangle.
    if (parts.empty()) return {};
    Rect box = parts.front();
    for (const Rect& rect : parts) {
        box = {std::min(box.left, rect.left), std::min(box.top, rect.top), std::max(box.right, rect.right), std::max(box.bottom, rect.bottom)};
    }
    return box;
}

void Region::fill(RgbImage& image, std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
    for (const Rect& rect : parts) {
        // Clipping keeps x and y inside the image; a rectangle wholly outside clips to an empty
        // one and its loops do not run.
        const Rect area = clipped(rect, image);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                std::uint8_t* pixel = image.at(x, y);
                pixel[0] = red;
                pixel[1] = green;
                pixel[2] = blue;
            }
        }
    }
}

void Region::invert(RgbImage& image) const {
    for (const Rect& rect : parts) {
        const Rect area = clipped(rect, image);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                std::uint8_t* pixel = image.at(x, y);
                // Inverting the same region twice restores the image.
                for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(255 - pixel[c]);
            }
        }
    }
}
