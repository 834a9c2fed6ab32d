/*
 * Writes and reads uncompressed 24-bit bitmap files. encodeBmp emits a 14-byte file header and an
 * info header of bitmapInfoHeaderSize bytes. After them come the rows from bottom to top, with
 * bytes 0 and 2 of each pixel swapped, each row padded to a multiple of 4 bytes. decodeBmp checks
 * the signature, header size, bit depth, compression, dimensions and file length before copying.
 * It accepts bottom-up or top-down rows by the sign of the height.
 */
#include "formats/BmpFile.h"

#include "formats/ByteOrder.h"

namespace {

constexpr std::size_t fileHeaderSize = 14;
// Either side may be at most 16384 pixels, which bounds the image decodeBmp allocates.
constexpr std::int32_t maxSide = 1 << 14;

// Each row is padded to 4 bytes: width 5 needs 15 bytes, and (15 + 3) / 4 * 4 gives 16.
std::size_t rowBytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

}  // namespace

std::vector<std::uint8_t> encodeBmp(const RgbImage& image) {
    const std::size_t stride = rowBytes(image.width);
    const auto pixelBytes = static_cast<std::uint32_t>(stride * static_cast<std::size_t>(image.height));
    std::vector<std::uint8_t> file{'B', 'M'};
    // The size field counts both headers plus the pixel bytes; the offset written two fields later
    // puts the pixels directly after the headers.
    appendLe32(file, static_cast<std::uint32_t>(fileHeaderSize + bitmapInfoHeaderSize) + pixelBytes);
    appendLe32(file, 0);
    appendLe32(file, fileHeaderSize + bitmapInfoHeaderSize);
    appendLe32(file, bitmapInfoHeaderSize);
    appendLe32(file, static_cast<std::uint32_t>(image.width));
    appendLe32(file, static_cast<std::uint32_t>(image.height));
    appendLe16(file, 1);
    appendLe16(file, 24);
    appendLe32(file, 0);
    appendLe32(file, pixelBytes);
    appendLe32(file, 2835);  // 72 dots per inch
    appendLe32(file, 2835);
    appendLe32(file, 0);
    appendLe32(file, 0);
    // Rows are written from the image's last row upward, the order a positive height in the header
    // stands for.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = image.at(x, y);
            file.insert(file.end(), {pixel[2], pixel[1], pixel[0]});
        }
        file.insert(file.end(), stride - static_cast<std::size_t>(image.width) * 3, 0);
    }
    return file;
}

std::optional<RgbImage> decodeBmp(std::span<const std::uint8_t> file, std::string& error) {
    if (file.size() < fileHeaderSize + bitmapInfoHeaderSize || file[0] != 'B' || file[1] != 'M') {
        error = "not a bitmap file";
        return std::nullopt;
    }
    const std::uint32_t pixelStart = readLe32(file, 10);
    const std::uint32_t headerSize = readLe32(file, 14);
    const std::int32_t width = readLe32Signed(file, 18);
    const std::int32_t height = readLe32Signed(file, 22);
    const std::uint16_t bits = readLe16(file, 28);
    const std::uint32_t compression = readLe32(file, 30);
    if (headerSize < bitmapInfoHeaderSize || bits != 24 || compression != 0) {
        error = "only uncompressed bitmaps of 24 bits per pixel are read";
        return std::nullopt;
    }
    const bool topDown = height < 0;
    const std::int32_t rows = topDown ? -height : height;
    if (width <= 0 || rows <= 0 || width > maxSide || rows > maxSide) {
        error = "the bitmap's size is out of range";
        return std::nullopt;
    }
    const std::size_t stride = rowBytes(width);
    // The remaining bytes are divided by the stride rather than rows times stride being
    // multiplied; the first test keeps the subtraction from wrapping.
    if (pixelStart > file.size() || (file.size() - pixelStart) / stride < static_cast<std::size_t>(rows)) {
        error = "the bitmap file is shorter than its pixels";
        return std::nullopt;
    }
    RgbImage image(width, rows);
    for (int y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first, so image row y comes from file row rows -
        // 1 - y: with 3 rows, y = 0 reads file row 2.
        const std::size_t row = pixelStart + static_cast<std::size_t>(topDown ? y : rows - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            std::uint8_t* pixel = image.at(x, y);
            pixel[0] = file[at + 2];
            pixel[1] = file[at + 1];
            pixel[2] = file[at];
        }
    }
    return image;
}
