/*
 * Covers a selection mask's selected pixels with rectangles. It works on a copy of the selection
 * so that each covered pixel can be cleared, and no later rectangle overlaps an earlier one.
 */
#include "formats/RegionCover.h"

#include <vector>

Region regionFromSelection(const SelectionMask& mask) {
    const int width = mask.width;
    const int height = mask.height;
    std::vector<bool> open(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) open[static_cast<std::size_t>(y * width + x)] = mask.selected(x, y);
    }
    auto isOpen = [&](int x, int y) { return open[static_cast<std::size_t>(y * width + x)]; };

    Region region;
    int scanRow = 0;
    while (true) {
        int row = scanRow;
        int column = 0;
        // Rows above scanRow hold nothing open, so the search restarts at column 0 of scanRow.
        while (row < height && !isOpen(column, row)) {
            if (++column == width) {
                column = 0;
                ++row;
            }
        }
        if (row == height) break;
        int end = column + 1;
        while (end < width && isOpen(end, row)) ++end;
        int below = row + 1;
        while (below < height) {
            bool whole = true;
            // A row below extends the rectangle only if every column from column to end - 1 is
            // still open there.
            for (int x = column; x < end && whole; ++x) whole = isOpen(x, below);
            if (!whole) break;
            ++below;
        }
        for (int y = row; y < below; ++y) {
            for (int x = column; x < end; ++x) open[static_cast<std::size_t>(y * width + x)] = false;
        }
        region.unite(Rect{mask.left + column, mask.top + row, mask.left + end, mask.top + below});
        scanRow = row;
    }
    return region;
}
