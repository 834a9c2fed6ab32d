// abacor-icon-png: writes the program's icon (resource 108) as the PNG files
// a Linux desktop looks for, DIR/<size>x<size>/apps/abacor.png at each of its
// sizes under an XDG icon theme directory DIR, then DIR/.written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "formats/PngFile.h"
#include "resources/Faceplate.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: abacor-icon-png DIR\n";
        return 2;
    }
    const std::vector<RgbaImage> icons = loadIcons();
    if (icons.empty()) {
        std::cerr << "abacor-icon-png: the icon cannot be read\n";
        return 1;
    }
    for (const RgbaImage& icon : icons) {
        const std::string name = std::to_string(icon.width) + "x" + std::to_string(icon.height);
        const std::filesystem::path directory = std::filesystem::path(argv[1]) / name / "apps";
        std::error_code ignored;
        std::filesystem::create_directories(directory, ignored);
        std::string error;
        if (!writePng((directory / "abacor.png").string(), icon, error)) {
            std::cerr << "abacor-icon-png: " << error << "\n";
            return 1;
        }
    }
    std::ofstream((std::filesystem::path(argv[1]) / ".written").string());
    return 0;
}
