/*
 * Applies the rules of the store and the consumables: a change is tested, made in the profile and
 * saved, and the windows that exist are refreshed. Buying, selling and equipping end in
 * saveEquipInfo, which writes the attributes back before it saves; the consumables save for
 * themselves. Spirit magic goes through the armed set, which FightControl::initLoadInfo empties
 * when the next battle is prepared.
 */
#include "game/control/EquipControl.h"

#include "engine/conf/ItemConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIAlert.h"
#include "engine/utils/NumberCut.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/ArchiveManager.h"
#include "game/control/GoldBox.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/ItemInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/Character.h"
#include "game/model/record/EquipVO.h"
#include "game/view/game/GameView.h"
#include "game/view/hero/HeroView.h"
#include "platform/core/Log.h"
#include "game/view/store/StoreWin.h"
#include "game/view/game/ui/UILayer.h"
#include "game/view/game/ui/BtnPharmacy.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

std::shared_ptr<StoreWin> store() {
    // Null when the view is missing or of another type; callers then skip the refresh and the rule
    // still takes effect.
    return std::dynamic_pointer_cast<StoreWin>(ViewManager::getView(ViewConst::WIN_STORE));
}

std::shared_ptr<UILayer> hud() {
    auto game = std::dynamic_pointer_cast<GameView>(ViewManager::getView(ViewConst::VIEW_GAME));
    return game ? game->uiLayer : nullptr;
}

void showBox(const char* key) { UIAlert::show(ResourceUtil::getLanguageStr(key)); }

int stockOf(const std::shared_ptr<IdNumberVO>& stock) { return stock ? stock->getNum() : 0; }

// The profile's stock of a consumable; none for any other item.
std::shared_ptr<IdNumberVO> profileStock(int itemId) {
    const UserVO& user = *UserInfo::userVO;
    switch (itemId) {
        case ItemConst::PHARMACY_HP: return user.getPharmacyHp();
        case ItemConst::PHARMACY_MP: return user.getPharmacyMp();
        case ItemConst::EXP_BOTTLE: return user.getExpBottle();
        case ItemConst::SPIRIT_MAGIC: return user.getSpiritMagic();
        default: return nullptr;
    }
}

bool atStackLimit(const EquipVO& item) {
    const int held = stockOf(profileStock(item.getId()));
    switch (item.getId()) {
        case ItemConst::PHARMACY_HP:
        case ItemConst::PHARMACY_MP:
            // Tested before one is added: with 8 held the purchase goes through and makes 9, with
            // 9 it is refused.
            if (held < EquipControl::PHARMACY_LIMIT) return false;
            showBox("MSG_NOT_BUY_PHARMACY");
            return true;
        case ItemConst::EXP_BOTTLE:
        case ItemConst::SPIRIT_MAGIC:
            if (held < EquipControl::ITEM_LIMIT) return false;
            showBox("MSG_NOT_BUY_ITEM");
            return true;
        default: return false;
    }
}

// Prices are free-form data: gold saturates, and never falls below the 0 the profile requires.
void addGold(std::int64_t amount) {
    UserVO& user = *UserInfo::userVO;
    // The amount is 64 bits wide, so the sum is too and cannot wrap before it is clamped. With 100
    // gold and an amount of -130, the sum of -30 becomes 0.
    user.setGold(std::max(NumberCut::clampToInt(user.getGold() + amount), 0));
    if (auto win = store()) win->setUserGold();
}

// Decimal text, because takeArmedItems in FightControl.cpp parses the id back from the key.
std::string armedKey(int itemId) { return std::to_string(itemId); }

}  // namespace

