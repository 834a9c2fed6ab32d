#pragma once
#include <string>

#include "formats/RgbImage.h"
#include "frontpanel/FaceplateRegions.h"

// What the calculator's window shows, read back from its pixels at a scale:
// faceplate pixel (x, y) is window pixel (x × scale, y × scale).
class PanelOnScreen {
public:
    PanelOnScreen();

    const FaceplateRegions& regions() const { return faceRegions; }

    // The display as text ("36", "0"): a segment is lit when all its pixels
    // are black.
    std::string displayText(const RgbImage& window, int scale) const;
    // Whether every key is drawn as on the faceplate, none held: the window
    // has been painted.
    bool faceplateShown(const RgbImage& window) const;
    // Whether the key is drawn inverted, as a held key is.
    bool keyShownHeld(const RgbImage& window, KeyIndex key, int scale) const;

    // A point well inside a region, in faceplate pixels.
    static std::pair<int, int> pointIn(const Region& region);

private:
    FaceplateRegions faceRegions;
    RgbImage faceplate;
};
