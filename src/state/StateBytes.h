/*
 * ByteWriter appends fixed-width fields to its public byte vector, and ByteReader walks a span
 * with a cursor in the same order, so a field written with a putN is read back with the getN of
 * the same width. Neither knows the fields' meaning; the order lives in the caller.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The state file's fields are little-endian, whatever the host's order.

class ByteWriter {
public:
    void put8(std::uint8_t value) { bytes.push_back(value); }
    void put16(std::uint16_t value) { putLittleEndian(value, 2); }
    void put32(std::uint32_t value) { putLittleEndian(value, 4); }
    void put64(std::uint64_t value) { putLittleEndian(value, 8); }
    void putBytes(std::span<const std::uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

    std::vector<std::uint8_t> bytes;

private:
    // Lowest byte first, and bits above `count` bytes are dropped: put16(0x1234) appends 0x34,
    // then 0x12.
    void putLittleEndian(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

// Reads fields in order. A read past the end gives zeros and leaves the
// reader exhausted, so a parser reads on and asks `exhausted()` once.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data(data) {}

    std::uint8_t get8() { return static_cast<std::uint8_t>(getLittleEndian(1)); }
    std::uint16_t get16() { return static_cast<std::uint16_t>(getLittleEndian(2)); }
    std::uint32_t get32() { return static_cast<std::uint32_t>(getLittleEndian(4)); }
    std::uint64_t get64() { return getLittleEndian(8); }
    std::span<const std::uint8_t> getBytes(std::size_t count) {
        if (!take(count)) return {};
        // take has already moved `at` past the slice, so it starts `count` bytes back.
        return data.subspan(at - count, count);
    }

    bool exhausted() const { return overrun; }
    std::size_t remaining() const { return data.size() - at; }

private:
    // Once overrun is set, every later take fails, even one that would fit. Comparing with
    // remaining() rather than adding to `at` keeps a huge count from wrapping round.
    bool take(std::size_t count) {
        if (overrun || count > remaining()) {
            overrun = true;
            return false;
        }
        at += count;
        return true;
    }
    std::uint64_t getLittleEndian(int count) {
        if (!take(static_cast<std::size_t>(count))) return 0;
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(data[at - count + i]) << (8 * i);
        return value;
    }

    std::span<const std::uint8_t> data;
    std::size_t at = 0;
    bool overrun = false;
};
