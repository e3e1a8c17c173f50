/*
 * Drops items around a hero and calls RoleControl::checkItemDist by hand to see which are taken
 * and what each kind gives. drop() enters an item in two places, the scene's item layer and
 * GameInfo::itemList, and a take has to clear both. The hero must be moving before the call, and
 * amounts fed through MyNumberUtil::Scripted must be queued before it too. Gold is read from
 * shared UserInfo objects, so it adds up across the takes in one test.
 */
#include "battle/HudCardOf.h"
#include "ArenaFixture.h"

#include "engine/conf/ItemConst.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/control/RoleControl.h"
#include "game/model/RewardVO.h"

#include <algorithm>

namespace {

class PickupTest : public ArenaFixture {
protected:
    PickupTest() {
        troopOnMap(MapConst::TYPE_1);
        GameInfo::currTroopVO->setLevel(1);
        for (int id : {ItemConst::RESID_COIN, ItemConst::RESID_HP, ItemConst::RESID_MP}) {
            ResInfo::getObjsList().put(id, sheetWithFigures(id, 4));
        }
        hero = fighter("1" + std::to_string(kHeroId) + "0", kHeroId, RoleConst::PLAYER, 500, 500);
    }
    std::shared_ptr<Item> drop(int id, double x, double y) {
        auto item = Item::create(ResInfo::getObjsList().getValue(id));
        item->setPosition(x, y);
        item->addItem();
        return item;
    }
    // The texts flying in the item layer.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const auto& child : scene->itemLayer->children())
            if (auto label = std::dynamic_pointer_cast<UILabel>(child)) found.push_back(label->text());
        return found;
    }
    std::shared_ptr<Character> hero;
};

TEST_F(PickupTest, ADropJoinsTheItemLayerAndTheRegistryUnderItsCountedKey) {
    // The key is the item's id followed by a count shared by both kinds: the coin gets 83900001
    // and 1, the bottle 83900003 and 2.
    auto coin = drop(ItemConst::RESID_COIN, 600, 500);
    auto bottle = drop(ItemConst::RESID_MP, 700, 500);
    EXPECT_EQ(coin->objKey, "839000011");
    EXPECT_EQ(bottle->objKey, "839000032");
    EXPECT_EQ(coin->parent(), scene->itemLayer.get());
    EXPECT_EQ(GameInfo::itemList->getValue("839000032"), bottle);
    EXPECT_EQ(RoleControl::getItemDisplayList(), (std::vector<std::shared_ptr<Item>>{coin, bottle}));
}

TEST_F(PickupTest, CoinGoldGrowsWithDifficultyAndTroopLevelReadWhenTaken) {
    hero->doMove();
    const int gold = UserInfo::userVO->getGold();
    drop(ItemConst::RESID_COIN, 520, 500);
    RoleControl::checkItemDist(hero);
    EXPECT_EQ(UserInfo::userVO->getGold(), gold + 40);
    EXPECT_EQ(UserInfo::rewardVO->gold, 40);
    EXPECT_EQ(texts(), (std::vector<std::string>{"+40 TXT_GOLD"}));

    // Dropped before, taken after the change: hard mode at troop level 5.
    drop(ItemConst::RESID_COIN, 520, 500);
    // Both values change while the coin already lies there; an amount fixed at the drop would
    // still be 40, not the 400 that brings the total to 440.
    GameInfo::gameDifficulty = 2;
    GameInfo::currTroopVO->setLevel(5);
    MyNumberUtil::Scripted::give({400});
    RoleControl::checkItemDist(hero);
    EXPECT_EQ(UserInfo::rewardVO->gold, 440);
    // Nothing is scripted here, so only the range is checked, both ends included. The gain is a
    // difference because rewardVO->gold is a running total.
    for (int i = 0; i < 200; ++i) {
        drop(ItemConst::RESID_COIN, 520, 500);
        const int before = UserInfo::rewardVO->gold;
        RoleControl::checkItemDist(hero);
        const int got = UserInfo::rewardVO->gold - before;
        ASSERT_GE(got, 80);
        ASSERT_LE(got, 400);
    }
}

