/*
 * Reads the calculator window's state back from a captured RGB picture by testing the pixels of
 * faceplate regions. Lit segments must be pure black. A painted key must match the faceplate image
 * exactly, and a held key must be its inverse. The regions and the faceplate image are loaded
 * once, in the constructor.
 */
#include "PanelOnScreen.h"

#include "frontpanel/DisplayText.h"
#include "resources/Faceplate.h"
#include "resources/MaskIds.h"

namespace {

// Samples one window pixel per faceplate pixel, the top-left of its scale-by-scale block. An empty
// region, or any point off the capture, gives false rather than a read out of bounds.
template <typename PixelTest>
bool everyPixel(const Region& region, const RgbImage& window, int scale, PixelTest test) {
    if (region.empty()) return false;
    for (const Rect& rect : region.rectangles())
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                if (x * scale >= window.width || y * scale >= window.height) return false;
                if (!test(window.at(x * scale, y * scale), x, y)) return false;
            }
    return true;
}

}  // namespace

PanelOnScreen::PanelOnScreen() : faceRegions(FaceplateRegions::load()) {
    std::string error;
    // If loading fails, the error is dropped and faceplate stays default-constructed.
    if (auto picture = loadFaceplate(error)) faceplate = std::move(*picture);
}

std::string PanelOnScreen::displayText(const RgbImage& window, int scale) const {
    DisplayImage display{};
    for (int n = 0; n < MaskId::segmentCount; ++n) {
        const bool lit = everyPixel(faceRegions.segments[static_cast<std::size_t>(n)], window, scale,
                                    [](const std::uint8_t* pixel, int, int) { return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0; });
        // Segment n sets bit n % 8 of byte n / 8: segment 13 sets bit 5 (0x20) of byte 1.
        if (lit) display[n / 8] = static_cast<std::uint8_t>(display[n / 8] | 1 << (n % 8));
    }
    return describeDisplay(display);
}

bool PanelOnScreen::faceplateShown(const RgbImage& window) const {
    for (const Region& key : faceRegions.keys) {
        // At scale 1 only, so this reads only an unzoomed window.
        const bool asOnFaceplate = everyPixel(key, window, 1, [this](const std::uint8_t* pixel, int x, int y) {
            const std::uint8_t* face = faceplate.at(x, y);
            return pixel[0] == face[0] && pixel[1] == face[1] && pixel[2] == face[2];
        });
        if (!asOnFaceplate) return false;
    }
    return true;
}

bool PanelOnScreen::keyShownHeld(const RgbImage& window, KeyIndex key, int scale) const {
    return everyPixel(faceRegions.keys[key.at()], window, scale, [this](const std::uint8_t* pixel, int x, int y) {
        const std::uint8_t* face = faceplate.at(x, y);
        // A held key inverts each channel: a faceplate value of 200 must read 55.
        return pixel[0] == 255 - face[0] && pixel[1] == 255 - face[1] && pixel[2] == 255 - face[2];
    });
}

std::pair<int, int> PanelOnScreen::pointIn(const Region& region) {
    const Rect bounds = region.bounds();
    const int x = (bounds.left + bounds.right) / 2;
    const int y = (bounds.top + bounds.bottom) / 2;
    // The centre of the bounds can fall in a gap of a non-rectangular region. The fallback is the
    // centre of the first rectangle, which requires the region to have at least one rectangle.
    if (region.contains(x, y)) return {x, y};
    const Rect& first = region.rectangles().front();
    return {(first.left + first.right) / 2, (first.top + first.bottom) / 2};
}
