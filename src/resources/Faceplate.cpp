/*
 * Looks up the built-in faceplate bitmap, icon and panel font among the neutral resources and
 * decodes each; only the faceplate reports why it failed.
 */
#include "resources/Faceplate.h"

#include "formats/BmpFile.h"
#include "formats/IconFile.h"
#include "resources/Resources.h"

std::optional<RgbImage> loadFaceplate(std::string& error) {
    const auto file = findResource(ResourceKind::Bitmap, faceplateResourceId);
    if (!file) {
        error = "the faceplate bitmap is missing";
        return std::nullopt;
    }
    return decodeBmp(*file, error);
}

std::vector<RgbaImage> loadIcons() {
    const auto file = findResource(ResourceKind::Icon, iconResourceId);
    if (!file) return {};
    std::string error;
    // The decoder's reason is dropped: an unreadable icon just yields an empty list.
    auto images = decodeIcon(*file, error);
    return images ? std::move(*images) : std::vector<RgbaImage>{};
}

std::optional<GlyphFont> loadPanelFont() {
    const auto file = findResource(ResourceKind::RawData, panelFontResourceId);
    if (!file) return std::nullopt;
    std::string error;
    return decodeGlyphFont(*file, error);
}
