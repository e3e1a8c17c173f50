// The store's rules: buying with its checks in order, selling, equipping, arming the spirit
// magic, using up bottles, potions in battle, the store's order and the items of a level.

#include "battle/HudCardOf.h"
#include "engine/ui/UILabel.h"
#include "game/view/game/ui/BtnPharmacy.h"
#include "GameFixture.h"
#include "battle/TestActors.h"
#include "engine/conf/ItemConst.h"
#include "engine/conf/RoleConst.h"
#include "game/constant/StoreConst.h"
#include "game/control/EquipControl.h"
#include "game/control/GoldBox.h"
#include "game/control/HeroControl.h"
#include "game/model/data/AttributeList.h"
#include "game/model/record/EquipVO.h"
#include "game/view/game/GameView.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/model/record/RoleVO.h"
#include "game/view/hero/HeroItem.h"
#include "game/view/hero/HeroView.h"
#include "game/view/store/EquipInfoBox.h"
#include "game/view/store/StoreWin.h"
#include "mobile/ui/container/ScrollableContainer.h"
#include "game/view/game/ui/UILayer.h"

#include <algorithm>

namespace {

// Each test builds its own item records, sets the profile's stocks and gold directly and then
// calls EquipControl or GoldBox. Results are read back from the profile, the owned set, the
// message box and the number of saves, and for some rules from the open store, the hero screen or
// the battle HUD. All of this lives in static state that the fixture resets, so a test must set up
// what it needs before the call. A box left open also stays on top until it is closed.
class EquipmentRulesTest : public GameFixture {
protected:
    // Builds a record and puts it into the equipment registry under its id. Attributes are written
    // as id:value pairs joined by semicolons, and a malformed list throws here, in the test's
    // setup, before any rule is tried.
    static std::shared_ptr<EquipVO> item(int id, int type, int price, int lv, const char* attributes = "") {
        auto vo = std::make_shared<EquipVO>();
        vo->setId(id);
        vo->setType(type);
        vo->setPrice(price);
        vo->setLv(lv);
        parseAttributeList(attributes, vo->getAttributes());  // the game's reader: throws on a list it refuses
        ResInfo::getEquips().put(id, vo);
        return vo;
    }
    // Looks the profile up at each call, so it follows a replaced userVO.
    UserVO& user() { return *UserInfo::userVO; }
    std::shared_ptr<StoreWin> storeWin() {
        return std::dynamic_pointer_cast<StoreWin>(ViewManager::getView(ViewConst::WIN_STORE));
    }
    // Whether a refused action changed nothing: gold, stocks, owned set and saves.
    struct Snapshot {
        int gold, hp, bottles, owned, saves;
        bool operator==(const Snapshot&) const = default;
    };
    // The flush count only has meaning as a difference, so a snapshot is compared with one taken
    // earlier in the same test.
    Snapshot snapshot() {
        return {user().getGold(), user().getPharmacyHp()->getNum(), user().getExpBottle()->getNum(),
                static_cast<int>(UserInfo::buyEquipList.getLength()), store.flushCount()};
    }
};

TEST_F(EquipmentRulesTest, RefusedPurchasesShowTheirBoxAndChangeNothing) {
    auto helmet = item(23000004, ItemConst::TYPE_HELMET, 500, 4);
    auto potion = item(ItemConst::PHARMACY_HP, ItemConst::TYPE_ITEM, 100, 1, "81000:300");
    auto bottle = item(ItemConst::EXP_BOTTLE, ItemConst::TYPE_ITEM, 100, 1);
    struct Case {
        const char* what;
        std::shared_ptr<EquipVO> item;
        int lv, gold, potions, bottles;
        const char* box;
    };
    // The first row breaks two rules at once, level 3 of 4 and 10 gold of 500, so its box shows
    // which check runs first. The others break one rule right at its limit: 499 gold for a price
    // of 500, nine potions, a hundred bottles.
    const std::vector<Case> cases{
        // The level is checked before the gold.
        {"level 3, too little gold", helmet, 3, 10, 0, 0, "MSG_NOT_BUY_EQUIP"},
        {"too little gold", helmet, 4, 499, 0, 0, MainConst::releaseType == 1 ? "MSG_GOLD_INADEQUATE" : "MSG_GOLD_INADEQUATE2"},
        {"nine potions", potion, 1, 1000, 9, 0, "MSG_NOT_BUY_PHARMACY"},
        {"a hundred bottles", bottle, 1, 1000, 0, 100, "MSG_NOT_BUY_ITEM"},
    };
    for (const Case& c : cases) {
        user().setLv(c.lv);
        user().setGold(c.gold);
        user().getPharmacyHp()->setNum(c.potions);
        user().getExpBottle()->setNum(c.bottles);
        // Taken after the setters, so that any difference comes from buyEquip alone.
        const Snapshot before = snapshot();
        EquipControl::buyEquip(c.item);
        EXPECT_EQ(boxText(), c.box) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
        // The box must be gone before the next row, or boxText could read the old message. It is
        // closed with NO because YES on a gold box leads on to the store's items.
        UIAlert::doClose(UIAlert::NO);
    }
}

TEST_F(EquipmentRulesTest, PurchasesUpToTheLimitsAddStockAndTakeThePrice) {
    auto potion = item(ItemConst::PHARMACY_HP, ItemConst::TYPE_ITEM, 100, 1);
    auto bottle = item(ItemConst::EXP_BOTTLE, ItemConst::TYPE_ITEM, 200, 1);
    user().setGold(1000);
    // The window has to be open before buying, since the last two checks read what the purchase
    // re-shows in it.
    ViewManager::showWin(ViewConst::WIN_STORE, true);
    // One below each limit: 8 potions become 9 and 99 bottles become 100, the counts at which the
    // next purchase is refused.
    user().getPharmacyHp()->setNum(8);
    user().getExpBottle()->setNum(99);
    EquipControl::buyEquip(potion);
    EquipControl::buyEquip(bottle);
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(user().getPharmacyHp()->getNum(), 9);
    EXPECT_EQ(user().getExpBottle()->getNum(), 100);
    // 1000 - 100 - 200.
    EXPECT_EQ(user().getGold(), 700);
    EXPECT_EQ(UserInfo::buyEquipList.getLength(), 0u);  // consumables are never owned
    // One save for each purchase.
    EXPECT_EQ(store.flushCount(), 2);
    // The open store shows the gold left and the item last bought.
    EXPECT_EQ(storeWin()->goldItem->goldTxt->text(), "700");
    EXPECT_EQ(storeWin()->equipInfoBox->equipVO(), bottle);
}

TEST_F(EquipmentRulesTest, BoughtEquipmentIsEquippedAndTheOldPieceStaysOwned) {
    // The list gives three attributes; 81001 is MP and 81006, the only one with the value 1, is
    // the critical stat, which leaves 81002 for attack.
    auto sword = item(21000001, ItemConst::TYPE_SWORDS, 300, 1, "81002:10;81001:10;81006:1");
    auto oldHelmet = item(23000001, ItemConst::TYPE_HELMET, 100, 1);
    auto newHelmet = item(23000002, ItemConst::TYPE_HELMET, 1003, 1);
    user().setGold(5000);
    // Read before the purchase, because buying also equips the sword and changes these sums.
    const int atk = user().getAtk(), mp = user().getMp(), crk = user().getCrk();
    EquipControl::buyEquip(sword);
    EXPECT_EQ(user().getEquipSword(), 21000001);
    EXPECT_EQ(user().getAtk(), atk + 10);
    EXPECT_EQ(user().getMp(), mp + 10);
    EXPECT_EQ(user().getCrk(), crk + 1);
    // Buying and equipping together write a single save.
    EXPECT_EQ(store.flushCount(), 1);

    EquipControl::buyEquip(oldHelmet);
    EquipControl::buyEquip(newHelmet);
    EXPECT_EQ(user().getEquipHelmet(), 23000002);
    EXPECT_TRUE(UserInfo::buyEquipList.containsKey(23000001));
    // Buying does not test ownership: an owned piece is bought again at its price.
    EquipControl::buyEquip(newHelmet);
    // 5000 - 300 - 100 - 2006 leaves 2594; the second purchase of the same helmet is paid in full.
    EXPECT_EQ(user().getGold(), 5000 - 300 - 100 - 2 * 1003);

    const int gold = user().getGold();
    EquipControl::sellEquip(newHelmet);
    // 1003 / 4 is 250.75, so 250 is added and 2594 becomes 2844.
    EXPECT_EQ(user().getGold(), gold + 250);  // a quarter of 1003, cut
    EXPECT_FALSE(UserInfo::buyEquipList.containsKey(23000002));
    EXPECT_EQ(user().getEquipHelmet(), 23000002);  // selling neither tests nor empties a slot

    // The old helmet goes back on from the owned set without being bought again.
    EquipControl::equipItem(oldHelmet);
    EXPECT_EQ(user().getEquipHelmet(), 23000001);
    EXPECT_EQ(EquipControl::getUserEquipId(oldHelmet.get()), 23000001);
    // A null item is accepted and gives 0, the id of no equipment.
    EXPECT_EQ(EquipControl::getUserEquipId(nullptr), 0);
}

TEST_F(EquipmentRulesTest, SpiritMagicIsArmedOnceAndBottlesAreUsedUp) {
    auto spirit = item(ItemConst::SPIRIT_MAGIC, ItemConst::TYPE_ITEM, 100, 1);
    // The first use arms the magic and takes one, 3 to 2. The second finds it armed, shows a box
    // and takes nothing.
    user().getSpiritMagic()->setNum(3);
    EquipControl::useItem(spirit);
    EquipControl::useItem(spirit);
    EXPECT_EQ(boxText(), "MSG_USE_ITEM_1");
    UIAlert::doClose(UIAlert::OK);
    EXPECT_EQ(user().getSpiritMagic()->getNum(), 2);
    // Armed items are kept as a JSON object from the item id, as text, to 1. The battle load later
    // reads this set and empties it.
    EXPECT_EQ(GameInfo::getItemStatSet().dump(), R"({"25500008":1})");

    // Disarmed again, so that the refusal below comes from the empty stock and not from the magic
    // being armed.
    GameInfo::setItemStatSet(nlohmann::ordered_json::object());
    user().getSpiritMagic()->setNum(0);
    EquipControl::useItem(spirit);
    EXPECT_EQ(boxText(), "MSG_USE_ITEM_2");
    UIAlert::doClose(UIAlert::OK);

    // The hero screen on show is refreshed from the profile.
    auto mainHero = std::make_shared<RoleVO>();
    mainHero->setRoleId(user().getMainHero());
    // The hero list builds its cells from the unit records, so the main hero's record must be
    // registered before addHeroList.
    ResInfo::getRoleVOList().put(mainHero->getRoleId(), mainHero);
    auto hero = std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO));
    hero->createView();
    hero->addHeroList();
    ASSERT_EQ(hero->cells().size(), 1u);
    // Changed behind the screen's back after the cell was built: the label can only read 7 if
    // useExpItem refreshes it.
    HeroControl::getHeroInfo(mainHero->getRoleId())->lv = 7;
    user().getExpBottle()->setNum(1);
    EquipControl::useExpItem();
    EXPECT_EQ(user().getExpBottle()->getNum(), 0);
    EXPECT_EQ(hero->cells()[0]->levelTxt->text(), "Lv: 7");
    // The stock is 0 by now, so this use is refused with the same box as the spirit magic.
    EquipControl::useExpItem();
    EXPECT_EQ(boxText(), "MSG_USE_ITEM_2");
    UIAlert::doClose(UIAlert::OK);

    // A bottle used through useItem opens the window for choosing a hero, even though the stock is
    // 0 at this point.
    EquipControl::useItem(item(ItemConst::EXP_BOTTLE, ItemConst::TYPE_ITEM, 100, 1));
    EXPECT_TRUE(ViewManager::viewIsShow(ViewConst::WIN_HERO_USE_ITEM));
}

