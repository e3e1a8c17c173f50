/*
 * Turns a sheet's pixels and a frame count into trimmed pictures plus one frame entry per index.
 * For each index the cutter finds the cell, searches it for visible pixels, copies that box with
 * the optional tint and notes where it lay in the cell. The counting functions share one rounding
 * rule, so the limit on frames agrees with the grid that is really cut.
 */
#include "engine/loader/SheetCutter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace sheet {

namespace {

std::uint32_t clampChannel(int value) { return static_cast<std::uint32_t>(std::clamp(value, 0, 255)); }

// The sums are signed so that they can leave the byte range before clamping: red 250 with offset
// 20 becomes 255, and 10 with offset -30 becomes 0. Alpha passes through unchanged.
std::uint32_t withOffsets(std::uint32_t argb, const ColorOffsets& tint) {
    const int r = static_cast<int>((argb >> 16) & 0xFF) + tint.red;
    const int g = static_cast<int>((argb >> 8) & 0xFF) + tint.green;
    const int b = static_cast<int>(argb & 0xFF) + tint.blue;
    return (argb & 0xFF000000u) | (clampChannel(r) << 16) | (clampChannel(g) << 8) | clampChannel(b);
}

struct Box {
    int left, top, right, bottom;  // inclusive, in sheet coordinates
};

bool shows(std::uint32_t argb) { return (argb & 0xFF000000u) != 0; }

// The box of visible pixels of the part of a cell that lies inside the sheet. Each row is
// searched from both ends, so only the transparent margins are read pixel by pixel.
std::optional<Box> visibleBox(const qv::PixelBuffer& sheet, long long cellX, long long cellY, int cellW,
                              int cellH) {
    // Clipping to the sheet keeps the row pointers below in bounds; a cell wholly outside leaves
    // an empty range and counts as having nothing visible.
    const long long x0 = std::max<long long>(cellX, 0), y0 = std::max<long long>(cellY, 0);
    const long long x1 = std::min<long long>(cellX + cellW, sheet.width);
    const long long y1 = std::min<long long>(cellY + cellH, sheet.height);
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    // Starts inverted, so the first visible pixel sets every edge, and a right edge still at -1
    // means none was found.
    Box box{static_cast<int>(x1), static_cast<int>(y1), -1, -1};
    for (int y = static_cast<int>(y0); y < y1; ++y) {
        const std::uint32_t* row = sheet.pixels.data() + static_cast<std::size_t>(y) * sheet.width;
        const std::uint32_t* first = std::find_if(row + x0, row + x1, shows);
        if (first == row + x1) continue;
        // The reverse search stops at first, which is known to be visible, so it always finds a
        // pixel. The base of a reverse iterator lies one past its element: with visible pixels at
        // columns 3 and 6 the base is 7 and the right edge 6.
        const auto last = std::find_if(std::make_reverse_iterator(row + x1), std::make_reverse_iterator(first), shows);
        box.left = std::min(box.left, static_cast<int>(first - row));
        box.right = std::max(box.right, static_cast<int>(last.base() - 1 - row));
        box.top = std::min(box.top, y);
        box.bottom = y;
    }
    if (box.right < 0) return std::nullopt;
    return box;
}

qv::PixelBuffer copyBox(const qv::PixelBuffer& sheet, const Box& box, const std::optional<ColorOffsets>& tint) {
    // The box edges are inclusive, hence the + 1: left 3 and right 6 make a picture 4 pixels wide.
    qv::PixelBuffer out(box.right - box.left + 1, box.bottom - box.top + 1, 0);
    for (int y = 0; y < out.height; ++y) {
        const std::uint32_t* src =
            sheet.pixels.data() + static_cast<std::size_t>(box.top + y) * sheet.width + box.left;
        std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
        // A pixel that shows nothing is drawn as nothing, whatever its colour bits hold.
        if (tint) {
            for (int x = 0; x < out.width; ++x) dst[x] = shows(src[x]) ? withOffsets(src[x], *tint) : 0;
        } else {
            for (int x = 0; x < out.width; ++x) dst[x] = shows(src[x]) ? src[x] : 0;
        }
    }
    return out;
}

}  // namespace

int columnCount(int sheetWidth, int cellWidth) {
    if (cellWidth <= 0) return 0;
    // A sheet 250 wide with cells of 100 gives 2.5, which becomes 3 columns; at 249 it gives 2.
    return static_cast<int>(std::floor(static_cast<double>(sheetWidth) / cellWidth + 0.5));
}

FrameCell cellOf(int frameIndex, int columns) {
    if (columns <= 0) return {};
    // With 3 columns, frame 7 lies in column 1 of row 2.
    return {frameIndex % columns, frameIndex / columns};
}

long long mostFramesOf(int sheetWidth, int sheetHeight, int cellWidth, int cellHeight) {
    if (cellWidth <= 0 || cellHeight <= 0) return 0;
    // At least one column is counted even when the width rounds to none. A 300 by 200 sheet with
    // cells of 100 by 100 allows 3 * (2 + 1) = 9 frames.
    const long long columns = std::max(columnCount(sheetWidth, cellWidth), 1);
    const long long rows = columnCount(sheetHeight, cellHeight);
    return columns * (rows + 1);
}

int frameCount(const std::vector<int>& animaFrame, bool hasSecondSheet) {
    // For a table of 3, 7, 11, 15, 19, 23 this gives 19 with a second sheet and 23 without.
    if (hasSecondSheet) return animaFrame.size() > 4 ? animaFrame[4] : 0;
    return animaFrame.empty() ? 0 : animaFrame.back();
}

CutSheet cutSheet(const qv::PixelBuffer& sheet, int cellWidth, int cellHeight, int count,
                  const std::optional<ColorOffsets>& tint) {
    CutSheet result;
    if (cellWidth <= 0 || cellHeight <= 0 || count <= 0) return result;
    const int columns = columnCount(sheet.width, cellWidth);
    result.frames.reserve(static_cast<std::size_t>(count));
    int current = -1;
    for (int i = 0; i < count; ++i) {
        const FrameCell cell = cellOf(i, columns);
        const long long cellX = static_cast<long long>(cell.column) * cellWidth;
        const long long cellY = static_cast<long long>(cell.row) * cellHeight;
        CutFrame frame;
        if (auto box = visibleBox(sheet, cellX, cellY, cellWidth, cellHeight)) {
            result.pictures.push_back(copyBox(sheet, *box, tint));
            current = static_cast<int>(result.pictures.size()) - 1;
            // Offsets are relative to the cell, not the sheet: a box starting at 130 in a cell
            // that starts at 100 gives 30.
            frame.offsetX = static_cast<int>(box->left - cellX);
            frame.offsetY = static_cast<int>(box->top - cellY);
        }
        // An empty cell leaves current alone, so it repeats the last picture, but with offsets of
        // 0.
        frame.picture = current;
        result.frames.push_back(frame);
    }
    return result;
}

}  // namespace sheet
