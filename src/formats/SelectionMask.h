#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A decoded "JASC Selection Mask File": where the mask lies on the faceplate and
// its 8-bit pixels, of which only those at 255 are selected.
//
// The file: the 25 characters "JASC Selection Mask File\n" and a zero byte, a
// 16-bit version (1), the bounding box left, top, right, bottom and the unpacked
// size as 32-bit fields, all little-endian, then run-length packets. Unpacked, the
// data is a bitmap header whose first field is its own size, a palette of 256
// entries, and rows of one byte per pixel, each padded to 4 bytes, bottom row first.
struct SelectionMask {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per stored row
    std::vector<std::uint8_t> unpacked;
    std::size_t pixelOffset = 0;  // header size + 1024

    // Column x (0 at the left) of mask row y (0 at the top).
    bool selected(int x, int y) const {
        const std::size_t storedRow = static_cast<std::size_t>(height - 1 - y);
        return unpacked[pixelOffset + storedRow * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x)] == 255;
    }
};

constexpr std::size_t selectionMaskHeaderSize = 48;
// Bigger masks than this are refused rather than allocated (the faceplate is far smaller).
constexpr std::uint32_t maxUnpackedMaskSize = 16u << 20;

// Checks the header and unpacks. A packet that runs past the unpacked size is cut
// there; packed data that ends before it, or pixels that would lie past the
// unpacked data, are refused with a reason in error.
std::optional<SelectionMask> decodeSelectionMask(std::span<const std::uint8_t> file, std::string& error);

// Expands run-length packets into exactly size bytes; false (with a reason) if
// the packets end first.
bool unpackMaskData(std::span<const std::uint8_t> packed, std::uint32_t size, std::vector<std::uint8_t>& out, std::string& error);

// The file for a mask at (left, top) of width × height pixels given row by row
// from the top; values other than 0 and 255 are kept as they are.
std::vector<std::uint8_t> encodeSelectionMask(int left, int top, int width, int height, std::span<const std::uint8_t> pixels);
