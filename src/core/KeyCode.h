#pragma once
#include <cstddef>

// The calculator's keys stand in columns (left to right on the face) and rows
// (top to bottom). Three numberings name a key, each its own type, converted
// here only:
// - KeyCode: column then row as two digits, cr: 18 is ON/C, the bottom-left
//   key. People and the runner's options name keys so.
// - KeyNumber: the number of the key's switch on the board, 1 to 40 down the
//   columns. The machine, the state file and the firmware use it.
// - KeyIndex: the key's place in the faceplate's tables and masks, 0 to 39
//   along the rows.
namespace Keys {
inline constexpr int columns = 5;
inline constexpr int rows = 8;
inline constexpr int count = columns * rows;
}  // namespace Keys

struct KeyCode {
    int value = 0;

    constexpr int column() const { return value / 10; }
    constexpr int row() const { return value % 10; }
    constexpr bool isValid() const { return column() >= 1 && column() <= Keys::columns && row() >= 1 && row() <= Keys::rows; }
    bool operator==(const KeyCode&) const = default;
};

struct KeyNumber {
    int value = 0;

    constexpr bool isValid() const { return value >= 1 && value <= Keys::count; }
    bool operator==(const KeyNumber&) const = default;
};

struct KeyIndex {
    int value = 0;

    // For indexing an array of the keys in faceplate order.
    constexpr std::size_t at() const { return static_cast<std::size_t>(value); }
    bool operator==(const KeyIndex&) const = default;
};

constexpr KeyNumber keyNumberOf(KeyCode key) { return {(key.column() - 1) * Keys::rows + key.row()}; }
constexpr KeyCode keyCodeOf(KeyIndex key) { return {(key.value % Keys::columns + 1) * 10 + key.value / Keys::columns + 1}; }
constexpr KeyIndex keyIndexOf(KeyCode key) { return {(key.row() - 1) * Keys::columns + key.column() - 1}; }
constexpr KeyNumber keyNumberOf(KeyIndex key) { return keyNumberOf(keyCodeOf(key)); }
