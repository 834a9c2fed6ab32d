#pragma once
#include <string>

#include "formats/RgbImage.h"

// PNG files through libpng; false with a reason in error when the file cannot be written.
bool writePng(const std::string& path, const RgbImage& image, std::string& error);
bool writePng(const std::string& path, const RgbaImage& image, std::string& error);
