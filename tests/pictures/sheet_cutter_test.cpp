// Cutting sheets into trimmed frames: columns and cells, frame counts, trimming, shared
// pictures of transparent cells and baked colour offsets.

#include "engine/loader/SheetCutter.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kOpaqueGrey = 0xFF646464;  // (100, 100, 100)

// A fully transparent sheet.
qv::PixelBuffer gridSheet(int width, int height) { return qv::PixelBuffer(width, height, 0); }

TEST(SheetCutter, ColumnsRoundHalvesUp) {
    struct Case {
        int sheetW, cellW, columns;
    };
    for (const Case& c : {Case{300, 100, 3}, Case{350, 100, 4}, Case{340, 100, 3}, Case{349, 100, 3},
                          Case{40, 100, 0}, Case{50, 100, 1}, Case{300, 0, 0}})
        EXPECT_EQ(sheet::columnCount(c.sheetW, c.cellW), c.columns) << c.sheetW << " / " << c.cellW;
}

TEST(SheetCutter, CellsFillRowByRow) {
    const std::vector<sheet::FrameCell> expected{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(sheet::cellOf(i, 3), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(sheet::cellOf(5, 0), (sheet::FrameCell{0, 0}));
}

TEST(SheetCutter, FrameCountIsTheEntryItself) {
    EXPECT_EQ(sheet::frameCount({8, 18, 25, 52, 61, 71, 85}, true), 61);
    EXPECT_EQ(sheet::frameCount({4, 10, 16, 23, 38, 51}, false), 51);
    EXPECT_EQ(sheet::frameCount({4, 10, 16, 23}, true), 0);  // too short for a second sheet
    EXPECT_EQ(sheet::frameCount({}, false), 0);
}

TEST(SheetCutter, CutsCellsInOrderAndSkipsTheLastDeclaredFrame) {
    // 3 columns of 10 px; cell i has one pixel at (i, 0) inside it, so offsets tell the cells apart.
    qv::PixelBuffer sheet = gridSheet(30, 30);
    for (int i = 0; i < 9; ++i) sheet.set((i % 3) * 10 + i, (i / 3) * 10, kOpaqueGrey);
    const sheet::CutSheet cut = sheet::cutSheet(sheet, 10, 10, 7);
    ASSERT_EQ(cut.frames.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const sheet::CutFrame& f = cut.frames[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.picture, i);
        EXPECT_EQ(f.offsetX, i) << i;
        EXPECT_EQ(f.offsetY, 0) << i;
    }
}

TEST(SheetCutter, TrimsToTheVisibleBoxWithItsOffset) {
    qv::PixelBuffer sheet = gridSheet(100, 100);
    // Columns 10..29 and rows 20..49 hold visible pixels: two corners are enough for the box,
    // one of them with alpha 1; a pixel of alpha 0 with colour bits lies outside.
    sheet.set(10, 20, 0x01FF0000);
    sheet.set(29, 49, kOpaqueGrey);
    sheet.set(80, 80, 0x00FFFFFF);
    const sheet::CutSheet cut = sheet::cutSheet(sheet, 100, 100, 1);
    ASSERT_EQ(cut.pictures.size(), 1u);
    EXPECT_EQ(cut.pictures[0].width, 20);
    EXPECT_EQ(cut.pictures[0].height, 30);
    EXPECT_EQ(cut.frames[0].offsetX, 10);
    EXPECT_EQ(cut.frames[0].offsetY, 20);
    EXPECT_EQ(cut.pictures[0].at(0, 0), 0x01FF0000u);
    EXPECT_EQ(cut.pictures[0].at(19, 29), kOpaqueGrey);
    EXPECT_EQ(cut.pictures[0].at(5, 5), 0u);
}

TEST(SheetCutter, EachCellIsTrimmedToItsOwnPixelsUpToItsEdges) {
    // Two cells of 10 × 10 side by side, each with pixels on its first and last column
    // and its neighbour's pixels right beside them; a lone pixel makes a row of its own.
    qv::PixelBuffer sheet = gridSheet(20, 10);
    sheet.set(0, 4, kOpaqueGrey);
    sheet.set(9, 4, kOpaqueGrey);
    sheet.set(10, 4, kOpaqueGrey);
    sheet.set(19, 6, kOpaqueGrey);
    sheet.set(10, 9, kOpaqueGrey);
    sheet.set(5, 2, 0x01000000);
    const sheet::CutSheet cut = sheet::cutSheet(sheet, 10, 10, 2);
    ASSERT_EQ(cut.pictures.size(), 2u);
    struct Want {
        int x, y, width, height;
    };
    const Want want[2] = {{0, 2, 10, 3}, {0, 4, 10, 6}};
    for (std::size_t i = 0; i < 2; ++i) {
        const qv::PixelBuffer& picture = cut.pictures[i];
        EXPECT_EQ(cut.frames[i].offsetX, want[i].x) << i;
        EXPECT_EQ(cut.frames[i].offsetY, want[i].y) << i;
        EXPECT_EQ(picture.width, want[i].width) << i;
        EXPECT_EQ(picture.height, want[i].height) << i;
    }
    EXPECT_EQ(cut.pictures[0].at(0, 2), kOpaqueGrey);
    EXPECT_EQ(cut.pictures[0].at(9, 2), kOpaqueGrey);
    EXPECT_EQ(cut.pictures[0].at(5, 0), 0x01000000u);
    EXPECT_EQ(cut.pictures[1].at(9, 2), kOpaqueGrey);
    EXPECT_EQ(cut.pictures[1].at(0, 5), kOpaqueGrey);
}

TEST(SheetCutter, TransparentCellsShowTheLastVisiblePictureAtTheOrigin) {
    // Cells: 0 empty, 1 visible, 2 empty, 3 visible, 4 empty.
    qv::PixelBuffer sheet = gridSheet(50, 10);
    sheet.set(10 + 4, 3, kOpaqueGrey);
    sheet.set(30 + 2, 5, kOpaqueGrey);
    sheet.set(45, 5, 0x00123456);  // alpha 0: not visible, whatever its colour bits hold
    const sheet::CutSheet cut = sheet::cutSheet(sheet, 10, 10, 5);
    ASSERT_EQ(cut.frames.size(), 5u);
    EXPECT_EQ(cut.pictures.size(), 2u);
    const std::vector<int> pictures{-1, 0, 0, 1, 1};
    const std::vector<std::pair<int, int>> offsets{{0, 0}, {4, 3}, {0, 0}, {2, 5}, {0, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(cut.frames[i].picture, pictures[i]) << i;
        EXPECT_EQ(std::make_pair(cut.frames[i].offsetX, cut.frames[i].offsetY), offsets[i]) << i;
    }
}

TEST(SheetCutter, CellsPastTheSheetAreTransparent) {
    // 35 px wide with 10 px cells: 4 columns, the fourth half outside. 2 rows of cells
    // exist; a count of 10 runs past the bottom.
    qv::PixelBuffer sheet(35, 20, kOpaqueGrey);
    const sheet::CutSheet cut = sheet::cutSheet(sheet, 10, 10, 10);
    ASSERT_EQ(cut.frames.size(), 10u);
    // Cell 3 (column 3) is cut to the 5 px that lie inside the sheet.
    EXPECT_EQ(cut.pictures[static_cast<std::size_t>(cut.frames[3].picture)].width, 5);
    // Cells 8 and 9 lie below the sheet: they hold the picture of cell 7.
    EXPECT_EQ(cut.frames[8].picture, cut.frames[7].picture);
    EXPECT_EQ(cut.frames[9].picture, cut.frames[7].picture);
    EXPECT_EQ(cut.frames[9].offsetX, 0);
}

TEST(SheetCutter, BakesColourOffsetsClampedAndKeepsAlpha) {
    qv::PixelBuffer sheet(2, 1, kOpaqueGrey);
    sheet.set(1, 0, 0x80F01010);
    const sheet::CutSheet cut = sheet::cutSheet(sheet, 2, 1, 1, sheet::ColorOffsets{14, -84, -163});
    ASSERT_EQ(cut.pictures.size(), 1u);
    EXPECT_EQ(cut.pictures[0].at(0, 0), qv::PixelBuffer::argb(255, 114, 16, 0));
    EXPECT_EQ(cut.pictures[0].at(1, 0), qv::PixelBuffer::argb(0x80, 254, 0, 0));
    // Without a tint the pixels stay as they were.
    EXPECT_EQ(sheet::cutSheet(sheet, 2, 1, 1).pictures[0].at(0, 0), kOpaqueGrey);
}

TEST(SheetCutter, CellSizeOfZeroCutsNothing) {
    qv::PixelBuffer sheet(30, 30, kOpaqueGrey);
    EXPECT_TRUE(sheet::cutSheet(sheet, 0, 10, 5).frames.empty());
    EXPECT_TRUE(sheet::cutSheet(sheet, 10, 0, 5).frames.empty());
    EXPECT_TRUE(sheet::cutSheet(sheet, 10, 10, 0).frames.empty());
}

}  // namespace