void EquipControl::buyEquip(const std::shared_ptr<EquipVO>& item) {
    if (!item) return;
    UserVO& user = *UserInfo::userVO;
    // Level, then gold, then stack limit: the first test that fails shows its box and ends the
    // purchase, so all three must stay ahead of the first change.
    if (user.getLv() < item->getLv()) {
        showBox("MSG_NOT_BUY_EQUIP");
        return;
    }
    if (user.getGold() < item->getPrice()) {
        GoldBox::show();
        return;
    }
    if (atStackLimit(*item)) return;
    if (item->getType() == ItemConst::TYPE_ITEM) user.setItemNum(*item, 1);
    else UserInfo::addBuyEquipList(*item);
    // Widened before the sign is turned, since negating the lowest int would overflow.
    addGold(-static_cast<std::int64_t>(item->getPrice()));
    // Equipment goes into its slot before saveEquipInfo gathers the attributes; a TYPE_ITEM
    // purchase matches no case there and leaves the slots alone.
    setUserEquip(*item);
    qv::log::step("buy " + std::to_string(item->getId()));
    saveEquipInfo(item);
}

void EquipControl::sellEquip(const std::shared_ptr<EquipVO>& item) {
    if (!item) return;
    UserInfo::delBuyEquipList(*item);
    // Whole-number division drops the rest: a price of 99 gives back 24.
    addGold(item->getPrice() / 4);
    qv::log::step("sell " + std::to_string(item->getId()));
    saveEquipInfo(item);
}

void EquipControl::equipItem(const std::shared_ptr<EquipVO>& item) {
    if (!item) return;
    UserInfo::addBuyEquipList(*item);
    setUserEquip(*item);
    qv::log::step("equip " + std::to_string(item->getId()));
    saveEquipInfo(item);
}

void EquipControl::saveEquipInfo(const std::shared_ptr<EquipVO>& item) {
    // The attributes go into the profile first so that they are there when it is saved; callers
    // must have changed slots, stock and gold by now.
    UserInfo::userVO->setUserInfo(UserInfo::getUserEquipAttr());
    ArchiveManager::saveArchive();
    if (auto win = store()) {
        win->showEquipInfo(item);
        win->resetEquipStat();
    }
}

// Pairs each type with the same slot as getUserEquipId does; a new equipment type needs a case in
// both.
void EquipControl::setUserEquip(const EquipVO& item) {
    UserVO& user = *UserInfo::userVO;
    switch (item.getType()) {
        case ItemConst::TYPE_SWORDS: user.setEquipSword(item.getId()); break;
        case ItemConst::TYPE_MAGICWAND: user.setEquipWand(item.getId()); break;
        case ItemConst::TYPE_HELMET: user.setEquipHelmet(item.getId()); break;
        case ItemConst::TYPE_CLOTHES: user.setEquipClothes(item.getId()); break;
        case ItemConst::TYPE_ARTIFACT: user.setEquipItem(item.getId()); break;
        default: break;
    }
}

int EquipControl::getUserEquipId(const EquipVO* item) {
    if (!item) return 0;
    const UserVO& user = *UserInfo::userVO;
    switch (item->getType()) {
        case ItemConst::TYPE_SWORDS: return user.getEquipSword();
        case ItemConst::TYPE_MAGICWAND: return user.getEquipWand();
        case ItemConst::TYPE_HELMET: return user.getEquipHelmet();
        case ItemConst::TYPE_CLOTHES: return user.getEquipClothes();
        case ItemConst::TYPE_ARTIFACT: return user.getEquipItem();
        default: return 0;
    }
}

