#pragma once
#include <array>
#include <optional>
#include <string>

#include "Layout.h"
#include "Mask.h"
#include "resources/MaskIds.h"

namespace face {

// The selected pixels of every selection mask (values 0 and 255 only). The picture
// is drawn from these same shapes, so a mask is exactly what the faceplate shows.
struct FaceShapes {
    std::array<Mask, Keys::count> keys;
    Mask window;
    Mask close;
    Mask emblem;
    Mask display;
    std::array<Mask, segmentCount> segments;

    // The mask of a resource id, or null for an id that is not a mask.
    const Mask* byId(int id) const;
};

struct ShapesResult {
    std::optional<FaceShapes> shapes;
    std::string error;
};

// Builds every shape and checks the face: keys and segments inside the body, no two
// keys or segments sharing a pixel, segments inside the display window, no empty shape.
ShapesResult buildFaceShapes(const Layout& layout);

}  // namespace face
