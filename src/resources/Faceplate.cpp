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

std::optional<RgbaImage> loadIcon(int size) {
    const auto file = findResource(ResourceKind::Icon, iconResourceId);
    if (!file) return std::nullopt;
    std::string error;
    const auto images = decodeIcon(*file, error);
    if (!images) return std::nullopt;
    for (const RgbaImage& image : *images) {
        if (image.width == size && image.height == size) return image;
    }
    return std::nullopt;
}
