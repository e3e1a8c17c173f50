/*
 * Steps health bars one frame at a time and checks how the trail catches up with the fill, then
 * checks an edge shadow on a pixel buffer and the gold counter. Setting a value changes the fill
 * at once. After a fall the trail loses one pixel a frame until it is as wide as the fill, then
 * settles two pixels narrower, though not below zero. The follow stops when the bar leaves the
 * stage, and putting it back does not resume it.
 */
#include "UiFixture.h"

#include "engine/ui/BloodBar.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/InnerShadow.h"
#include "engine/ui/UILabel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

#include <vector>

namespace {

class BloodBarTest : public UiFixture {
protected:
    // The bar goes on the stage straight away, because the trail follows while the bar is in the
    // tree.
    std::shared_ptr<BloodBar> makeBar(int width = 60, int height = 5, bool trail = true) {
        auto bar = BloodBar::create(width, height, trail);
        stage->addChild(bar);
        return bar;
    }
    // Trail widths seen after each of n frames.
    std::vector<double> trailOver(BloodBar& bar, int n) {
        std::vector<double> widths;
        for (int i = 0; i < n; ++i) {
            frame();
            widths.push_back(bar.trailWidth());
        }
        return widths;
    }
};

TEST_F(BloodBarTest, TrailShrinksOnePixelAFrameThenHidesBehindTheFill) {
    auto bar = makeBar();
    EXPECT_DOUBLE_EQ(bar->trailWidth(), 58);
    bar->bloodWidth(30);
    EXPECT_DOUBLE_EQ(bar->fillLayer()->width(), 30);  // the fill changes at once
    auto widths = trailOver(*bar, 29);
    // The trail starts at 58, two less than the full 60. Frame 1 gives 57, frame 28 gives 58 - 28
    // = 30, equal to the fill, and frame 29 drops it to 30 - 2 = 28.
    EXPECT_DOUBLE_EQ(widths[0], 57);
    EXPECT_DOUBLE_EQ(widths[27], 30);  // 28 frames of shrinking
    EXPECT_DOUBLE_EQ(widths[28], 28);  // then behind the fill
    EXPECT_FALSE(bar->trailFollowing());
    EXPECT_NEAR(bar->trailLayer()->width(), 28, 1e-9);
    EXPECT_DOUBLE_EQ(bar->trailLayer()->x(), 1);
    trailOver(*bar, 5);
    EXPECT_DOUBLE_EQ(bar->trailWidth(), 28);
}

TEST_F(BloodBarTest, SmallFallsAndRisesSettleAtTheNextFrame) {
    struct Case {
        int value;
        double trail;
    };
    // The resting width is the value less 2, held at zero, so a value of 1 rests at 0. At 59 and
    // 58 the trail's 58 is not wider than the fill, so it settles without shrinking.
    const Case cases[] = {{59, 57}, {58, 56}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        auto bar = makeBar();
        bar->bloodWidth(c.value);
        // 60 frames cover the longest fall: from 58 to 0 takes 58 frames, and one more to settle.
        auto widths = trailOver(*bar, c.value >= 58 ? 1 : 60);
        EXPECT_DOUBLE_EQ(widths.back(), c.trail) << c.value;
        EXPECT_FALSE(bar->trailFollowing()) << c.value;
        if (c.value >= 58) {
            EXPECT_DOUBLE_EQ(widths.front(), c.trail) << "no shrinking for " << c.value;
        }
    }
    auto bar = makeBar();
    bar->bloodWidth(20);
    trailOver(*bar, 60);
    // The trail rests at 18 here and reaches 48 in a single frame, since shrinking step by step
    // applies to falls alone.
    bar->bloodWidth(50);  // a rise: the trail jumps behind the fill
    EXPECT_EQ(trailOver(*bar, 1), std::vector<double>{48});
}

TEST_F(BloodBarTest, FallDuringTheFollowKeepsOneFollowRunning) {
    auto bar = makeBar();
    bar->bloodWidth(50);
    trailOver(*bar, 3);  // 55
    bar->bloodWidth(40);
    auto widths = trailOver(*bar, 16);
    // A second follow running beside the first would take two pixels and give 53. From 55, fifteen
    // frames lead to 40, and the sixteenth settles at 38.
    EXPECT_DOUBLE_EQ(widths[0], 54);  // one pixel a frame, not two
    EXPECT_DOUBLE_EQ(widths[14], 40);
    EXPECT_DOUBLE_EQ(widths[15], 38);
}

TEST_F(BloodBarTest, SameValueDoesNothingAndABarWithoutTrailChangesAtOnce) {
    auto bar = makeBar();
    const int draws = BloodBar::TestAccess::drawCount(*bar);
    // 60 is the value a new bar already has, so nothing is redrawn and no follow starts.
    bar->bloodWidth(60);
    EXPECT_EQ(BloodBar::TestAccess::drawCount(*bar), draws);
    EXPECT_FALSE(bar->trailFollowing());
    bar->lineBarColor(0x123456);  // only marks the bar
    EXPECT_EQ(BloodBar::TestAccess::drawCount(*bar), draws);
    bar->bloodColor(0xCC3333);
    EXPECT_EQ(BloodBar::TestAccess::drawCount(*bar), draws + 1);

    auto plain = makeBar(100, 8, false);
    EXPECT_FALSE(plain->trailLayer());
    // Without a trail the layer is not created at all, which leaves two children.
    EXPECT_EQ(plain->numChildren(), 2u);
    plain->bloodWidth(10);
    EXPECT_DOUBLE_EQ(plain->fillLayer()->width(), 10);
    EXPECT_FALSE(plain->trailFollowing());
}

TEST_F(BloodBarTest, FollowIsDroppedWhenTheBarLeavesTheTree) {
    auto bar = makeBar();
    bar->bloodWidth(30);
    frame();
    stage->removeChild(*bar);
    stage->addChild(bar);
    trailOver(*bar, 5);
    // One frame ran before the removal, 58 to 57, and the five frames after the return change
    // nothing.
    EXPECT_DOUBLE_EQ(bar->trailWidth(), 57);
    bar->bloodWidth(29);  // a new change starts it again
    EXPECT_EQ(trailOver(*bar, 1), std::vector<double>{56});
}

TEST(InnerShadowTest, DarkensTheEdgesTowardTheShadowColourAndKeepsAlpha) {
    // A 7 by 7 opaque grey square inside a transparent border one pixel wide, so the shadow has an
    // outline to start from. The samples are the middle of its left edge and its centre.
    qv::PixelBuffer pixels(9, 9, 0);
    for (int y = 1; y < 8; ++y)
        for (int x = 1; x < 8; ++x) pixels.set(x, y, qv::PixelBuffer::argb(255, 240, 240, 240));
    paintInnerShadow(pixels, InnerShadow{});
    const std::uint32_t edge = pixels.at(1, 4), inner = pixels.at(4, 4);
    EXPECT_EQ(qv::PixelBuffer::alphaOf(edge), 255);
    EXPECT_EQ(pixels.at(0, 0), 0u);  // outside stays empty
    EXPECT_LT((edge >> 16) & 0xFF, 200u);  // red pulled toward 0x00
    EXPECT_EQ(inner, qv::PixelBuffer::argb(255, 240, 240, 240));  // the middle is untouched
}

TEST_F(BloodBarTest, GoldItemShowsThePlainDigits) {
    auto gold = GoldItem::create();
    gold->setUserGold(0);
    EXPECT_EQ(gold->goldTxt->text(), "0");
    gold->setUserGold(1234567);
    EXPECT_EQ(gold->goldTxt->text(), "1234567");
    EXPECT_EQ(gold->goldTxt->format().color, 0xFFFF00u);
    EXPECT_EQ(gold->goldTxt->format().size, 28);
    EXPECT_DOUBLE_EQ(gold->goldTxt->x(), 30);
    EXPECT_DOUBLE_EQ(gold->goldIcon->y(), 5);
    EXPECT_FALSE(gold->mouseEnabled());
    gold->setGoldFontSize(16);
    gold->setGoldColor(0xFFFFFF);
    // Read after both setters, which shows that setting the colour keeps the new size.
    EXPECT_EQ(gold->goldTxt->format().size, 16);
    EXPECT_EQ(gold->goldTxt->format().color, 0xFFFFFFu);
}

}  // namespace
