#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// What add_h8300_rom writes beside a ROM image: reading the image, and the
// addresses of its C symbols.

inline std::vector<std::uint8_t> readRomImage(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The address of a C symbol in an h8300-hms-nm listing ("f780 B _name").
inline std::optional<std::uint16_t> romSymbolAddress(const std::string& listingPath, const std::string& name) {
    std::ifstream listing(listingPath);
    std::string line;
    while (std::getline(listing, line)) {
        std::istringstream fields(line);
        std::string address, kind, symbol;
        if (fields >> address >> kind >> symbol && symbol == "_" + name)
            return static_cast<std::uint16_t>(std::stoul(address, nullptr, 16));
    }
    return std::nullopt;
}

// The same, for a symbol the ROM must have: throws std::runtime_error without it.
inline std::uint16_t requiredRomSymbol(const std::string& listingPath, const std::string& name) {
    const auto address = romSymbolAddress(listingPath, name);
    if (!address) throw std::runtime_error("no " + name + " in " + listingPath);
    return *address;
}
