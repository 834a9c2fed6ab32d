#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Layout.h"

namespace face {

// A grey-level picture of a shape over a box of the faceplate: 255 inside, 0
// outside, values between on anti-aliased edges. Selection masks use 0 and 255 only.
struct Mask {
    Box box;
    std::vector<std::uint8_t> value;  // rows top to bottom, box.width per row

    Mask() = default;
    explicit Mask(Box box) : box(box), value(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height), 0) {}

    // Faceplate coordinates; 0 outside the box.
    std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t v);
    int selectedCount() const;  // pixels at 255
};

// A point of the faceplate in pixels; pixel (x, y) covers [x, x + 1) × [y, y + 1).
struct Point {
    double x = 0;
    double y = 0;
};

using Inside = std::function<bool(double x, double y)>;

// The pixels of box whose centres are inside: 255 or 0.
Mask selectPixels(Box box, const Inside& inside);
// Anti-aliased: each pixel gets the share of 4 × 4 sample points that are inside.
Mask coverPixels(Box box, const Inside& inside);

bool insideRoundedBox(const Box& box, double radius, double x, double y);
bool insideDisc(double centreX, double centreY, double radius, double x, double y);
bool insidePolygon(const std::vector<Point>& polygon, double x, double y);

// The smallest box holding all polygon points, grown to whole pixels.
Box boundsOf(const std::vector<Point>& polygon);

// Every pixel of both selected: the shapes overlap.
bool overlaps(const Mask& a, const Mask& b);

}  // namespace face
