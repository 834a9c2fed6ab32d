/*
 * Scales the faceplate image and the regions laid over it by a whole factor through
 * nearest-neighbour replication, and maps window coordinates back to faceplate ones. The image and
 * its regions must be zoomed with the same factor so that each rectangle still covers the pixels
 * it named.
 */
#include "frontpanel/Zoom.h"

#include <algorithm>

RgbImage zoomedImage(const RgbImage& image, int factor) {
    RgbImage zoomed(image.width * factor, image.height * factor);
    for (int y = 0; y < zoomed.height; ++y) {
        // Integer division maps each window pixel back to its source: with factor 3, window
        // columns 0, 1 and 2 all read faceplate column 0.
        for (int x = 0; x < zoomed.width; ++x) std::copy_n(image.at(x / factor, y / factor), 3, zoomed.at(x, y));
    }
    return zoomed;
}

RgbaImage zoomedImage(const RgbaImage& image, int factor) {
    RgbaImage zoomed(image.width * factor, image.height * factor);
    for (int y = 0; y < zoomed.height; ++y) {
        // The RGBA pixels are indexed by hand, four bytes per pixel in row-major order, with the
        // same x / factor, y / factor mapping as above.
        for (int x = 0; x < zoomed.width; ++x)
            std::copy_n(&image.pixels[(static_cast<std::size_t>(y / factor) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x / factor)) * 4], 4,
                        &zoomed.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(zoomed.width) + static_cast<std::size_t>(x)) * 4]);
    }
    return zoomed;
}

Region zoomedRegion(const Region& region, int factor) {
    Region zoomed;
    for (const Rect& rect : region.rectangles())
        zoomed.unite(Rect{rect.left * factor, rect.top * factor, rect.right * factor, rect.bottom * factor});
    return zoomed;
}

FaceplateRegions zoomedRegions(const FaceplateRegions& regions, int factor) {
    FaceplateRegions zoomed;
    for (std::size_t i = 0; i < regions.keys.size(); ++i) zoomed.keys[i] = zoomedRegion(regions.keys[i], factor);
    zoomed.window = zoomedRegion(regions.window, factor);
    zoomed.close = zoomedRegion(regions.close, factor);
    zoomed.emblem = zoomedRegion(regions.emblem, factor);
    zoomed.display = zoomedRegion(regions.display, factor);
    for (std::size_t n = 0; n < regions.segments.size(); ++n) zoomed.segments[n] = zoomedRegion(regions.segments[n], factor);
    return zoomed;
}

// With factor 3, -1 gives -((1 + 2) / 3) = -1 and -4 gives -((4 + 2) / 3) = -2, where plain
// division would give 0 and -1.
int faceplateCoordinate(int windowCoordinate, int factor) {
    // Division rounding towards minus infinity: window pixel -1 lies in faceplate pixel -1.
    return windowCoordinate >= 0 ? windowCoordinate / factor : -((-windowCoordinate + factor - 1) / factor);
}
