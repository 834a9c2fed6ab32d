#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/DisplayImage.h"
#include "core/KeyCode.h"
#include "formats/RgbImage.h"

// The faceplate as the front panel paints it for these 16 display bytes and held
// keys: lit segments black, held keys inverted, transparent outside the window's
// outline. Nothing, with a reason in error, if the faceplate cannot be loaded.
std::optional<RgbaImage> renderPanel(const DisplayImage& display, const std::array<bool, Keys::count>& keyDown, std::string& error);

// The same, with no key held, written as a PNG file.
bool writeScreenshotPng(const std::string& path, const DisplayImage& display, std::string& error);
