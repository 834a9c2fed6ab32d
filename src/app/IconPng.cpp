// abacor-icon-png: writes the program's icon (resource 108) as the PNG files
// a Linux desktop looks for, DIR/16x16/apps/abacor.png and DIR/32x32/apps/abacor.png
// under an XDG icon theme directory DIR.
#include <filesystem>
#include <iostream>
#include <string>

#include "formats/PngFile.h"
#include "resources/Faceplate.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: abacor-icon-png DIR\n";
        return 2;
    }
    for (const int size : {16, 32}) {
        const auto icon = loadIcon(size);
        if (!icon) {
            std::cerr << "abacor-icon-png: the icon has no " << size << " x " << size << " image\n";
            return 1;
        }
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path directory = std::filesystem::path(argv[1]) / name / "apps";
        std::error_code ignored;
        std::filesystem::create_directories(directory, ignored);
        std::string error;
        if (!writePng((directory / "abacor.png").string(), *icon, error)) {
            std::cerr << "abacor-icon-png: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