void EquipControl::useItem(const std::shared_ptr<EquipVO>& item) {
    if (!item) return;
    if (item->getId() == ItemConst::EXP_BOTTLE) {
        // Only the window opens here; no bottle leaves the stock until useExpItem runs.
        ViewManager::showWin(ViewConst::WIN_HERO_USE_ITEM, true, nullptr, true);
        return;
    }
    if (item->getId() != ItemConst::SPIRIT_MAGIC) return;
    auto stock = profileStock(ItemConst::SPIRIT_MAGIC);
    if (stockOf(stock) == 0) {
        showBox("MSG_USE_ITEM_2");
        return;
    }
    nlohmann::ordered_json& armed = GameInfo::getItemStatSet();
    // Presence of the key alone means armed, so a second use before the next battle is refused and
    // costs nothing; the value stored below is not read when the set is taken.
    if (armed.contains(armedKey(ItemConst::SPIRIT_MAGIC))) {
        showBox("MSG_USE_ITEM_1");
        return;
    }
    UserInfo::userVO->setItemNum(*item, -1);
    armed[armedKey(ItemConst::SPIRIT_MAGIC)] = 1;
    qv::log::step("use " + std::to_string(item->getId()));
    ArchiveManager::saveArchive();
    if (auto win = store()) win->resetEquipStat();
}

void EquipControl::useExpItem() {
    auto stock = profileStock(ItemConst::EXP_BOTTLE);
    // A null stock counts as 0 and ends here, so there is an object wherever the pointer is used
    // below.
    if (stockOf(stock) == 0) {
        showBox("MSG_USE_ITEM_2");
        return;
    }
    stock->setNum(stock->getNum() - 1);
    qv::log::step("use " + std::to_string(ItemConst::EXP_BOTTLE));
    ArchiveManager::saveArchive();
    if (auto win = store()) win->resetEquipStat();
    if (auto hero = std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO)))
        hero->resetHeroList();
}

// Item and stock must be the same potion: the stock's id picks health or magic, while the item
// supplies the amount and names the profile entry to reduce.
void EquipControl::usePharmacy(const std::shared_ptr<EquipVO>& item, const std::shared_ptr<IdNumberVO>& stock) {
    if (FightInfo::gameStatus != GameConst::START || !item || stockOf(stock) <= 0) return;
    auto layer = hud();
    forEachHeld(GameInfo::roleList, [&](const std::string& key, std::shared_ptr<Character>& actor) {
        // One potion serves every living party member in the list, not just the main hero.
        if (!actor || actor->type != RoleConst::PLAYER || actor->status == RoleConst::DIE || !actor->roleVO) return;
        if (stock->getId() == ItemConst::PHARMACY_HP) {
            actor->doHpInfo(RoleConst::PLUS, item->getAttributeValue(ItemConst::ATTR_HP));
        } else if (stock->getId() == ItemConst::PHARMACY_MP) {
            actor->roleVO->setMag(
                NumberCut::clampToInt(static_cast<std::int64_t>(actor->roleVO->getMag()) + item->getAttributeValue(ItemConst::ATTR_MP)));
            if (layer) layer->setMpBarValue(key, actor->roleVO->getMag(), actor->roleLoad);
        }
    });
    // The profile's stock (floored at 0) and the button's own copy of the count each fall by one.
    UserInfo::userVO->setItemNum(*item, -1);
    stock->setNum(stock->getNum() - 1);
    if (layer) {
        if (layer->btnPharmacyHp) layer->btnPharmacyHp->initInfo();
        if (layer->btnPharmacyMp) layer->btnPharmacyMp->initInfo();
    }
    ArchiveManager::saveArchive();
    SoundManager::playItemSound();
}

std::vector<std::shared_ptr<EquipVO>>& EquipControl::sortStoreItems(std::vector<std::shared_ptr<EquipVO>>& list) {
    // Each pass swaps lower levels forward until slot i holds the lowest of the rest: 5, 3, 1
    // becomes 3, 5, 1, then 1, 5, 3, and the next pass gives 1, 3, 5. Empty entries are never
    // swapped and keep their places.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (list[i] && list[j] && list[i]->getLv() > list[j]->getLv()) std::swap(list[i], list[j]);
    return list;
}

// Matches one level exactly, so a rise from 4 to 6 needs a call for 5 and another for 6.
std::vector<int> EquipControl::getLockEquipByLv(int lv) {
    std::vector<int> ids;
    for (const auto& item : ItemInfo::equipList)
        if (item && item->getLv() == lv) ids.push_back(item->getId());
    return ids;
}
