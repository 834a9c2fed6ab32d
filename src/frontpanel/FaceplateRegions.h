#pragma once
#include <array>
#include <cstdint>

#include "core/DisplayImage.h"
#include "core/KeyCode.h"
#include "resources/MaskIds.h"
#include "formats/Region.h"
#include "formats/RgbImage.h"

// Every region of the faceplate, decoded once from the mask resources. A mask that
// cannot be read leaves its region empty.
struct FaceplateRegions {
    std::array<Region, Keys::count> keys;  // by KeyIndex
    Region window;
    Region close;
    Region emblem;
    Region display;
    std::array<Region, MaskId::segmentCount> segments;

    static FaceplateRegions load();
};

// The picture as the window shows it: opaque inside the outline, transparent
// outside. target takes the picture's size.
void cutToOutline(const RgbImage& picture, const Region& outline, RgbaImage& target);

// The colours inside the region and the area inverted, as a held key shows.
void invertPixels(RgbaImage& frame, const Region& region, const Rect& area);

// The paint of the front panel within `area` of a frame that shows the bare
// faceplate there: every segment whose bit is set in the 16 display bytes filled
// black, then every held key inverted. Pixels outside the area stay as they are.
void paintPanel(RgbaImage& frame, const FaceplateRegions& regions, const DisplayImage& display, const std::array<bool, Keys::count>& keyDown,
                const Rect& area);
