#pragma once
#include "FaceShapes.h"
#include "Font.h"
#include "Layout.h"
#include "formats/RgbImage.h"

namespace face {

// The faceplate picture (bitmap 110): the body with its metal top panel, the title
// and emblem, the close mark, the display with its unlit segments faintly showing,
// and the key caps with their labels and, above them, the shifted functions.
RgbImage paintFaceplate(const Layout& layout, const FaceShapes& shapes, const Font& font);

}  // namespace face
