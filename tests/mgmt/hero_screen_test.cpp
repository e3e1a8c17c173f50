// The hero screen: which heroes its list holds and in what order, the cells' texts and
// tints, selecting at the press, and refreshes once the screen is left.

#include "MgmtFixture.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/view/hero/HeroInfoBox.h"
#include "game/view/hero/SkillInfoBox.h"

namespace {

class HeroScreenTest : public MgmtFixture {
protected:
    HeroScreenTest() {
        unit(kA, 0);
        unit(kB, 1);
        unit(kC, 9);
        unit(kD, 4);
        unit(kEnemy, 0, 1);
        unlock(kC);
        ResInfo::getRoleVOList().getValue(kMain)->setUnlockLv(7);
    }
    static constexpr int kA = 11000001, kB = 11000002, kC = 11000003, kD = 11000004, kEnemy = 12000001;
};

TEST_F(HeroScreenTest, TheListFollowsTheOpenStagesWithUnlockedHeroesFirst) {
    const struct {
        int levelOpenId;
        std::vector<int> ids;
    } cases[] = {
        {1, {kMain, kA}},                // the main hero whatever his unlock level
        {2, {kMain, kA, kB}},            // a first clear adds unlock level 1
        {10, {kMain, kC, kA, kB, kD}},   // unlocked C (9) before locked D (4); never the enemy
    };
    for (const auto& c : cases) {
        GameInfo::levelOpenId = c.levelOpenId;
        enterHeroView();
        EXPECT_EQ(heroIds(), c.ids) << c.levelOpenId;
    }
    // Two to a row, 204 and 130 apart; an odd count leaves the last row's right place empty.
    GameInfo::levelOpenId = 2;
    enterHeroView();
    const auto cells = heroView()->cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1]->x(), 204);
    EXPECT_EQ(cells[2]->x(), 0);
    EXPECT_EQ(cells[2]->y(), 130);
}

TEST_F(HeroScreenTest, CellTextsByLanguage) {
    auto main = ResInfo::getRoleVOList().getValue(kMain);
    main->setRoleName("Arden\xC2\xB7the Bold");
    main->setArms(1);
    main->setRace(2);
    for (const char* lang : {"en", "zh"}) {
        ResourceUtil::language(lang);
        enterHeroView();
        auto cell = heroCell(kMain);
        ASSERT_TRUE(cell) << lang;
        EXPECT_EQ(cell->nameTxt->text(), "Arden") << lang;
        EXPECT_EQ(cell->levelTxt->text(), "Lv: 1") << lang;
        const bool en = std::string(lang) == "en";
        EXPECT_EQ(cell->armsTxt->text(), en ? "TXT_ARMS_WARRIOR" : "TXT_ARMS: TXT_ARMS_WARRIOR") << lang;
        EXPECT_EQ(cell->raceTxt->text(), en ? "TXT_RACE_TEMPLAR" : "TXT_RACE: TXT_RACE_TEMPLAR") << lang;
        // The card shows the whole name.
        EXPECT_EQ(heroView()->heroInfoBox->nameTxt->text(), "Arden\xC2\xB7the Bold") << lang;
    }
}

TEST_F(HeroScreenTest, StatusLabelsAndTintsFollowTheProfile) {
    GameInfo::levelOpenId = 10;
    user().getPartnerHeros().put(kC, kC);
    enterHeroView();
    EXPECT_EQ(heroCell(kMain)->statusTxt->text(), "TXT_MAIN_HERO");
    EXPECT_EQ(heroCell(kMain)->statusTxt->formatFont().color, FontInfoConfig::COLOR_PINK);
    EXPECT_EQ(heroCell(kC)->statusTxt->text(), "TXT_PARTNER");
    EXPECT_EQ(heroCell(kC)->statusTxt->formatFont().color, FontInfoConfig::COLOR_GREEN);
    EXPECT_EQ(heroCell(kA)->statusTxt->text(), "");
    EXPECT_DOUBLE_EQ(tintOf(*heroCell(kMain)), 0);
    EXPECT_DOUBLE_EQ(tintOf(*heroCell(kA)), 0.5);  // the whole cell, frame included, at once
    EXPECT_TRUE(heroCell(kMain)->isSelected());

    user().getPartnerHeros().remove(kC);
    user().setMainHero(kC);
    heroView()->resetHeroList();
    EXPECT_EQ(heroCell(kC)->statusTxt->text(), "TXT_MAIN_HERO");
    EXPECT_EQ(heroCell(kMain)->statusTxt->text(), "");
}

TEST_F(HeroScreenTest, APressSelectsAtOnceAndAnUnlockUntintsAndKeepsTheSelection) {
    GameInfo::levelOpenId = 10;
    ResInfo::getRoleVOList().getValue(kD)->setPrice(500);
    user().setGold(800);
    enterHeroView();
    // A press alone, as a drag of the list begins.
    press(heroCell(kD), false);
    EXPECT_EQ(heroView()->heroInfoBox->roleId, kD);
    EXPECT_TRUE(heroCell(kD)->isSelected());
    EXPECT_FALSE(heroCell(kMain)->isSelected());
    EXPECT_EQ(soundCount("selectHeroSound"), 1);
    stage->handlePointer(qv::PointerPhase::Release, 0, 0);

    auto panel = heroView()->skillInfoBox;
    ASSERT_TRUE(panel->unlockBtn->visible());
    EXPECT_EQ(panel->costGold->goldTxt->text(), "500");
    press(panel->unlockBtn);
    EXPECT_TRUE(tracedHas("hero 11000004 bought"));
    EXPECT_DOUBLE_EQ(tintOf(*heroCell(kD)), 0);
    EXPECT_TRUE(heroCell(kD)->isSelected());
    EXPECT_EQ(heroView()->heroInfoBox->roleId, kD);
    EXPECT_EQ(heroView()->goldItem->goldTxt->text(), "300");
    EXPECT_FALSE(panel->unlockBtn->visible());
    EXPECT_TRUE(heroView()->heroInfoBox->mainHeroBtn->isEnabled());
}

TEST_F(HeroScreenTest, TheScreenJoinsLaterAndItsRefreshesAreSafeOnceLeft) {
    // Before the first build the gold refresh has nothing to write into.
    heroView()->setUserGold();
    heroView()->resetHeroList();
    ViewManager::enterView(ViewConst::VIEW_HERO);
    EXPECT_TRUE(heroView()->cells().empty());  // the list comes when the screen joins, 100 ms on
    runFor(120);
    ASSERT_EQ(heroIds(), (std::vector<int>{kMain, kA}));
    // The panel shares the free height out: half of it under the panel.
    const double card = heroView()->heroInfoBox->height(), panel = heroView()->skillInfoBox->height();
    const int gap = static_cast<int>(640 - (card + panel));
    EXPECT_DOUBLE_EQ(heroView()->skillInfoBox->y(), 640 - panel - gap / 2);
    EXPECT_EQ(heroView()->backBtn->y(), 640 - heroView()->backBtn->height() - 30);

    auto gold = heroView()->goldItem;
    ViewManager::viewMap.put(ViewConst::VIEW_LOADING, std::make_shared<UIView>(ViewConst::VIEW_LOADING));
    ViewManager::enterView(ViewConst::VIEW_LOADING);
    EXPECT_TRUE(heroView()->cells().empty());
    heroView()->resetHeroList();
    user().setGold(4321);
    heroView()->setUserGold();
    EXPECT_EQ(gold->goldTxt->text(), "4321");  // the old, hidden gold item
    EXPECT_FALSE(gold->onStage());
}

}  // namespace
