#pragma once
#include "core/DisplayImage.h"

// Resource ids of the selection masks, in faceplate coordinates.
namespace MaskId {

constexpr int firstKey = 200;      // KeyIndex i is mask 200 + i
constexpr int window = 240;        // the calculator's outline: the window's shape
constexpr int close = 241;         // the close mark
constexpr int emblem = 242;        // opens the information box
constexpr int display = 243;       // the display window, repainted when the display changes
constexpr int firstSegment = 300;  // display segment n is mask 300 + n
constexpr int segmentCount = displaySegmentCount;

}  // namespace MaskId
