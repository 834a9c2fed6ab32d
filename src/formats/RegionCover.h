#pragma once
#include "formats/Region.h"
#include "formats/SelectionMask.h"

// The selected pixels of a mask as faceplate rectangles: the first selected pixel
// in reading order starts a rectangle, which grows right along its row and then
// down while whole rows below stay selected; its pixels are cleared and the scan
// goes on from its row. The result is exactly the selected pixels, moved by
// (left, top); it is empty when nothing is selected.
Region regionFromSelection(const SelectionMask& mask);
