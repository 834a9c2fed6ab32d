#pragma once

// A key is named by its KeyCode cr: column c (1 to 5, left to right) and row
// r (1 to 8, top to bottom). The machine and the board number keys down the
// columns (keyNumber 1 to 40); the faceplate numbers them along the rows
// (keyIndex 0 to 39).
namespace KeyCode {

constexpr int columns = 5;
constexpr int rows = 8;

constexpr bool isValid(int keyCode) {
    const int column = keyCode / 10;
    const int row = keyCode % 10;
    return column >= 1 && column <= columns && row >= 1 && row <= rows;
}

constexpr int keyNumber(int keyCode) { return (keyCode / 10 - 1) * rows + keyCode % 10; }

constexpr int fromKeyIndex(int keyIndex) { return (keyIndex % columns + 1) * 10 + keyIndex / columns + 1; }

}  // namespace KeyCode
