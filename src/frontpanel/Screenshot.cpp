/*
 * Builds the front panel picture off screen: the faceplate is loaded, cut to the window's outline,
 * then painted with the display and key state; the screenshot path reuses it with no keys held and
 * passes the result to the PNG writer.
 */
#include "frontpanel/Screenshot.h"

#include "resources/Faceplate.h"
#include "frontpanel/FaceplateRegions.h"
#include "formats/PngFile.h"

std::optional<RgbaImage> renderPanel(const DisplayImage& display, const std::array<bool, Keys::count>& keyDown, std::string& error) {
    std::optional<RgbImage> faceplate = loadFaceplate(error);
    if (!faceplate) return std::nullopt;
    const FaceplateRegions regions = FaceplateRegions::load();
    RgbaImage panel;
    cutToOutline(*faceplate, regions.window, panel);
    paintPanel(panel, regions, display, keyDown, Rect{0, 0, panel.width, panel.height});
    return panel;
}

bool writeScreenshotPng(const std::string& path, const DisplayImage& display, std::string& error) {
    // The empty braces value-initialise every keyDown entry to false, so no key is drawn inverted.
    const std::optional<RgbaImage> panel = renderPanel(display, {}, error);
    return panel && writePng(path, *panel, error);
}
