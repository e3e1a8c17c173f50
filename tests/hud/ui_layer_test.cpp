// The HUD layer as a whole: layout for the party, routing of HP and MP reports by key and
// spawn record, the boss bars, refills from the live records, the stick's one switch and
// the gold hook.

#include "HudFixture.h"

#include "battle/TestActors.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/ui/UIButton.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/JoyStick.h"
#include "engine/ui/UILabel.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/model/FightInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/IdNumberVO.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/AutoFightViews.h"
#include "game/view/game/ui/BossHpView.h"
#include "game/view/game/ui/BtnPharmacy.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/GameBar.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"
#include "game/view/game/ui/SkillBtnItem.h"
#include "game/view/game/ui/TopView.h"
#include "game/view/game/ui/UILayer.h"
#include "game/view/game/GameView.h"

#include <string>
#include <vector>

namespace {

// UILayer takes the party, the bosses, the main hero and the auto-battle switch from static state.
// The tests set these before they build a layer, and the destructor clears them for the next test.
class UILayerTest : public HudFixture {
protected:
    ~UILayerTest() override {
        FightControl::playerRoleList.clear();
        FightControl::bossRoleList.clear();
        FightInfo::mainHero.reset();
        FightInfo::aotumaticBattle = false;
        GameInfo::roleList.reset();
    }
    // The party's spawn list: the main hero, then the partners given.
    void party(std::vector<int> partners) {
        // The main hero takes index 0, so partner i stands at i + 1: with both partners, kPartnerB
        // is playerRoleList[2].
        FightControl::playerRoleList = {test_actors::spawn(0, kHero)};
        for (std::size_t i = 0; i < partners.size(); ++i)
            FightControl::playerRoleList.push_back(test_actors::spawn(static_cast<int>(i + 1), partners[i]));
    }
    // Tests that tap, press or run frames need the layer on the stage; the others create it
    // without a parent.
    std::shared_ptr<UILayer> placedLayer() {
        auto layer = UILayer::create();
        stage->addChild(layer);
        return layer;
    }
};

TEST_F(UILayerTest, CardsStackFromTheSpawnListAndTheAutoBattleButtonSitsUnderTheLast) {
    for (int partners = 0; partners <= 2; ++partners) {
        SCOPED_TRACE(partners);
        const std::vector<int> all{kPartnerA, kPartnerB};
        party(std::vector<int>(all.begin(), all.begin() + partners));
        auto layer = UILayer::create();
        ASSERT_EQ(layer->partnerCount(), partners);
        // An index just past the last card and a negative one both give null instead of reading
        // out of range.
        ASSERT_EQ(layer->partnerCard(partners), nullptr);
        ASSERT_EQ(layer->partnerCard(-1), nullptr);
        // Without partners the auto-battle button sits at the lower edge of the head card;
        // otherwise the loop moves this down to the edge of the last partner card.
        double bottom = layer->headView->height();
        for (int i = 0; i < partners; ++i) {
            auto card = layer->partnerCard(i);
            EXPECT_EQ(card->y(), 110 + 75 * i);
            // The + 1 skips the main hero, who leads the spawn list and has the head card instead
            // of a partner card.
            EXPECT_EQ(card->roleVO()->getRoleId(), FightControl::playerRoleList[static_cast<std::size_t>(i) + 1]->getRoleId());
            EXPECT_EQ(layer->partnerView->childAt(static_cast<std::size_t>(i)), card);
            bottom = card->y() + card->height();
        }
        EXPECT_EQ(layer->autoFightButton()->x(), 15);
        EXPECT_EQ(layer->autoFightButton()->y(), bottom);
        EXPECT_EQ(layer->topView->x() + layer->topView->width(), MainConst::APP_WIDTH - 10);
    }
}

TEST_F(UILayerTest, PotionButtonsOnlyForStockRecordsEachWithItsOwnCopy) {
    party({});
    ResInfo::setEquips(ResInfo::Registry<EquipVO>{});
    auto potion = std::make_shared<EquipVO>();
    potion->setId(25500001);
    ResInfo::getEquips().put(potion->getId(), potion);
    UserInfo::userVO->setPharmacyHp(std::make_shared<IdNumberVO>(25500001, 3));
    // Without a stock record the layer builds no button for this potion, and its pointer stays
    // null.
    UserInfo::userVO->setPharmacyMp(nullptr);
    auto layer = UILayer::create();
    ASSERT_TRUE(layer->btnPharmacyHp);
    EXPECT_FALSE(layer->btnPharmacyMp);
    // Compares the pointers: the button must hold a record of its own, not the profile's.
    EXPECT_NE(layer->btnPharmacyHp->pharmacy(), UserInfo::userVO->getPharmacyHp());
    EXPECT_EQ(layer->btnPharmacyHp->pharmacy()->getNum(), 3);
    // Potions bought during the battle count from the next load; a refill re-shows the copy.
    UserInfo::userVO->getPharmacyHp()->setNum(9);
    layer->initInfo();  // the missing button is skipped
    ASSERT_TRUE(layer->btnPharmacyHp->numTxt());
    EXPECT_EQ(layer->btnPharmacyHp->numTxt()->text(), "3");
    // Changing the button's own copy does show at the next refill, unlike the change to the
    // profile above.
    layer->btnPharmacyHp->pharmacy()->setNum(2);
    layer->initInfo();
    EXPECT_EQ(layer->btnPharmacyHp->numTxt()->text(), "2");
    // HudFixture does not restore the equipment registry, so the test empties it by hand.
    ResInfo::setEquips(ResInfo::Registry<EquipVO>{});
}

TEST_F(UILayerTest, ReportsReachTheirCardByKeyOrRecordIdentityAndNothingElse) {
    party({kPartnerA, kPartnerB});
    auto layer = UILayer::create();
    FightInfo::mainHero = test_actors::hero("1110000300", kHero);
    const auto partnerRecord = FightControl::playerRoleList[2];
    // Equal in content but another object: a report that carries it must not reach the card, since
    // partners are matched by the identity of their spawn record.
    const auto copy = std::make_shared<RoleLoadVO>(*partnerRecord);
    auto& head = *layer->headView;
    auto& cardA = *layer->partnerCard(0);
    auto& cardB = *layer->partnerCard(1);
    // The values before any report, needed because a card that is not addressed has to keep them.
    const int builtHeadHp = head.hpBar->value(), builtBHp = cardB.hpBar->value(), builtBMp = cardB.mpBar->value();
    const int builtA = cardA.hpBar->value(), builtBTotal = cardB.hpBar->totalValue;
    struct Case {
        const char* name;
        std::string key;
        std::shared_ptr<RoleLoadVO> record;
        int value;
        int headHp, headMp, cardB;  // what each shows after the report
    };
    // The cases run in order on one layer, so the expected values carry over: the head card keeps
    // 42 from the first case and the partner card keeps 7 from the second, while each later report
    // of 9 is dropped.
    const Case cases[] = {
        {"main hero by key", "1110000300", nullptr, 42, 42, 42, builtBHp},
        {"partner by its record", "1110000500", partnerRecord, 7, 42, 42, 7},
        {"a copy of the record", "1110000500", copy, 9, 42, 42, 7},
        {"an enemy", "3111000011", test_actors::spawn(0, kBoss), 9, 42, 42, 7},
        {"the main hero after his death", "1110000300", FightControl::playerRoleList[0], 9, 42, 42, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no main hero set, his key matches nothing, and his spawn record belongs to no
        // partner card.
        if (std::string(c.name) == "the main hero after his death") FightInfo::mainHero.reset();
        layer->setHpBarValue(c.key, c.value, c.record);
        layer->setMpBarValue(c.key, c.value, c.record);
        EXPECT_EQ(head.hpBar->value(), c.headHp);
        EXPECT_EQ(head.mpBar->value(), c.headMp);
        EXPECT_EQ(cardB.hpBar->value(), c.cardB);
        // Each case reports the same number for HP and MP, so both bars should agree once a report
        // has arrived. Before that the MP bar still shows its own starting value.
        EXPECT_EQ(cardB.mpBar->value(), c.cardB == builtBHp ? builtBMp : c.cardB);
        EXPECT_EQ(cardA.hpBar->value(), builtA);
    }
    // Guards the first case: had the card started at 42, the report would have proved nothing.
    EXPECT_NE(builtHeadHp, 42);
    // Only the value: the totals stay as built.
    EXPECT_EQ(cardB.hpBar->totalValue, builtBTotal);
}

TEST_F(UILayerTest, BossBarsStackUpwardFirstLowestAndTakeTheirOwnReports) {
    party({});
    auto layer = UILayer::create();
    layer->setBossHpBarValue(test_actors::spawn(0, kBoss), 5);  // no container: nothing
    EXPECT_FALSE(layer->bossHpView);
    // Both bosses share one unit id, so just the identity of the spawn record can tell their bars
    // apart.
    FightControl::bossRoleList = {test_actors::spawn(0, kBoss, 9000), test_actors::spawn(1, kBoss, 8000)};
    for (const auto& boss : FightControl::bossRoleList) layer->addBossHpView(boss);
    ASSERT_TRUE(layer->bossHpView);
    // The container is the last child, which draws it over the rest of the layer.
    EXPECT_EQ(layer->childIndex(*layer->bossHpView), static_cast<int>(layer->numChildren()) - 1);
    auto bar = [&](int k) { return std::static_pointer_cast<BossHpView>(layer->bossHpView->childAt(static_cast<std::size_t>(k))); };
    // The first bar ends 20 px above the bottom of the screen, and the next one starts a bar
    // height plus 5 px higher.
    EXPECT_EQ(bar(0)->y() + bar(0)->height(), MainConst::APP_HEIGHT - 15 - 5);
    EXPECT_EQ(bar(0)->y() - bar(1)->y(), bar(0)->height() + 5);
    layer->setBossHpBarValue(FightControl::bossRoleList[1], 100);
    layer->setBossHpBarValue(FightControl::bossRoleList[0], 200);
    // A copy of the first boss's record matches no bar, so the 200 just set must survive the 1.
    layer->setBossHpBarValue(std::make_shared<RoleLoadVO>(*FightControl::bossRoleList[0]), 1);
    EXPECT_EQ(bar(0)->hpBar->value(), 200);
    EXPECT_EQ(bar(1)->hpBar->value(), 100);

    layer->removeBossHpView();
    EXPECT_FALSE(layer->bossHpView);
    // With the container gone this report is dropped. The next addBossHpView makes a new container
    // that starts from one bar, not from the two removed.
    layer->setBossHpBarValue(FightControl::bossRoleList[0], 3);
    layer->addBossHpView(FightControl::bossRoleList[0]);
    EXPECT_EQ(layer->bossHpView->numChildren(), 1u);
}

TEST_F(UILayerTest, ARefillShowsTheLiveValuesSoARevivalKeepsAWoundedPartnerWounded) {
    party({kPartnerA, kPartnerB});
    auto layer = UILayer::create();
    auto main = test_actors::hero("1110000300", kHero);
    auto wounded = test_actors::hero("1110000400", kPartnerA);
    FightInfo::mainHero = main;
    // The refill finds living characters through this map, which is keyed by objKey.
    GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
    GameInfo::roleList->put(main->objKey, main);
    GameInfo::roleList->put(wounded->objKey, wounded);  // partner B lies dead: not in the list
    main->roleVO->setHp(main->roleVO->getMaxHp());
    wounded->roleVO->setHp(150);
    wounded->roleVO->setMag(20);
    // Partner B's card is brought to 0 first, so that the check at the end can tell a kept value
    // from a refilled one.
    layer->setHpBarValue("1110000500", 0, FightControl::playerRoleList[2]);

    layer->initInfo();
    EXPECT_EQ(layer->headView->hpBar->value(), main->roleVO->getMaxHp());
    EXPECT_EQ(layer->partnerCard(0)->hpBar->value(), 150);
    EXPECT_EQ(layer->partnerCard(0)->mpBar->value(), 20);
    // The total stays above the wounded partner's 150, so the bar shows him hurt and not full.
    EXPECT_GT(layer->partnerCard(0)->hpBar->totalValue, 150);
    // Partner B has no live record, so the refill leaves the card at 0 instead of giving it the
    // spawn values.
    EXPECT_EQ(layer->partnerCard(1)->hpBar->value(), 0);
}

TEST_F(UILayerTest, ARefreshAfterAChangeOfMainHeroReprintsTheCardsAndReskinsTheButtons) {
    ResInfo::setSkillInfoList(ResInfo::Registry<SkillVO>{});
    auto skill = std::make_shared<SkillVO>();
    skill->setId(41000001);
    skill->setCd(4);
    skill->setIcon(83000101);
    ResInfo::getSkillInfoList().put(skill->getId(), skill);
    assets.addPicture(AssetsUtil::getUrlByResourceId(83000101, "png"), qv::PixelBuffer(80, 80, 0xFF2050A0));
    // The registry holds one skill and Mira alone refers to it, so a picture on the button can
    // come from her record only.
    ResInfo::getRoleVOList().getValue(kPartnerA)->setSkillEx1(skill->getId());
    setLevel(kPartnerA, 2);
    party({kPartnerA});
    auto layer = UILayer::create();
    auto button = layer->btnView->item(SkillConst::SKILL_EX1)->skillBtn();
    EXPECT_EQ(button->skinSp()->numChildren(), 0u);  // Kael has no first skill
    EXPECT_EQ(layer->partnerCard(0)->nameTxt()->text(), "Mira lv.2");

    UserInfo::userVO->setMainHero(kPartnerA);
    setLevel(kPartnerA, 6);
    // Reads the main hero and the levels again: the buttons take the new hero's skills, and the
    // partner card prints level 6. The button object fetched earlier stays valid, because the view
    // is reskinned and not rebuilt.
    layer->refHeadView();
    frame();  // the new icon arrives
    EXPECT_EQ(button->skinSp()->numChildren(), 1u);
    // Still centred on the button as an 80 x 80 square.
    EXPECT_DOUBLE_EQ(button->skinSp()->x(), -40);
    EXPECT_DOUBLE_EQ(button->skinSp()->y(), -40);
    EXPECT_EQ(layer->partnerCard(0)->nameTxt()->text(), "Mira lv.6");
    EXPECT_EQ(layer->headView->nameTxt()->text(), "Kael lv.3");  // the card keeps its hero
    // The skills are static and HudFixture leaves them alone, so they are cleared here.
    ResInfo::setSkillInfoList(ResInfo::Registry<SkillVO>{});
}

TEST_F(UILayerTest, TheStickSwitchesInOnePlaceAndAHeldStickStopsWithOneZeroReport) {
    party({});
    auto layer = placedLayer();
    // Tracing begins after the layer is built, so the lines compared at the end come from the two
    // switches below.
    traceLines();
    ASSERT_EQ(layer->myJoyStick->parent(), layer.get());
    EXPECT_EQ(layer->myJoyStick->MoveArea_Radius, 130);
    EXPECT_FALSE(layer->myJoyStick->isFollowTouchPoint);
    EXPECT_EQ(layer->myJoyStick->x(), 160);
    EXPECT_EQ(layer->myJoyStick->y(), MainConst::APP_HEIGHT - 150);
    std::vector<double> powers;
    layer->myJoyStick->callBackFunc([&](const JoyStickReport& r) { powers.push_back(r.power); });
    // Presses the centre of the stick and pulls it 40 px to the right, inside its radius of 130,
    // so that it is held and reporting when it gets hidden.
    press(160, MainConst::APP_HEIGHT - 150);
    move(200, MainConst::APP_HEIGHT - 150);
    frame();
    ASSERT_FALSE(powers.empty());
    // Drops the reports of the pull, leaving those that follow the hiding.
    powers.clear();
    layer->showJoyStick(false);
    frame();
    // One report of zero power, even though a frame has run since: the receiver is told to stop
    // once, and the held touch sends nothing more.
    EXPECT_EQ(powers, std::vector<double>{0});
    EXPECT_FALSE(layer->myJoyStick->visible());
    layer->showJoyStick(true);
    EXPECT_TRUE(layer->myJoyStick->visible());
    std::vector<std::string> stick;
    // Other verbose lines may lie between the two, so the stick's own are picked out by their
    // prefix.
    for (const auto& line : traced)
        if (line.rfind("joystick", 0) == 0) stick.push_back(line);
    EXPECT_EQ(stick, (std::vector<std::string>{"joystick hidden", "joystick shown"}));
}

TEST_F(UILayerTest, AutoBattleAtBuildShowsTheBannerAndTogglesFollowTheSwitch) {
    party({});
    // Set before the layer is built, because the banner's first state is taken from the switch at
    // that point.
    FightInfo::aotumaticBattle = true;
    auto layer = placedLayer();
    EXPECT_TRUE(layer->autoFightView->visible());
    auto button = layer->autoFightButton();
    // The tap lands 42 px inside the button's corner and flips the switch and the banner together.
    tap(button->x() + 42, button->y() + 42);
    EXPECT_FALSE(FightInfo::aotumaticBattle);
    EXPECT_FALSE(layer->autoFightView->visible());
}

TEST_F(UILayerTest, GoldShowsOnTheTopBarOnlyWhileTheBattleIsTheScreen) {
    party({});
    // setGold calls this static hook, so every call below runs BattleView::showUserGold with the
    // battle screen in a different state.
    UserInfo::onGoldChanged = BattleView::showUserGold;
    UserInfo::userVO->setGold(10);  // before any battle: nothing breaks
    auto game = std::make_shared<GameView>();
    // The gold reaches the label when the game view is registered, is the current view and has a
    // HUD. The steps below add these one by one and then take two of them away.
    ViewManager::viewMap.put(ViewConst::VIEW_GAME, game);
    ViewManager::currViewName = ViewConst::VIEW_GAME;
    UserInfo::userVO->setGold(20);  // a battle screen without a HUD yet
    game->uiLayer = UILayer::create();
    const auto& gold = game->uiLayer->topView->goldItem()->goldTxt;
    UserInfo::userVO->setGold(30);
    EXPECT_EQ(gold->text(), "30");
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    UserInfo::userVO->setGold(40);
    // The main view is current now, so the label keeps the 30 although the game view is still
    // registered.
    EXPECT_EQ(gold->text(), "30");
    // The local pointer keeps the view alive, so the reference to its gold label stays valid.
    ViewManager::viewMap.remove(ViewConst::VIEW_GAME);
    UserInfo::userVO->setGold(50);  // after leaving: nothing breaks
    // The hook is static, and left in place it would run for gold changes in later tests.
    UserInfo::onGoldChanged = nullptr;
}

}  // namespace
