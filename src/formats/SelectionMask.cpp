/*
 * Reads and writes selection-mask files. Decoding checks the 48-byte header, expands the
 * run-length packets with unpackMaskData into the whole unpacked bitmap, and checks that the pixel
 * rows fit inside it. The SelectionMask keeps that buffer, and selected() reads it through
 * pixelOffset and stride. Encoding builds the same bitmap with a grey palette and packs it with
 * pack. In a packet, a first byte n below 128 is followed by n literal bytes, and a first byte 128
 * + n is followed by one byte repeated n times.
 */
#include "formats/SelectionMask.h"

#include <algorithm>
#include <cstring>

#include "formats/ByteOrder.h"

namespace {

constexpr char signature[26] = "JASC Selection Mask File\n";  // with its terminating zero: 26 bytes
constexpr std::size_t bitmapHeaderSize = 40;
constexpr std::size_t paletteSize = 256 * 4;
constexpr int maxRepeat = 127;
constexpr int maxLiteral = 127;

// Stored rows are padded to a multiple of 4 bytes: a width of 5 gives 8.
int rowStride(int width) { return (width + 3) / 4 * 4; }

}  // namespace

bool unpackMaskData(std::span<const std::uint8_t> packed, std::uint32_t size, std::vector<std::uint8_t>& out, std::string& error) {
    out.assign(size, 0);
    std::size_t written = 0;
    std::size_t at = 0;
    while (written < size) {
        if (at >= packed.size()) {
            error = "the packed data ends after " + std::to_string(written) + " of " + std::to_string(size) + " bytes";
            return false;
        }
        // A count of 0 or 128 yields no bytes but is still consumed, so the loop keeps moving
        // through the packed data.
        const std::uint8_t count = packed[at++];
        if (count < 128) {
            if (packed.size() - at < count) {
                error = "a literal packet runs past the end of the packed data";
                return false;
            }
            // A packet that runs past size is cut at size, but at still skips the packet's whole
            // literal.
            const std::size_t copied = std::min<std::size_t>(count, size - written);
            std::copy_n(packed.begin() + static_cast<std::ptrdiff_t>(at), copied, out.begin() + static_cast<std::ptrdiff_t>(written));
            written += copied;
            at += count;
        } else {
            if (at >= packed.size()) {
                error = "a repeat packet has no value byte";
                return false;
            }
            const std::uint8_t value = packed[at++];
            const std::size_t repeated = std::min<std::size_t>(count - 128u, size - written);
            std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(written), repeated, value);
            written += repeated;
        }
    }
    return true;
}

std::optional<SelectionMask> decodeSelectionMask(std::span<const std::uint8_t> file, std::string& error) {
    if (file.size() < selectionMaskHeaderSize) {
        error = "too short for a selection-mask header";
        return std::nullopt;
    }
    // The comparison includes the terminating zero, all 26 bytes.
    if (std::memcmp(file.data(), signature, sizeof signature) != 0) {
        error = "not a \"JASC Selection Mask File\"";
        return std::nullopt;
    }
    if (readLe16(file, 26) != 1) {
        error = "unknown selection-mask version " + std::to_string(readLe16(file, 26));
        return std::nullopt;
    }
    SelectionMask mask;
    mask.left = readLe32Signed(file, 28);
    mask.top = readLe32Signed(file, 32);
    mask.right = readLe32Signed(file, 36);
    mask.bottom = readLe32Signed(file, 40);
    // The differences are taken in 64 bits so that extreme box values cannot overflow before the
    // range check.
    const std::int64_t width = std::int64_t{mask.right} - mask.left;
    const std::int64_t height = std::int64_t{mask.bottom} - mask.top;
    const std::uint32_t unpackedSize = readLe32(file, 44);
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        error = "the bounding box is empty or too large";
        return std::nullopt;
    }
    // At least 4 bytes are needed to read the header size at offset 0 below.
    if (unpackedSize > maxUnpackedMaskSize || unpackedSize < 4) {
        error = "implausible unpacked size " + std::to_string(unpackedSize);
        return std::nullopt;
    }
    mask.width = static_cast<int>(width);
    mask.height = static_cast<int>(height);
    mask.stride = rowStride(mask.width);
    if (!unpackMaskData(file.subspan(selectionMaskHeaderSize), unpackedSize, mask.unpacked, error)) return std::nullopt;
    // The first field of the unpacked bitmap header is its own size, and the 256-entry palette
    // follows it.
    mask.pixelOffset = std::size_t{readLe32(mask.unpacked, 0)} + paletteSize;
    const std::uint64_t pixelBytes = std::uint64_t{static_cast<std::uint32_t>(mask.stride)} * static_cast<std::uint32_t>(mask.height);
    // The sum is computed in 64 bits so that a huge header size cannot make it wrap.
    if (std::uint64_t{mask.pixelOffset} + pixelBytes > unpackedSize) {
        error = "the pixels would lie past the unpacked data";
        return std::nullopt;
    }
    return mask;
}

