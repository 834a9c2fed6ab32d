#include "frontpanel/Screenshot.h"

#include "resources/Faceplate.h"
#include "frontpanel/FaceplateRegions.h"
#include "formats/PngFile.h"

std::optional<RgbaImage> renderPanel(const std::uint8_t display[16], const std::array<bool, 40>& keyDown, std::string& error) {
    std::optional<RgbImage> faceplate = loadFaceplate(error);
    if (!faceplate) return std::nullopt;
    const FaceplateRegions regions = FaceplateRegions::load();
    paintPanel(*faceplate, regions, display, keyDown);
    RgbaImage panel(faceplate->width, faceplate->height);
    for (int y = 0; y < panel.height; ++y) {
        for (int x = 0; x < panel.width; ++x) {
            std::uint8_t* out = &panel.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(panel.width) + static_cast<std::size_t>(x)) * 4];
            const std::uint8_t* in = faceplate->at(x, y);
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = regions.window.contains(x, y) ? 255 : 0;
        }
    }
    return panel;
}

bool writeScreenshotPng(const std::string& path, const std::uint8_t display[16], std::string& error) {
    const std::optional<RgbaImage> panel = renderPanel(display, {}, error);
    return panel && writePng(path, *panel, error);
}
