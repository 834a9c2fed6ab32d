#pragma once
#include <optional>

#include "formats/Region.h"

// The region of selection-mask resource id in faceplate coordinates; nothing if
// the resource is missing, is not a valid mask, or selects no pixel. Callers treat
// a missing region as empty: nothing is inside it, filling it draws nothing.
std::optional<Region> regionFromMask(int id);
