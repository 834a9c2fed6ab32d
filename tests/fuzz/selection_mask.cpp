// Arbitrary bytes as a selection-mask file: decoded, and when they decode,
// built into a region whose every rectangle lies inside the mask's box.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "formats/RegionCover.h"
#include "formats/SelectionMask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto mask = decodeSelectionMask(std::span(data, size), error);
    if (!mask) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const Region region = regionFromSelection(*mask);
    const Rect box{mask->left, mask->top, mask->left + mask->width, mask->top + mask->height};
    for (const Rect& part : region.rectangles())
        if (part.empty() || part.left < box.left || part.top < box.top || part.right > box.right ||
            part.bottom > box.bottom)
            std::abort();
    return 0;
}
