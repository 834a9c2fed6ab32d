/*
 * Reads and appends the little-endian 16- and 32-bit fields used by the bitmap, icon, glyph-font
 * and selection-mask code. The readers check no bounds, so a caller must first make sure that at +
 * 1, or at + 3, lies inside the span.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Little-endian fields of the Windows file formats (bitmaps, icons, selection masks).
inline std::uint16_t readLe16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t readLe32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The unsigned value reinterpreted as signed: bytes FE FF FF FF give -2.
inline std::int32_t readLe32Signed(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(readLe32(bytes, at));
}

inline void appendLe16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    appendLe16(out, value & 0xFFFF);
    appendLe16(out, value >> 16);
}
