// abacor-hwgen: writes the firmware's hardware files from the emulator's tables.
//
//   abacor-hwgen --out DIR
//
// writes into DIR registers.h, memory_map.h, vectors.h, key_matrix.h and
// user_data_descriptor.h (for C), vectors.s (the vector table) and hardware.ld
// (the linker script's memory regions, default handlers and the place of the
// user data's descriptor). A file whose contents would not change is left
// untouched, so that the ROMs built from it are not rebuilt.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "HardwareFiles.h"

namespace {

bool sameContents(const std::filesystem::path& path, const std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream current;
    current << file.rdbuf();
    return current.str() == text;
}

bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    if (sameContents(path, text)) return true;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "abacor-hwgen: usage: abacor-hwgen --out DIR\n";
        return 2;
    }
    const std::filesystem::path out(argv[2]);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::cerr << "abacor-hwgen: cannot create " << out.string() << ": " << ec.message() << "\n";
        return 1;
    }
    const struct {
        const char* name;
        std::string text;
    } files[] = {
        {"registers.h", hwgen::registersHeader()}, {"memory_map.h", hwgen::memoryMapHeader()},
        {"vectors.h", hwgen::vectorsHeader()},     {"vectors.s", hwgen::vectorTable()},
        {"hardware.ld", hwgen::linkerScript()},    {"key_matrix.h", hwgen::keyMatrixHeader()},
        {"user_data_descriptor.h", hwgen::userDataDescriptorHeader()},
    };
    for (const auto& file : files) {
        if (!writeIfChanged(out / file.name, file.text)) {
            std::cerr << "abacor-hwgen: cannot write " << (out / file.name).string() << "\n";
            return 1;
        }
    }
    return 0;
}