TEST_F(EquipmentRulesTest, PotionsHealTheLivingHeroesOnlyInARunningBattle) {
    auto hpPotion = item(ItemConst::PHARMACY_HP, ItemConst::TYPE_ITEM, 100, 1, "81000:300");
    auto mpPotion = item(ItemConst::PHARMACY_MP, ItemConst::TYPE_ITEM, 100, 1, "81001:50");
    // The spawn record carries the maximum values, here maxHp and 100 MP. HP and MP are lowered
    // afterwards, so that an actor starts wounded and has room to be healed.
    auto actor = [](int side, int status, int hp, int maxHp, int mag) {
        auto a = test_actors::fighter("", 11000001, side, 500, 500, test_actors::sheet(),
                                      test_actors::spawn(0, 11000001, maxHp, 100));
        a->status = status;
        a->roleVO->setHp(hp);
        a->roleVO->setMag(mag);
        return a;
    };
    auto hero = actor(RoleConst::PLAYER, 0, 100, 1000, 70);
    auto fallen = actor(RoleConst::PLAYER, RoleConst::DIE, 0, 1000, 0);
    auto enemy = actor(RoleConst::NPC, 0, 100, 1000, 0);
    // The list holds a living hero, a fallen one and an enemy, so one potion shows both who is
    // healed and who is passed over.
    GameInfo::roleList = std::make_shared<HashMap<std::shared_ptr<Character>>>();
    GameInfo::roleList->put("1110000300", hero);
    GameInfo::roleList->put("1110000021", fallen);
    GameInfo::roleList->put("3111000010", enemy);
    auto game = std::dynamic_pointer_cast<GameView>(ViewManager::getView(ViewConst::VIEW_GAME));
    // The view must be created before its HUD card and potion buttons can be reached.
    game->createView();
    auto card = hudCardOf(*game, *hero);
    // The HUD's own copies, told apart from the button used here by their counts.
    game->uiLayer->btnPharmacyHp->pharmacy()->setNum(7);
    game->uiLayer->btnPharmacyMp->pharmacy()->setNum(8);
    user().getPharmacyHp()->setNum(2);
    // The button carries its own count beside the profile's; a use has to lower both.
    auto button = std::make_shared<IdNumberVO>(ItemConst::PHARMACY_HP, 2);

    // In a paused battle the potion does nothing, and the button's count stays at 2.
    FightInfo::gameStatus = GameConst::PAUSE;
    EquipControl::usePharmacy(hpPotion, button);
    EXPECT_EQ(hero->roleVO->getHp(), 100);
    EXPECT_EQ(button->getNum(), 2);

    FightInfo::gameStatus = GameConst::START;
    EquipControl::usePharmacy(hpPotion, button);
    // 100 + 300 from the potion's 81000 attribute, still below the maximum of 1000.
    EXPECT_EQ(hero->roleVO->getHp(), 400);
    // The fallen hero is skipped by its DIE status; a heal would otherwise leave a dead actor with
    // HP.
    EXPECT_EQ(fallen->roleVO->getHp(), 0);
    EXPECT_EQ(enemy->roleVO->getHp(), 100);
    EXPECT_EQ(button->getNum(), 1);
    EXPECT_EQ(user().getPharmacyHp()->getNum(), 1);
    EXPECT_EQ(game->uiLayer->btnPharmacyHp->numTxt()->text(), "7");  // both re-shown
    EXPECT_EQ(game->uiLayer->btnPharmacyMp->numTxt()->text(), "8");
    EXPECT_EQ(store.flushCount(), 1);
    // Counts calls that begin with playEffect since the test started, so the refused use during
    // the pause must have been silent too.
    EXPECT_EQ(std::count_if(sound.calls().begin(), sound.calls().end(),
                            [](const std::string& call) { return call.rfind("playEffect", 0) == 0; }),
              1);

    auto mpButton = std::make_shared<IdNumberVO>(ItemConst::PHARMACY_MP, 1);
    EquipControl::usePharmacy(mpPotion, mpButton);
    // 70 + 50 would be 120.
    EXPECT_EQ(hero->roleVO->getMag(), 100);  // capped at the maximum
    EXPECT_EQ(card->mpBar->value(), 100);  // through the hero's own spawn record
    EquipControl::usePharmacy(mpPotion, mpButton);  // the button's count is 0 now
    // Still two saves, one for each potion that worked: a button at 0 is refused before anything
    // is written.
    EXPECT_EQ(store.flushCount(), 2);

    // A potion's value from the data is added without overflowing.
    auto hugeMp = item(ItemConst::PHARMACY_MP, ItemConst::TYPE_ITEM, 100, 1, "81001:2147483647");
    hero->roleVO->setMag(70);
    // A new button record with a count of 1, since mpButton is used up. 70 + 2147483647 does not
    // fit an int; a wrapped sum would turn negative and slip under the cap.
    EquipControl::usePharmacy(hugeMp, std::make_shared<IdNumberVO>(ItemConst::PHARMACY_MP, 1));
    EXPECT_EQ(hero->roleVO->getMag(), 100);
}

