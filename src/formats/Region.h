#pragma once
#include <cstdint>
#include <vector>

#include "formats/RgbImage.h"

// An axis-aligned rectangle of faceplate pixels, right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t{right - left} * (bottom - top); }
    bool operator==(const Rect&) const = default;
};

// A set of pixels kept as a union of rectangles that never overlap, so that
// inverting a region inverts each of its pixels exactly once.
class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect) { unite(rect); }

    // Adds the parts of rect that the region does not hold yet.
    void unite(const Rect& rect);
    void unite(const Region& other);

    bool empty() const { return parts.empty(); }
    bool contains(int x, int y) const;
    std::int64_t area() const;
    Rect bounds() const;
    const std::vector<Rect>& rectangles() const { return parts; }

    // Paint every pixel of the region that lies inside the image.
    void fill(RgbImage& image, std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;
    void invert(RgbImage& image) const;

private:
    std::vector<Rect> parts;
};