TEST_F(PickupTest, OnlyAMovingHeroTakesWhatLiesStrictlyWithin100Px) {
    auto under = drop(ItemConst::RESID_COIN, 500, 500);
    auto near = drop(ItemConst::RESID_COIN, 560, 580);   // 100 px away
    auto close = drop(ItemConst::RESID_COIN, 500, 599);  // 99 px away
    RoleControl::checkItemDist(hero);                    // standing still on it
    EXPECT_EQ(GameInfo::itemList->getLength(), 3u);
    // The -1 stands for a hero whose status is ATTACK but whose actionStatus is ACTION_GLIDE: a
    // glide counts as moving although the status does not say so.
    for (int state : {RoleConst::MOVE, RoleConst::SPRINT, RoleConst::AUTO_MOVE, -1}) {
        SCOPED_TRACE(state);
        // Registry and layer are both emptied before the same three items are added again, since
        // the call before left at least one of them in place.
        GameInfo::itemList->clear();
        scene->itemLayer->removeChildren();
        for (const auto& item : {under, near, close}) item->addItem();
        hero->status = state < 0 ? RoleConst::ATTACK : state;
        hero->actionStatus = state < 0 ? RoleConst::ACTION_GLIDE : 0;
        RoleControl::checkItemDist(hero);  // two taken in one call
        // 60 px across and 80 down make exactly 100, so this one stays while those at 0 and 99 px
        // go.
        EXPECT_EQ(RoleControl::getItemDisplayList(), (std::vector<std::shared_ptr<Item>>{near}));
        EXPECT_EQ(under->parent(), nullptr);
    }
}

TEST_F(PickupTest, BottlesHealOrFillUpToTheMaximumAndShowTheFullAmount) {
    auto card = hudCardOf(*game, *hero);
    hero->doMove();
    // Magic starts full, so the 750 adds nothing to it, yet the label still has to show 750 rather
    // than the amount really gained.
    hero->roleVO->setMag(hero->roleVO->getMaxMag());
    drop(ItemConst::RESID_MP, 500, 500);
    MyNumberUtil::Scripted::give({750});
    RoleControl::checkItemDist(hero);
    EXPECT_EQ(hero->roleVO->getMag(), hero->roleVO->getMaxMag());
    EXPECT_EQ(card->mpBar->value(), hero->roleVO->getMag());
    EXPECT_EQ(texts(), (std::vector<std::string>{"+750 TXT_MP"}));

    hero->roleVO->setHp(100);
    drop(ItemConst::RESID_HP, 500, 500);
    MyNumberUtil::Scripted::give({1234});
    RoleControl::checkItemDist(hero);
    EXPECT_EQ(hero->roleVO->getHp(), std::min(1334, hero->roleVO->getMaxHp()));
    EXPECT_EQ(card->hpBar->value(), hero->roleVO->getHp());  // through doHpInfo
    EXPECT_EQ(texts().back(), "+1234 TXT_HP");
    EXPECT_EQ(std::count_if(sound.calls().begin(), sound.calls().end(),
                            [](const std::string& call) { return call.rfind("playEffect itemSound ", 0) == 0; }),
              2);  // one for each bottle taken

    // A kind without an effect: no text, still taken.
    auto odd = Item::create(test_actors::sheet(83900009));
    odd->setPosition(500, 500);
    odd->addItem();
    // Labels of the bottles may still be flying, so the count is compared with what was there
    // before the call, not with zero.
    const std::size_t shown = texts().size();
    RoleControl::checkItemDist(hero);
    EXPECT_EQ(texts().size(), shown);
    EXPECT_EQ(GameInfo::itemList->getLength(), 0u);
}

}  // namespace
