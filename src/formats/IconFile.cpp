/*
 * Writes and reads Windows icon files whose images are 32-bit bitmaps with opacity. encodeIcon
 * builds every image body first with iconImage, so each directory entry can carry its body's size
 * and offset. The file is a 6-byte directory, a 16-byte entry per image, then the bodies in order.
 * Each body is a bitmap information header, the colour rows bottom-up as blue, green, red, alpha,
 * then a 1-bit mask. decodeIcon checks each entry's header and bounds, turns the colour rows back
 * into top-down RGBA and never reads the mask.
 */
#include "formats/IconFile.h"

#include "formats/BmpFile.h"
#include "formats/ByteOrder.h"

namespace {

constexpr std::size_t directorySize = 6;
constexpr std::size_t entrySize = 16;

// Mask rows hold one bit per pixel, padded to 32 bits: a width of 48 gives (48 + 31) / 32 * 4 = 8
// bytes per row, times the height.
std::size_t andMaskBytes(int width, int height) { return (static_cast<std::size_t>(width) + 31) / 32 * 4 * static_cast<std::size_t>(height); }

std::vector<std::uint8_t> iconImage(const RgbaImage& image) {
    const std::size_t colourBytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    const std::size_t maskBytes = andMaskBytes(image.width, image.height);
    std::vector<std::uint8_t> out;
    appendLe32(out, bitmapInfoHeaderSize);
    appendLe32(out, static_cast<std::uint32_t>(image.width));
    // The header's height counts the colour rows and the mask rows together, which is why
    // decodeIcon halves it.
    appendLe32(out, static_cast<std::uint32_t>(image.height * 2));  // colour and mask rows
    appendLe16(out, 1);
    appendLe16(out, 32);
    appendLe32(out, 0);
    appendLe32(out, static_cast<std::uint32_t>(colourBytes + maskBytes));
    for (int field = 0; field < 4; ++field) appendLe32(out, 0);
    // Bottom row first; each pixel is stored as blue, green, red, alpha.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    const std::size_t maskStride = maskBytes / static_cast<std::size_t>(image.height);
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t alpha = image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4 + 3];
            // A set bit marks a fully transparent pixel, with the leftmost pixel of each byte in
            // its high bit: x = 10 sets 0x20 in byte 1.
            if (alpha == 0) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodeIcon(const std::vector<RgbaImage>& images) {
    std::vector<std::vector<std::uint8_t>> bodies;
    for (const RgbaImage& image : images) bodies.push_back(iconImage(image));
    std::vector<std::uint8_t> file;
    appendLe16(file, 0);
    appendLe16(file, 1);
    appendLe16(file, static_cast<std::uint32_t>(images.size()));
    // Bodies start after the directory and all the entries: with two images, the first body lies
    // at 6 + 2 × 16 = 38.
    std::size_t offset = directorySize + entrySize * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Only the low byte is kept, so a width or height of 256 is written as 0.
        file.push_back(static_cast<std::uint8_t>(images[i].width & 0xFF));
        file.push_back(static_cast<std::uint8_t>(images[i].height & 0xFF));
        file.push_back(0);
        file.push_back(0);
        appendLe16(file, 1);
        appendLe16(file, 32);
        appendLe32(file, static_cast<std::uint32_t>(bodies[i].size()));
        appendLe32(file, static_cast<std::uint32_t>(offset));
        offset += bodies[i].size();
    }
    for (const auto& body : bodies) file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::optional<std::vector<RgbaImage>> decodeIcon(std::span<const std::uint8_t> file, std::string& error) {
    // Reserved field 0 and type 1 mark an icon file.
    if (file.size() < directorySize || readLe16(file, 0) != 0 || readLe16(file, 2) != 1) {
        error = "not an icon file";
        return std::nullopt;
    }
    const std::size_t count = readLe16(file, 4);
    if (file.size() < directorySize + entrySize * count) {
        error = "the icon directory is cut short";
        return std::nullopt;
    }
    std::vector<RgbaImage> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = directorySize + entrySize * i;
        const std::size_t size = readLe32(file, entry + 8);
        const std::size_t offset = readLe32(file, entry + 12);
        // offset is checked against the size first so that file.size() - offset cannot wrap. A
        // body of at least the header size keeps the header-field reads below inside it.
        if (offset > file.size() || file.size() - offset < size || size < bitmapInfoHeaderSize) {
            error = "an icon image lies outside the file";
            return std::nullopt;
        }
        const auto body = file.subspan(offset, size);
        const std::int32_t width = readLe32Signed(body, 4);
        // A negative stored height (top-down rows) comes out non-positive and is refused below.
        // The entry's own width and height bytes are never used.
        const std::int32_t height = readLe32Signed(body, 8) / 2;
        if (readLe32(body, 0) != bitmapInfoHeaderSize || readLe16(body, 14) != 32 || readLe32(body, 16) != 0 || width <= 0 || height <= 0 ||
            width > 256 || height > 256) {
            error = "only 32-bit icon images are read";
            return std::nullopt;
        }
        // Only the colour rows must be present; the mask after them is neither required nor read.
        if (size < bitmapInfoHeaderSize + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
            error = "an icon image is shorter than its pixels";
            return std::nullopt;
        }
        RgbaImage image(width, height);
        for (int y = 0; y < height; ++y) {
            // Stored rows run bottom-up, so image row y comes from stored row height - 1 - y.
            const std::size_t row = bitmapInfoHeaderSize + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
            for (int x = 0; x < width; ++x) {
                const std::size_t at = row + static_cast<std::size_t>(x) * 4;
                std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
                p[0] = body[at + 2];
                p[1] = body[at + 1];
                p[2] = body[at];
                p[3] = body[at + 3];
            }
        }
        images.push_back(std::move(image));
    }
    return images;
}
