/*
 * Checks that shapeMask turns a region into a surface of the window's size whose alpha is 255
 * exactly on the region's pixels and 0 everywhere else, with any part of the region beyond the
 * window clipped off.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/WindowShape.h"

namespace {

std::uint8_t alphaAt(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    // Reads the four bytes of pixel x in row y. Rows are stepped by pitch, not by width times 4,
    // because SDL rows may be padded. Four bytes per pixel are assumed.
    std::memcpy(&pixel, static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    Uint8 red, green, blue, alpha;
    SDL_GetRGBA(pixel, surface->format, &red, &green, &blue, &alpha);
    return alpha;
}

TEST(WindowShape, MaskIsOpaqueExactlyInsideTheOutline) {
    Region outline(Rect{2, 1, 5, 4});
    outline.unite(Rect{6, 5, 20, 20});  // reaches past the window: clipped
    const SurfacePtr mask = shapeMask(10, 8, outline);
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->w, 10);
    ASSERT_EQ(mask->h, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(alphaAt(mask.get(), x, y), outline.contains(x, y) ? 255 : 0) << x << "," << y;
}

}  // namespace