namespace {

void pack(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out) {
    std::size_t at = 0;
    std::size_t literalStart = 0;
    auto flushLiterals = [&](std::size_t end) {
        while (literalStart < end) {
            const std::size_t count = std::min<std::size_t>(end - literalStart, maxLiteral);
            out.push_back(static_cast<std::uint8_t>(count));
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(literalStart),
                       data.begin() + static_cast<std::ptrdiff_t>(literalStart + count));
            literalStart += count;
        }
    };
    // Runs of 3 or more become repeat packets of at most 127 bytes. Runs of 1 or 2 stay in the
    // current literal stretch, since a two-byte repeat packet saves nothing and would split the
    // stretch. For A A A A B C this gives 0x84 A, then 0x02 B C.
    while (at < data.size()) {
        std::size_t run = 1;
        while (at + run < data.size() && run < maxRepeat && data[at + run] == data[at]) ++run;
        if (run >= 3) {
            flushLiterals(at);
            out.push_back(static_cast<std::uint8_t>(128 + run));
            out.push_back(data[at]);
            at += run;
            literalStart = at;
        } else {
            at += run;
        }
    }
    // Writes out whatever follows the last repeat packet.
    flushLiterals(data.size());
}

}  // namespace

// pixels must hold width × height bytes, top row first.
std::vector<std::uint8_t> encodeSelectionMask(int left, int top, int width, int height, std::span<const std::uint8_t> pixels) {
    const int stride = rowStride(width);
    std::vector<std::uint8_t> bitmap;
    appendLe32(bitmap, bitmapHeaderSize);
    appendLe32(bitmap, static_cast<std::uint32_t>(width));
    appendLe32(bitmap, static_cast<std::uint32_t>(height));
    appendLe16(bitmap, 1);   // planes
    appendLe16(bitmap, 8);   // bits per pixel
    appendLe32(bitmap, 0);   // uncompressed
    appendLe32(bitmap, static_cast<std::uint32_t>(stride * height));
    appendLe32(bitmap, 0);   // pixels per metre, x and y
    appendLe32(bitmap, 0);
    appendLe32(bitmap, 256); // colours used
    appendLe32(bitmap, 0);
    for (int grey = 0; grey < 256; ++grey) {
        const auto g = static_cast<std::uint8_t>(grey);
        // Palette entry n is the grey n, so each pixel's value is its own grey.
        bitmap.insert(bitmap.end(), {g, g, g, 0});
    }
    // Rows are written bottom row first, each padded with zeros to stride; decoding this layout
    // puts pixelOffset at 40 + 1024 = 1064.
    for (int row = height - 1; row >= 0; --row) {
        const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(row) * width;
        bitmap.insert(bitmap.end(), first, first + width);
        bitmap.insert(bitmap.end(), static_cast<std::size_t>(stride - width), 0);
    }
    std::vector<std::uint8_t> file(signature, signature + sizeof signature);
    appendLe16(file, 1);
    appendLe32(file, static_cast<std::uint32_t>(left));
    appendLe32(file, static_cast<std::uint32_t>(top));
    appendLe32(file, static_cast<std::uint32_t>(left + width));
    appendLe32(file, static_cast<std::uint32_t>(top + height));
    // The unpacked size covers the whole bitmap: header, palette and padded rows.
    appendLe32(file, static_cast<std::uint32_t>(bitmap.size()));
    pack(bitmap, file);
    return file;
}
