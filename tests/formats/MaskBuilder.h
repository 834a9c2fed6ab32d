#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Selection-mask files written byte by byte, so that the tests do not depend on
// the encoder they check.
struct MaskBuilder {
    std::vector<std::uint8_t> bytes;

    MaskBuilder& raw(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    MaskBuilder& le16(std::uint32_t v) { return raw({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}); }
    MaskBuilder& le32(std::uint32_t v) {
        return raw({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)});
    }
    MaskBuilder& signature() {
        const std::string text = "JASC Selection Mask File\n";
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
        return *this;
    }
    // Signature, version 1, box and unpacked size: the 48-byte header.
    MaskBuilder& header(int left, int top, int right, int bottom, std::uint32_t unpackedSize) {
        signature().le16(1);
        le32(static_cast<std::uint32_t>(left)).le32(static_cast<std::uint32_t>(top));
        le32(static_cast<std::uint32_t>(right)).le32(static_cast<std::uint32_t>(bottom));
        return le32(unpackedSize);
    }
};

// The unpacked data of a mask: a 40-byte header giving its size, a palette of 1024
// bytes, then the given stored rows (bottom row first, each already padded).
inline std::vector<std::uint8_t> unpackedMask(const std::vector<std::vector<std::uint8_t>>& storedRows) {
    std::vector<std::uint8_t> data(40 + 1024, 0);
    data[0] = 40;
    for (const auto& row : storedRows) data.insert(data.end(), row.begin(), row.end());
    return data;
}

// Packs data as literal packets only (at most 127 bytes each).
inline void appendLiterals(MaskBuilder& file, const std::vector<std::uint8_t>& data) {
    for (std::size_t at = 0; at < data.size(); at += 127) {
        const std::size_t count = std::min<std::size_t>(127, data.size() - at);
        file.bytes.push_back(static_cast<std::uint8_t>(count));
        file.bytes.insert(file.bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + count));
    }
}

// A whole mask file from stored rows, packed as literals.
inline std::vector<std::uint8_t> maskFile(int left, int top, int width, int height, const std::vector<std::vector<std::uint8_t>>& storedRows) {
    const std::vector<std::uint8_t> data = unpackedMask(storedRows);
    MaskBuilder file;
    file.header(left, top, left + width, top + height, static_cast<std::uint32_t>(data.size()));
    appendLiterals(file, data);
    return file.bytes;
}
