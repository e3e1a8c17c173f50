/*
 * Checks the numbers and texts shown by GameBar and by the cards built on it: HeadView,
 * PartnerView and BossHpView. A bar turns a value and a total into a fill width and a label. The
 * cards take their starting values from the unit registry, the profile, the spawn record and the
 * current troop, so tests set those up before they create or fill a card, then change single
 * values through its setters.
 */
#include "HudFixture.h"

#include "engine/ui/BloodBar.h"
#include "engine/ui/UILabel.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/record/RoleLoadVO.h"
#include "game/view/game/ui/BossHpView.h"
#include "game/view/game/ui/GameBar.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"

#include <climits>

namespace {

using GameBarTest = HudFixture;

TEST_F(GameBarTest, FillAndLabelFollowValueAndTotal) {
    struct Case {
        int value, total;
        int fill;
        const char* text;
    };
    // The fill is value × 200 / total, held between 0 and 200: 75 of 120 gives 125, and 350 of 300
    // stops at 200. With a total of 0, a value of 0 fills nothing and 5 fills the bar, while the
    // label prints the numbers as given. INT_MAX × 200 does not fit an int, so those rows need
    // wider arithmetic.
    const Case cases[] = {
        {75, 120, 125, "HP:75/120"}, {0, 0, 0, "HP:0/0"},       {5, 0, 200, "HP:5/0"},
        {-3, 100, 0, "HP:-3/100"},   {350, 300, 200, "HP:350/300"}, {INT_MAX, INT_MAX, 200, nullptr},
        {INT_MIN, -1, 0, nullptr},   {1, INT_MAX, 0, nullptr},
    };
    for (const Case& c : cases) {
        auto bar = GameBar::create(0, 1, 200, 15, 0xCC3333, "HP:");
        bar->setBarValue(c.value, c.total);  // -1 keeps the built total of 1
        EXPECT_EQ(bar->bloodBar->bloodWidth(), c.fill) << c.value << "/" << c.total;
        if (c.text) {
            EXPECT_EQ(bar->label()->text(), c.text);
        }
    }
}

TEST_F(GameBarTest, TotalKeptByMinusOneAndDirectTotalCountsAtNextSet) {
    auto bar = GameBar::create(75, 120, 200, 15, 0xCC3333, "HP:");
    const double left = bar->label()->x();
    // Leaving out the total works like -1: the 120 from creation stays.
    bar->setBarValue(60);
    EXPECT_EQ(bar->label()->text(), "HP:60/120");
    bar->setBarValue(60, -1);
    EXPECT_EQ(bar->totalValue, 120);
    // Writing the field redraws nothing: the fill stays at 60 / 120 × 200 = 100 until the next
    // setBarValue makes it 60 / 240 × 200 = 50.
    bar->totalValue = 240;
    EXPECT_EQ(bar->bloodBar->bloodWidth(), 100);  // not yet
    bar->setBarValue(60);
    EXPECT_EQ(bar->bloodBar->bloodWidth(), 50);
    bar->setBarValue(123456789, 987654321);
    EXPECT_EQ(bar->label()->text(), "HP:123456789/987654321");
    EXPECT_DOUBLE_EQ(bar->label()->x(), left);  // grows to the right

    auto plain = GameBar::create(75, 120, 180, 12, 0xFF8400, "", false);
    EXPECT_EQ(plain->label()->text(), "75/120");
    // The last argument, false, builds the bar without a trail layer.
    EXPECT_FALSE(plain->bloodBar->trailLayer());
}

class CardsTest : public HudFixture {};

TEST_F(CardsTest, HeadCardStartsAtSpawnValuesAndShowsLevelUps) {
    // The profile's own HP and MP are part of the totals, so they are set before the card is
    // created.
    UserInfo::userVO->setHp(20);
    UserInfo::userVO->setMp(5);
    auto head = HeadView::create();
    EXPECT_EQ(head->hpBar->label()->text(), "HP:820/820");  // 20 + 500 + 3 × 100
    EXPECT_EQ(head->mpBar->label()->text(), "MP:165/165");  // 5 + 100 + 3 × 20
    EXPECT_EQ(head->expBar->label()->text(), "EXP:40/" + std::to_string(ValueCalcControl::getNextLvExp(3)));
    EXPECT_EQ(head->nameTxt()->text(), "Kael lv.3");
    const double buffX = head->buffBox->x();
    EXPECT_DOUBLE_EQ(buffX, 110 + head->nameTxt()->width() + 10);

    head->setHpBarValue(100);
    head->setExpBarValue(7, 900, 12);
    EXPECT_EQ(head->hpBar->label()->text(), "HP:100/820");
    EXPECT_EQ(head->expBar->label()->text(), "EXP:7/900");
    EXPECT_EQ(head->nameTxt()->text(), "Kael lv.12");
    EXPECT_DOUBLE_EQ(head->buffBox->x(), buffX);  // placed once
    // The level passed to setExpBarValue changes the printed name line alone; the totals worked
    // out for level 3 stay.
    EXPECT_EQ(head->mpBar->totalValue, 165);
}

TEST_F(CardsTest, NameLinesCutAtTheFirstMiddleDot) {
    EXPECT_EQ(HeroCard::nameLine("Kael\xC2\xB7" "the\xC2\xB7" "Bold", 1), "Kael lv.1");
    EXPECT_EQ(HeroCard::nameLine("Mira", 7), "Mira lv.7");
    // Nothing stands before the dot, so the line begins with the space.
    EXPECT_EQ(HeroCard::nameLine("\xC2\xB7" "X", 2), " lv.2");
    // A lone 0xB7 byte inside another character is no middle dot.
    EXPECT_EQ(HeroCard::nameLine("\xE5\x86\xB7", 2), "\xE5\x86\xB7 lv.2");
}

TEST_F(CardsTest, PartnerCardReadsItsLevelAtEveryPrint) {
    setLevel(kPartnerB, 4);
    auto card = PartnerView::create();
    card->roleVO(ResInfo::getRoleVOList().getValue(kPartnerB));
    EXPECT_EQ(card->nameTxt()->text(), "Tor lv.4");
    // 300 from the unit record plus 4 levels × 100.
    EXPECT_EQ(card->hpBar->label()->text(), "HP:700/700");
    EXPECT_EQ(card->hpBar->bloodBar->lineBarWidth(), 130);
    EXPECT_DOUBLE_EQ(card->mpBar->y(), 54);
    // This swaps in a new level record, so a card that had kept the old one would still print
    // level 4.
    setLevel(kPartnerB, 5);
    card->setNameTxt();
    EXPECT_EQ(card->nameTxt()->text(), "Tor lv.5");
}

TEST_F(CardsTest, CardsWithoutAUnitRecordStayEmptyAndIgnoreValues) {
    // No unit is registered under this id, nor under the boss id below. The setters then run on
    // cards without children and must neither fail nor build anything late.
    UserInfo::userVO->setMainHero(1119999999);
    auto head = HeadView::create();
    auto partner = PartnerView::create();
    partner->roleVO(nullptr);
    auto boss = BossHpView::create();
    boss->setRoleInfo(RoleLoadVO::createRoleLoadVO(1, 1139999999, "x", 0, 0, 1, 10, 0, 0, 0, 0, 1, 1));
    head->setHpBarValue(5);
    head->setMpBarValue(5);
    head->setExpBarValue(1, 2, 3);
    head->refView();
    partner->setHpBarValue(5);
    partner->setNameTxt();
    boss->setHpBarValue(5);
    boss->setNameTxt();
    EXPECT_EQ(head->numChildren(), 0u);
    EXPECT_EQ(partner->numChildren(), 0u);
    EXPECT_EQ(boss->numChildren(), 0u);
}

TEST_F(CardsTest, BossBarShowsTheWholeNameAndTroopLevel) {
    GameInfo::currTroopVO = std::make_shared<TroopVO>();
    // The boss's level comes from the current troop, so it has to be in place before setRoleInfo
    // prints the name.
    GameInfo::currTroopVO->setLevel(14);
    auto boss = BossHpView::create();
    boss->setRoleInfo(RoleLoadVO::createRoleLoadVO(1, kBoss, "x", 0, 0, 1, 6400, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(boss->nameTxt()->text(), "Grim\xC2\xB7" "Lord lv.14");
    EXPECT_EQ(boss->hpBar->label()->text(), "HP:6400/6400");
    EXPECT_EQ(boss->hpBar->bloodBar->lineBarWidth(), 538);
    boss->setHpBarValue(3200);
    // Half of 6400 fills half of the 538 px bar.
    EXPECT_EQ(boss->hpBar->bloodBar->bloodWidth(), 269);
}

TEST_F(CardsTest, CardsTakeNoTouches) {
    auto head = HeadView::create();
    stage->addChild(head);
    EXPECT_FALSE(head->mouseEnabled());
    EXPECT_FALSE(head->mouseChildren());
}

}  // namespace