// Prices are data: the gold a sale or a purchase adds saturates, and never goes below 0
// (a profile with negative gold would not be read back).
TEST_F(EquipmentRulesTest, GoldSumsSaturateWhateverThePrices) {
    struct Case {
        const char* what;
        int gold, price;
        bool sell;
        int expected;
    };
    // The sale adds 4000 / 4 = 1000 to a sum only 10 below the int maximum. The lowest int is
    // written as a subtraction because its digits alone do not fit an int; buying at that price
    // subtracts it, so 5 grows past the maximum. The last sale adds -1000 to 100, and -900 is
    // raised to 0.
    const std::vector<Case> cases{
        {"a sale near the top", 2147483637, 4000, true, 2147483647},
        {"a negative price bought", 5, -2147483647 - 1, false, 2147483647},
        {"a negative price sold", 100, -4000, true, 0},
    };
    for (const Case& c : cases) {
        auto helmet = item(23000001, ItemConst::TYPE_HELMET, c.price, 1);
        user().setGold(c.gold);
        // A negative price passes the gold check, since 5 is more than it, so the purchase reaches
        // the sum.
        if (c.sell) EquipControl::sellEquip(helmet);
        else EquipControl::buyEquip(helmet);
        EXPECT_EQ(user().getGold(), c.expected) << c.what;
    }
}

