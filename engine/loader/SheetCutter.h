#pragma once
// Cutting a sheet picture into animation frames. A sheet is a grid of equal cells, one
// frame per cell, filled row by row from the top left. Each frame keeps only the box of
// its visible pixels (alpha not 0) and the offset of that box within its cell; the colour
// offsets of a skill effect are baked in here, once, so nothing is tinted at draw time.
// Pure functions on pixels: the frame cache wraps the result in bitmaps.

#include "platform/core/PixelBuffer.h"

#include <optional>
#include <vector>

namespace sheet {

// Far more frames than any sheet of the game has: frame indices from the data are kept to
// 0 to this where they are read.
inline constexpr int kMaxFrames = 4096;

// Added to the red, green and blue of every pixel, each clamped to 0..255.
struct ColorOffsets {
    int red = 0, green = 0, blue = 0;
    bool operator==(const ColorOffsets&) const = default;
};

struct FrameCell {
    int column = 0, row = 0;
    bool operator==(const FrameCell&) const = default;
};

// One cut frame: which of the cut pictures it shows (none before the first cell with a
// visible pixel) and where that picture's top left lies within the cell.
struct CutFrame {
    int picture = -1;
    int offsetX = 0, offsetY = 0;
};

struct CutSheet {
    // Distinct pictures; a fully transparent cell shares the previous visible one.
    std::vector<qv::PixelBuffer> pictures;
    std::vector<CutFrame> frames;
};

// Sheet width over cell width as a real number, rounded to the nearest whole number with
// halves up: a cell only half inside the sheet still makes a column. 0 for a cell width of 0.
int columnCount(int sheetWidth, int cellWidth);

// The cell of frame i; frame 0's cell when there are no columns.
FrameCell cellOf(int frameIndex, int columns);

// How many frames a sheet record cuts: the entry at index 4 of its row table when a second
// sheet continues it, the last entry otherwise, 0 when that entry does not exist. The value
// itself, not value + 1: the frame whose index equals it has no cell, and the animation holds
// the picture before it on that tick.
int frameCount(const std::vector<int>& animaFrame, bool hasSecondSheet);

// The most frames a row table may cut from a sheet: its cells (rows rounded as columns are)
// and one row more, for a table that names frames just past the bottom edge (they are cut
// empty). A larger count is a mistake of the data, and cutting it would only waste memory.
// 0 for a cell size of 0 (or below).
long long mostFramesOf(int sheetWidth, int sheetHeight, int cellWidth, int cellHeight);

// Whether a row table of `count` frames asks more of the sheet than mostFramesOf allows (a
// cell size of 0 or below never does: nothing is cut from it).
inline bool asksTooManyFrames(int sheetWidth, int sheetHeight, int cellWidth, int cellHeight, long long count) {
    return cellWidth > 0 && cellHeight > 0 && count > mostFramesOf(sheetWidth, sheetHeight, cellWidth, cellHeight);
}

// Cuts `count` frames of cellWidth × cellHeight. Cells past the sheet's edge are transparent.
// A cell size of 0 (or below) cuts nothing.
CutSheet cutSheet(const qv::PixelBuffer& sheet, int cellWidth, int cellHeight, int count,
                  const std::optional<ColorOffsets>& tint = std::nullopt);

}  // namespace sheet
