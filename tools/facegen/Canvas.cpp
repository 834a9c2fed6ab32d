/*
 * Keeps the picture as one double per channel, blends each masked shape over it by coverage times
 * opacity, and rounds to bytes only when the image is taken, so layers are not rounded one at a
 * time.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace face {

namespace {

// Rounds to the nearest integer, then clamps to 0..255, so out-of-range values give 0 or 255
// instead of wrapping.
std::uint8_t channel(double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

Colour mix(Colour a, Colour b, double t) {
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}

Colour scaled(Colour c, double factor) {
    if (factor <= 1.0) return {channel(c.r * factor), channel(c.g * factor), channel(c.b * factor)};
    // Above 1 lightens toward white: factor 1.5 moves each channel halfway to 255, so 100 becomes
    // 178 (lround takes 177.5 away from zero).
    return mix(c, Colour{255, 255, 255}, factor - 1.0);
}

Canvas::Canvas(int width, int height, Colour background)
    : width(width), height(height), samples(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    for (std::size_t i = 0; i < samples.size(); i += 3) {
        samples[i] = background.r;
        samples[i + 1] = background.g;
        samples[i + 2] = background.b;
    }
}

void Canvas::paint(const Mask& coverage, Colour colour, double opacity) {
    paint(coverage, [colour](int, int) { return colour; }, opacity);
}

void Canvas::paint(const Mask& coverage, const std::function<Colour(int x, int y)>& colour, double opacity) {
    const Box& box = coverage.box;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom(), height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right(), width); ++x) {
            // Coverage 255 at opacity 1 replaces the pixel; coverage 128 at opacity 0.5 gives
            // alpha of about 0.25, a quarter of the way to the colour.
            const double alpha = coverage.at(x, y) / 255.0 * opacity;
            if (alpha <= 0.0) continue;
            const Colour c = colour(x, y);
            double* s = &samples[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
            s[0] += (c.r - s[0]) * alpha;
            s[1] += (c.g - s[1]) * alpha;
            s[2] += (c.b - s[2]) * alpha;
        }
    }
}

RgbImage Canvas::image() const {
    RgbImage image(width, height);
    for (std::size_t i = 0; i < samples.size(); ++i) image.pixels[i] = channel(samples[i]);
    return image;
}

}  // namespace face