TEST_F(EquipmentRulesTest, StoreOrderAndItemsOfALevel) {
    auto a = item(1, ItemConst::TYPE_SWORDS, 1, 2);
    auto b = item(2, ItemConst::TYPE_SWORDS, 1, 2);
    auto c = item(3, ItemConst::TYPE_SWORDS, 1, 1);
    std::vector<std::shared_ptr<EquipVO>> list{a, b, c};
    EquipControl::sortStoreItems(list);
    EXPECT_EQ(list, (std::vector<std::shared_ptr<EquipVO>>{c, b, a}));  // equal levels swap places
    // Sorting again keeps c, b, a: in this ordered list the equal levels are not turned round a
    // second time.
    EquipControl::sortStoreItems(list);
    EXPECT_EQ(list, (std::vector<std::shared_ptr<EquipVO>>{c, b, a}));
    ItemInfo::equipList = {a, b, c};
    // The level must match exactly: item 3 of level 1 is left out for level 2. Ids come in the
    // order of equipList, which this call reads.
    EXPECT_EQ(EquipControl::getLockEquipByLv(2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(EquipControl::getLockEquipByLv(5).empty());
}

TEST_F(EquipmentRulesTest, FreeEditionGoldBoxLeadsToTheStoreItems) {
    ViewManager::showWin(ViewConst::WIN_STORE, true);
    // This local window hides the fixture's memory store of the same name for the rest of the
    // test.
    auto store = storeWin();
    // Pointer events take stage coordinates, so a point inside the tab is converted first. A click
    // needs both the press and the release on it.
    const Point swords = store->tabs[1]->localToGlobal(Point{20, 20});
    stage->handlePointer(qv::PointerPhase::Press, swords.x, swords.y);
    stage->handlePointer(qv::PointerPhase::Release, swords.x, swords.y);
    // Without a store that really stands on the swords tab, the jump to the items below would
    // prove nothing.
    ASSERT_EQ(ItemInfo::currItemType, ItemConst::TYPE_SWORDS);
    // Holding the sheet keeps it alive, so a new sheet cannot reuse its address and pass for the
    // old one.
    const auto swordSheet = store->listContainer->childAt(0);
    GoldBox::show(1);
    EXPECT_EQ(boxText(), "MSG_GOLD_INADEQUATE");
    UIAlert::doClose(UIAlert::YES);
    EXPECT_EQ(ItemInfo::currItemType, ItemConst::TYPE_ITEM);
    EXPECT_FALSE(store->itemBtn->isEnabled());  // the items tab is the selected one
    EXPECT_TRUE(store->tabs[1]->isEnabled());
    const auto itemSheet = store->listContainer->childAt(0);
    // Changing the tab builds a new sheet; the same pointer would mean the list still showed
    // swords.
    EXPECT_NE(itemSheet, swordSheet);
    // Shown on the items tab already, Yes changes nothing.
    GoldBox::show(1);
    UIAlert::doClose(UIAlert::YES);
    EXPECT_EQ(store->listContainer->childAt(0), itemSheet);
    // The argument picks the message: 1 offers the way to the store items, 2 shows the other text.
    // This box stays open and is removed by the fixture.
    GoldBox::show(2);
    EXPECT_EQ(boxText(), "MSG_GOLD_INADEQUATE2");
}

}  // namespace
