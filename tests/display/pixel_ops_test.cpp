// Copying, trimming and baking colour offsets into CPU pictures.
#include <gtest/gtest.h>

#include "platform/display/PixelOps.h"

using namespace qv;
using pixels::IntRect;

TEST(PixelOps, TrimCopyAndBakeNegativeOffsets) {
    PixelBuffer sheet(8, 6, 0);
    sheet.set(2, 1, 0xFF808080);
    sheet.set(5, 4, 0x40808080);
    EXPECT_EQ(pixels::opaqueBounds(sheet), (IntRect{2, 1, 4, 4}));
    EXPECT_TRUE(pixels::opaqueBounds(PixelBuffer(3, 3, 0x00FFFFFF)).empty());

    PixelBuffer cut = pixels::copyRect(sheet, {4, 3, 4, 4});  // runs past the right and bottom edges
    EXPECT_EQ(cut.width, 4);
    EXPECT_EQ(cut.at(1, 1), 0x40808080u);
    EXPECT_EQ(cut.at(3, 3), 0u);

    PixelBuffer out(4, 4, 0);
    ColorTransform darker;
    darker.redOffset = -200;  // clamps at 0
    darker.blueOffset = 100;  // clamps at 255 once added
    pixels::drawInto(out, PixelBuffer(2, 2, 0xFF80A0C0), 3, 3, darker);
    EXPECT_EQ(out.at(3, 3), 0xFF00A0FFu);
    EXPECT_EQ(out.at(2, 2), 0u);  // only the one pixel that falls inside

    PixelBuffer over(1, 1, 0xFF0000FF);
    pixels::drawInto(over, PixelBuffer(1, 1, 0x80FF0000), 0, 0);
    EXPECT_EQ(over.at(0, 0), 0xFF80007Fu);  // half red over opaque blue
}
