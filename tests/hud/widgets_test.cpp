/*
 * Exercises the HUD widgets with touches at stage coordinates and checks what they show, what they
 * store and what gets traced. Widgets and tests meet in static state: the battle status and
 * auto-fight flag, the item registry and the user record. The fixture's constructor prepares the
 * status and the registry before each test body, and its destructor resets them. Tests that touch
 * a widget first position it and add it to the stage, so a touch point is the widget's position
 * plus a local offset.
 */
#include "HudFixture.h"

#include "engine/conf/ItemConst.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/model/FightInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/IdNumberVO.h"
#include "game/view/game/ui/AutoFightViews.h"
#include "game/view/game/ui/BtnPharmacy.h"
#include "game/view/game/ui/TopView.h"
#include "ui/PanelWindow.h"

namespace {

class WidgetsTest : public HudFixture {
protected:
    // A potion button needs both things prepared here: an item record for its id, without which it
    // builds no children, and a running battle, without which a tap leaves the count alone.
    WidgetsTest() {
        ResInfo::setEquips(ResInfo::Registry<EquipVO>{});
        auto potion = std::make_shared<EquipVO>();
        potion->setId(ItemConst::PHARMACY_HP);
        potion->setIcon(83000201);
        ResInfo::getEquips().put(potion->getId(), potion);
        FightInfo::gameStatus = GameConst::START;
    }
    ~WidgetsTest() override {
        // These are statics that outlive the fixture object, so values left behind would reach the
        // next test.
        ResInfo::setEquips(ResInfo::Registry<EquipVO>{});
        FightInfo::gameStatus = GameConst::REDEY;
        FightInfo::aotumaticBattle = false;
    }
    // A potion button at (1076, 260) with its own copy of a stock of `count`.
    std::shared_ptr<BtnPharmacy> potionButton(int count) {
        // The user record and the button get separate objects with equal counts. A test can
        // therefore see that one use lowers both, which a shared object would hide.
        UserInfo::userVO->setPharmacyHp(std::make_shared<IdNumberVO>(ItemConst::PHARMACY_HP, count));
        auto button = BtnPharmacy::create();
        button->pharmacy(std::make_shared<IdNumberVO>(ItemConst::PHARMACY_HP, count));
        button->setPosition(1076, 260);
        stage->addChild(button);
        return button;
    }
};

TEST_F(WidgetsTest, PotionCountsDownToZeroOncePerReleaseAndSavesEachUse) {
    traceLines();
    auto button = potionButton(2);
    EXPECT_EQ(button->numTxt()->text(), "2");
    tap(1076 + 42, 260 + 40);
    EXPECT_EQ(button->pharmacy()->getNum(), 1);
    // Pressed elsewhere, released over the potion: it counts.
    press(600, 300);
    release(1076 + 30, 260 + 30);
    EXPECT_EQ(button->pharmacy()->getNum(), 0);
    // A tap on an empty stock changes nothing: the count stays 0 rather than going to -1, and the
    // flush count and trace lines below still show two uses, not three.
    tap(1076 + 42, 260 + 40);
    EXPECT_EQ(button->pharmacy()->getNum(), 0);
    button->initInfo();
    EXPECT_EQ(button->numTxt()->text(), "0");
    EXPECT_EQ(UserInfo::userVO->getPharmacyHp()->getNum(), 0);
    EXPECT_EQ(store.flushCount(), 2);
    std::vector<std::string> potionLines;
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test
    // that skips other traced lines.
    for (const auto& line : traced)
        if (line.rfind("potion ", 0) == 0) potionLines.push_back(line);
    EXPECT_EQ(potionLines, (std::vector<std::string>{"potion 25500001 left 1", "potion 25500001 left 0"}));
}

TEST_F(WidgetsTest, PotionDoesNothingOutsideARunningBattle) {
    auto button = potionButton(3);
    for (int status : {GameConst::REDEY, GameConst::PAUSE, GameConst::END}) {
        FightInfo::gameStatus = status;
        tap(1076 + 42, 260 + 40);
        EXPECT_EQ(button->pharmacy()->getNum(), 3) << status;
    }
}

TEST_F(WidgetsTest, InvisibleRingTakesTheTouch) {
    auto button = potionButton(1);
    // Inside the ring (centre 26, 26, radius 38) and outside the icon's 80 × 80 square.
    tap(1076 - 8, 260 + 26);
    // The touch is at local (-8, 26), which is 26 + 8 = 34 from the centre and so within the
    // radius of 38, yet left of the icon's edge at 0. The single potion is used because the ring
    // was hit.
    EXPECT_EQ(button->pharmacy()->getNum(), 0);
}

TEST_F(WidgetsTest, PotionWithoutAnItemRecordBuildsNothing) {
    auto button = BtnPharmacy::create();
    // The fixture registers one record, for PHARMACY_HP, so this id has none. The count of 4 shows
    // that stock alone is not enough to build the button.
    button->pharmacy(std::make_shared<IdNumberVO>(25509999, 4));
    button->initInfo();
    EXPECT_EQ(button->numChildren(), 0u);
}

TEST_F(WidgetsTest, AutoFightToggleRecaptionsAndShowsTheBanner) {
    auto banner = AutoFightView::create();
    // The toggle's callback holds the banner weakly, so it does not extend the banner's life and
    // does nothing once the banner is gone.
    std::weak_ptr<AutoFightView> weakBanner = banner;
    auto toggle = BtnAutoFight::create([weakBanner] {
        if (auto b = weakBanner.lock()) b->setAutoFightInfo();
    });
    toggle->setPosition(15, 100);
    stage->addChild(toggle);
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(toggle->caption()->text(), ResourceUtil::getLanguageStr("TXT_AUTO_FIGHT"));
    EXPECT_EQ(banner->label()->text(), ResourceUtil::getLanguageStr("TXT_AUTO_FIGHT") +
                                           ResourceUtil::getLanguageStr("TXT_ING") + "\xC2\xB7\xC2\xB7\xC2\xB7");
    FightInfo::gameStatus = GameConst::PAUSE;  // in any status
    tap(15 + 42, 100 + 42);
    EXPECT_TRUE(FightInfo::aotumaticBattle);
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(toggle->caption()->text(), ResourceUtil::getLanguageStr("TXT_MANUAL_FIGHT"));
    tap(15 + 42, 100 + 42);
    EXPECT_FALSE(FightInfo::aotumaticBattle);
    EXPECT_FALSE(banner->visible());
    // Built while on, the banner starts shown.
    FightInfo::aotumaticBattle = true;
    EXPECT_TRUE(AutoFightView::create()->visible());
}

TEST_F(WidgetsTest, PauseOpensOnlyWhileTheBattleRuns) {
    ViewManager::viewMap.put(ViewConst::WIN_PAUSE, std::make_shared<PanelWindow>(ViewConst::WIN_PAUSE));
    UserInfo::userVO->setGold(345);
    auto top = TopView::create();
    top->setPosition(900, 0);
    stage->addChild(top);
    EXPECT_EQ(top->goldItem()->goldTxt->text(), "345");
    UserInfo::userVO->setGold(346);
    // Changing the user record is followed by an explicit refresh, after which the label must read
    // the new amount.
    top->setUserGold();
    EXPECT_EQ(top->goldItem()->goldTxt->text(), "346");
    // The refused statuses are tried before START, while the window is still closed; once it had
    // opened, these checks could not tell a refused tap from an accepted one.
    for (int status : {GameConst::REDEY, GameConst::PAUSE, GameConst::END}) {
        FightInfo::gameStatus = status;
        tap(900 + 195, 42);
        EXPECT_FALSE(ViewManager::viewIsShow(ViewConst::WIN_PAUSE)) << status;
    }
    FightInfo::gameStatus = GameConst::START;
    tap(900 + 195, 42);
    EXPECT_TRUE(ViewManager::viewIsShow(ViewConst::WIN_PAUSE));
}

}  // namespace
