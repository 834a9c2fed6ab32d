#include "runner/RomImage.h"

#include <fstream>
#include <iterator>

#include "resources/Resources.h"
#include "memory/MemoryMap.h"

std::optional<std::vector<std::uint8_t>> loadRomImage(const std::optional<std::string>& path, std::string& error) {
    if (!path) {
        const auto builtIn = findResource(ResourceKind::RawData, romResourceId);
        if (!builtIn) {
            error = "this build has no built-in ROM image: give one with --rom FILE";
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(builtIn->begin(), builtIn->end());
    }
    std::ifstream file(*path, std::ios::binary);
    if (!file) {
        error = "cannot read the ROM image '" + *path + "'";
        return std::nullopt;
    }
    std::vector<std::uint8_t> image;
    char byte;
    while (image.size() <= MemoryMap::romSize && file.get(byte)) image.push_back(static_cast<std::uint8_t>(byte));
    if (file.bad()) {
        error = "cannot read the ROM image '" + *path + "'";
        return std::nullopt;
    }
    if (image.size() > MemoryMap::romSize) {
        error = "the ROM image '" + *path + "' is larger than " + romSizeText() + " bytes";
        return std::nullopt;
    }
    return image;
}

std::string romSizeText() {
    std::string digits = std::to_string(MemoryMap::romSize);
    for (auto at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}
