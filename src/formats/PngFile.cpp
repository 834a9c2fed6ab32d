/*
 * Writes RGB and RGBA images as PNG files through libpng's simplified interface; both overloads
 * share one helper and differ only in the pixel format they pass.
 */
#include "formats/PngFile.h"

#include <png.h>

namespace {

bool write(const std::string& path, int width, int height, png_uint_32 format, const std::uint8_t* pixels, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // A row stride of 0 tells libpng the rows are tightly packed, which matches the images'
    // layout; on failure, image.message holds libpng's reason.
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, nullptr) == 0) {
        error = "cannot write " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace

bool writePng(const std::string& path, const RgbImage& image, std::string& error) {
    return write(path, image.width, image.height, PNG_FORMAT_RGB, image.pixels.data(), error);
}

bool writePng(const std::string& path, const RgbaImage& image, std::string& error) {
    return write(path, image.width, image.height, PNG_FORMAT_RGBA, image.pixels.data(), error);
}
