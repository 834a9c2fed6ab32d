#pragma once
#include <memory>

#include <SDL.h>

#include "formats/Region.h"

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The mask that cuts a shaped window to outline: width × height RGBA pixels,
// opaque inside the region and transparent outside. Null if SDL has no memory.
SurfacePtr shapeMask(int width, int height, const Region& outline);

// How SDL reads that mask: every pixel with any opacity belongs to the window.
SDL_WindowShapeMode shapeModeOfMask();
