// writePng in a build without libpng (the WebAssembly build).
#include "formats/PngFile.h"

namespace {

bool noPng(std::string& error) {
    error = "this build writes no PNG files";
    return false;
}

}  // namespace

bool writePng(const std::string&, const RgbImage&, std::string& error) { return noPng(error); }
bool writePng(const std::string&, const RgbaImage&, std::string& error) { return noPng(error); }
