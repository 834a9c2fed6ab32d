/*
 * Turns a region into an RGBA mask for SDL's shaped windows: all transparent first, then each
 * rectangle of the region filled opaque, read with alpha binarized.
 */
#include "platform/WindowShape.h"

SurfacePtr shapeMask(int width, int height, const Region& outline) {
    SurfacePtr mask(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!mask) return nullptr;
    SDL_FillRect(mask.get(), nullptr, SDL_MapRGBA(mask->format, 0, 0, 0, 0));
    const Uint32 opaque = SDL_MapRGBA(mask->format, 255, 255, 255, 255);
    for (const Rect& part : outline.rectangles()) {
        // Region rectangles give right and bottom as edges past the last pixel: left 10, right 30
        // makes a width of 20.
        const SDL_Rect rect{part.left, part.top, part.right - part.left, part.bottom - part.top};
        SDL_FillRect(mask.get(), &rect, opaque);  // clipped to the surface
    }
    return mask;
}

SDL_WindowShapeMode shapeModeOfMask() {
    SDL_WindowShapeMode mode{};
    mode.mode = ShapeModeBinarizeAlpha;
    // With a cutoff of 1, any alpha above zero counts as inside, so only the cleared background
    // falls outside.
    mode.parameters.binarizationCutoff = 1;
    return mode;
}
