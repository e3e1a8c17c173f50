/*
 * Drives one reward cell through no item, a full item and a replacement, checking the icon's 56 px
 * frame, the label made from name and count, and that a new item rebuilds the content.
 */
#include "ui/UiFixture.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "game/model/record/EquipVO.h"
#include "game/view/win/RewardItem.h"

namespace {

using RewardItemTest = UiFixture;

TEST_F(RewardItemTest, AnItemBuildsItsIconFrameAndItsNameAndCountCentredBeneath) {
    auto cell = RewardItem::create();
    cell->equipVO(nullptr);
    EXPECT_EQ(cell->numChildren(), 0u);

    auto item = std::make_shared<EquipVO>();
    item->setName("Elixir of life");
    item->setIcon(25500007);
    item->setNum(3);
    cell->equipVO(item);
    ASSERT_TRUE(cell->iconImg() && cell->nameTxt());
    EXPECT_EQ(cell->iconImg()->x(), 0);
    EXPECT_EQ(cell->iconImg()->y(), 0);
    EXPECT_NEAR(cell->iconImg()->width(), 56, 1e-9);
    EXPECT_NEAR(cell->iconImg()->height(), 56, 1e-9);
    EXPECT_EQ(cell->iconImg()->filePath(), AssetsUtil::getUrlByResourceId(25500007, "png"));
    const auto& label = *cell->nameTxt();
    EXPECT_EQ(label.text(), "Elixir of life*3");
    EXPECT_EQ(label.formatFont().size, 16);
    EXPECT_EQ(label.formatFont().color, 0xFFFFFFu);
    EXPECT_GT(label.width(), 56);
    // A label wider than the icon gets a negative x and overhangs equally on both sides: a width
    // of 96 would give -(96 - 56) / 2 = -20.
    EXPECT_DOUBLE_EQ(label.x(), -(label.width() - 56) / 2);
    EXPECT_EQ(label.y(), 60);

    // Another item replaces the cell's content.
    item = std::make_shared<EquipVO>();
    item->setName("X");
    item->setNum(1);
    cell->equipVO(item);
    // Two children, not four: the old icon and label must go when the new pair comes.
    EXPECT_EQ(cell->numChildren(), 2u);
    EXPECT_EQ(cell->nameTxt()->text(), "X*1");
}

}  // namespace
