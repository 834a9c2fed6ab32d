#pragma once
#include <optional>

#include "formats/Region.h"

// How far from a screen edge a dropped window still snaps to it, in pixels.
constexpr int snapDistance = 16;

// Where a window dropped at `window` snaps, given the usable screen area (both
// in screen pixels): an edge closer than snapDistance to the matching screen
// edge moves onto it. A window close to both opposite edges does not snap in
// that direction. Nothing when the window stays where it is.
std::optional<Rect> snappedWindow(const Rect& window, const Rect& screen);

// The window resized to width × height about its centre, then moved as
// little as needed to lie on the screen (its top-left corner on the screen
// when it is larger).
Rect resizedAboutCentre(const Rect& window, int width, int height, const Rect& screen);

// The largest whole scale, at most `most`, at which a face of width × height
// pixels fits on the screen; 1 when even that does not.
int largestScaleThatFits(int width, int height, const Rect& screen, int most);
