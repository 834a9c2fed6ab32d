#pragma once
#include "Layout.h"
#include "formats/RgbImage.h"

namespace face {

// The program's icon at size × size pixels: the calculator seen from afar, its
// body, display and keys in the faceplate's colours, transparent around it.
RgbaImage paintIcon(const Layout& layout, int size);

}  // namespace face
