/*
 * Builds and paints the faceplate's regions. load decodes each mask into a Region, and
 * cutToOutline makes the base frame, opaque inside the outline and transparent outside. paintPanel
 * then blackens lit segments and inverts held keys through changePixels, which clips each region
 * rectangle to the paint area and the frame.
 */
#include "frontpanel/FaceplateRegions.h"

#include <algorithm>

#include "frontpanel/RegionFromMask.h"

namespace {

// A mask that cannot be read becomes an empty region, so hit tests and paints on it do nothing.
Region orEmpty(int id) { return regionFromMask(id).value_or(Region()); }

// Applies change to the red, green and blue samples of every pixel of the
// region that lies inside both the area and the frame.
template <typename Change>
void changePixels(RgbaImage& frame, const Region& region, const Rect& area, Change change) {
    for (const Rect& rect : region.rectangles()) {
        // Each bound is the tightest of rectangle, area and frame: a rectangle from x -2 to 40 in
        // an area from 5 to 30 covers x 5 to 29.
        const int left = std::max({rect.left, area.left, 0});
        const int right = std::min({rect.right, area.right, frame.width});
        for (int y = std::max({rect.top, area.top, 0}); y < std::min({rect.bottom, area.bottom, frame.height}); ++y) {
            for (int x = left; x < right; ++x)
                change(&frame.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x)) * 4]);
        }
    }
}

}  // namespace

FaceplateRegions FaceplateRegions::load() {
    FaceplateRegions regions;
    // Key masks are numbered from MaskId::firstKey in KeyIndex order, and segment masks from
    // MaskId::firstSegment in segment order.
    for (int i = 0; i < Keys::count; ++i) regions.keys[static_cast<std::size_t>(i)] = orEmpty(MaskId::firstKey + i);
    regions.window = orEmpty(MaskId::window);
    regions.close = orEmpty(MaskId::close);
    regions.emblem = orEmpty(MaskId::emblem);
    regions.display = orEmpty(MaskId::display);
    for (int n = 0; n < MaskId::segmentCount; ++n) regions.segments[static_cast<std::size_t>(n)] = orEmpty(MaskId::firstSegment + n);
    return regions;
}

void cutToOutline(const RgbImage& picture, const Region& outline, RgbaImage& target) {
    if (target.width != picture.width || target.height != picture.height) target = RgbaImage(picture.width, picture.height);
    const std::size_t pixelCount = picture.pixels.size() / 3;
    for (std::size_t i = 0; i < pixelCount; ++i) {
        std::copy_n(&picture.pixels[i * 3], 3, &target.pixels[i * 4]);
        // Every pixel starts transparent; only the outline's rectangles, clipped to the picture,
        // are then made opaque.
        target.pixels[i * 4 + 3] = 0;
    }
    for (const Rect& rect : outline.rectangles()) {
        for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, picture.height); ++y) {
            for (int x = std::max(rect.left, 0); x < std::min(rect.right, picture.width); ++x)
                target.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4 + 3] = 255;
        }
    }
}

void invertPixels(RgbaImage& frame, const Region& region, const Rect& area) {
    changePixels(frame, region, area, [](std::uint8_t* pixel) {
        // Inverting twice gives the colours back.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(255 - pixel[c]);
    });
}

void paintPanel(RgbaImage& frame, const FaceplateRegions& regions, const DisplayImage& display, const std::array<bool, Keys::count>& keyDown,
                const Rect& area) {
    const auto black = [](std::uint8_t* pixel) { std::fill_n(pixel, 3, 0); };
    // The 16 bytes of 8 bits are segments 0 to 127. Segments are blackened before keys are
    // inverted, so a lit segment inside a held key's region ends up inverted.
    for (int byte = 0; byte < 16; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            if (display[byte] >> bit & 1) changePixels(frame, regions.segments[static_cast<std::size_t>(byte * 8 + bit)], area, black);
        }
    }
    for (std::size_t i = 0; i < keyDown.size(); ++i) {
        if (keyDown[i]) invertPixels(frame, regions.keys[i], area);
    }
}
