/*
 * Builds pixel masks over boxes of the faceplate and provides the point-in-shape tests that fill
 * them. A shape is described by an Inside predicate over continuous coordinates, and selectPixels
 * or coverPixels samples that predicate for each pixel of a box. boundsOf gives a polygon's box to
 * sample, and overlaps compares two selection masks. A Mask stores its values row by row from its
 * box's top-left, so at() and set() translate faceplate coordinates and treat anything outside the
 * box as blank.
 */
#include "Mask.h"

#include <algorithm>
#include <cmath>

namespace face {

std::uint8_t Mask::at(int x, int y) const {
    // right() and bottom() are exclusive edges, so a box at left 10 with width 4 holds x from 10
    // to 13.
    if (x < box.left || y < box.top || x >= box.right() || y >= box.bottom()) return 0;
    // E.g. with box left 10, top 20 and width 4, pixel (12, 21) is stored at 1 * 4 + 2 = 6.
    return value[static_cast<std::size_t>(y - box.top) * static_cast<std::size_t>(box.width) + static_cast<std::size_t>(x - box.left)];
}

void Mask::set(int x, int y, std::uint8_t v) {
    if (x < box.left || y < box.top || x >= box.right() || y >= box.bottom()) return;
    value[static_cast<std::size_t>(y - box.top) * static_cast<std::size_t>(box.width) + static_cast<std::size_t>(x - box.left)] = v;
}

int Mask::selectedCount() const {
    // Counts only fully selected pixels; partly covered edge pixels from coverPixels don't count.
    return static_cast<int>(std::count(value.begin(), value.end(), std::uint8_t{255}));
}

Mask selectPixels(Box box, const Inside& inside) {
    Mask mask(box);
    for (int y = box.top; y < box.bottom(); ++y) {
        for (int x = box.left; x < box.right(); ++x) {
            // Each pixel is tested at its centre, following the convention that pixel (x, y)
            // covers [x, x + 1).
            if (inside(x + 0.5, y + 0.5)) mask.set(x, y, 255);
        }
    }
    return mask;
}

Mask coverPixels(Box box, const Inside& inside) {
    constexpr int samples = 4;
    Mask mask(box);
    for (int y = box.top; y < box.bottom(); ++y) {
        for (int x = box.left; x < box.right(); ++x) {
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // The 16 samples sit at offsets 0.125, 0.375, 0.625 and 0.875 within the pixel
                    // on each axis.
                    if (inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)) ++hits;
                }
            }
            // Rounds to the nearest level: 8 hits give (2040 + 8) / 16 = 128, all 16 give 4088 /
            // 16 = 255, and none gives 0.
            mask.set(x, y, static_cast<std::uint8_t>((hits * 255 + samples * samples / 2) / (samples * samples)));
        }
    }
    return mask;
}

bool insideRoundedBox(const Box& box, double radius, double x, double y) {
    // The box's edges are included, and the radius must not exceed half its width or height,
    // because std::clamp needs its lower bound not above the upper.
    if (x < box.left || y < box.top || x > box.right() || y > box.bottom()) return false;
    // Moves the point to the nearest point of the box shrunk by radius on every side, so only
    // corners curve. E.g. with box 0,0 10×10 and radius 2, (0.5, 0.5) is 1.5√2 from (2, 2), which
    // is outside, while (5, 0.5) is 1.5 from (5, 2), which is inside.
    const double cx = std::clamp(x, box.left + radius, box.right() - radius);
    const double cy = std::clamp(y, box.top + radius, box.bottom() - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

bool insideDisc(double centreX, double centreY, double radius, double x, double y) {
    return (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) <= radius * radius;
}

bool insidePolygon(const std::vector<Point>& polygon, double x, double y) {
    bool inside = false;
    // Uses the even-odd rule: it counts the polygon's edges crossed by a ray going right from the
    // point. j trails i, so the closing edge from the last point to the first is included.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // Comparing a.y > y with b.y > y counts a vertex on the ray for only one of its edges and
        // skips horizontal edges, so b.y - a.y is never zero in the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Box boundsOf(const std::vector<Point>& polygon) {
    double left = polygon[0].x, right = polygon[0].x, top = polygon[0].y, bottom = polygon[0].y;
    for (const Point& p : polygon) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Floors the top-left and ceils the bottom-right, e.g. points (1.2, 3.7) and (4.5, 6.1) give
    // left 1, top 3, width 4 and height 4.
    const int l = static_cast<int>(std::floor(left));
    const int t = static_cast<int>(std::floor(top));
    return {l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t};
}

bool overlaps(const Mask& a, const Mask& b) {
    // The loops cover only the intersection of the two boxes; if the boxes don't meet, they don't
    // run and the result is false.
    const int left = std::max(a.box.left, b.box.left);
    const int right = std::min(a.box.right(), b.box.right());
    const int top = std::max(a.box.top, b.box.top);
    const int bottom = std::min(a.box.bottom(), b.box.bottom());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Only pixels at 255 in both masks count, so anti-aliased edge values never make two
            // shapes overlap.
            if (a.at(x, y) == 255 && b.at(x, y) == 255) return true;
        }
    }
    return false;
}

}  // namespace face
