/*
 * Places pick-ups in the battle and pays out their reward when they are taken. Adding an item puts
 * it in the scene's layer and in a shared registry under a fresh key; removing it picks the reward
 * by resource id, shows the gain as flying text, then clears the item and its registry entry. The
 * reward helpers change the player's gold or the collector's record directly and return what the
 * text needs.
 */
#include "game/model/item/Item.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/ItemConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/TimeConst.h"
#include "engine/manager/SoundManager.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/FightControl.h"
#include "game/control/GameControl.h"
#include "game/model/GameInfo.h"
#include "game/model/RewardVO.h"
#include "game/model/UserInfo.h"
#include "game/model/record/TroopVO.h"
#include "game/model/role/Character.h"
#include "game/model/scene/GameScene.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/UILayer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace {

// What a reward helper hands back for the flying text: the amount drawn, the string key of its
// unit and the text colour.
struct Gain {
    int amount;
    const char* key;
    std::uint32_t color;
};

// Gold is drawn from 40 × difficulty to 40 × difficulty × troop level, both read now.
Gain takeCoin() {
    // At difficulty 2 and troop level 5 the draw runs from 80 to 400. Without a current troop the
    // level counts as 1, so both ends are equal.
    const double least = static_cast<double>(Item::COIN_GOLD) * GameInfo::gameDifficulty;
    const int level = GameInfo::currTroopVO ? GameInfo::currTroopVO->getLevel() : 1;
    const int gold = MyNumberUtil::randRange(least, least * level);
    // Added in 64 bits and clamped, so a huge balance stops at the largest int instead of
    // overflowing. The reward tally below gets the same amount by the same rule.
    if (auto& user = UserInfo::userVO) user->setGold(static_cast<int>(std::min<long long>(
                         static_cast<long long>(user->getGold()) + gold, std::numeric_limits<int>::max())));
    if (auto& reward = UserInfo::rewardVO) reward->gold = static_cast<int>(
                         std::min<long long>(static_cast<long long>(reward->gold) + gold, std::numeric_limits<int>::max()));
    return {gold, "TXT_GOLD", FontInfoConfig::COLOR_YELLOW};
}

Gain takeHp(Character& collector) {
    const int hp = MyNumberUtil::randRange(Item::HP_LEAST, Item::HP_MOST);
    collector.doHpInfo(RoleConst::PLUS, hp);
    return {hp, "TXT_HP", FontInfoConfig::COLOR_GREEN_LIGHT};
}

Gain takeMp(Character& collector) {
    const int mp = MyNumberUtil::randRange(Item::MP_LEAST, Item::MP_MOST);
    if (collector.roleVO) {
        // The record's setter caps it at the maximum.
        collector.roleVO->setMag(static_cast<int>(std::min<long long>(
            static_cast<long long>(collector.roleVO->getMag()) + mp, std::numeric_limits<int>::max())));
        // The value is read back from the record, so the bar shows the capped mana, while the
        // returned amount stays the one drawn.
        if (auto hud = BattleView::hud()) hud->setMpBarValue(collector.objKey, collector.roleVO->getMag(), collector.roleLoad);
    }
    return {mp, "TXT_MP", FontInfoConfig::COLOR_BLUE_LIGHT};
}

}  // namespace

std::shared_ptr<Item> Item::create(const std::shared_ptr<ResImgVO>& record, bool showShadow, int playType) {
    auto item = std::make_shared<Item>();
    item->initAnimation(record, showShadow, playType);
    return item;
}

// The counter rises before the key is built: resource 12 as the 7th object gets key "127". The
// item must already be owned by a shared_ptr, as create provides.
void Item::addItem() {
    if (auto scene = BattleView::scene(); scene && scene->itemLayer) scene->itemLayer->addChild(shared_from_this());
    ++FightControl::objRefCount;
    objKey = std::to_string(resId) + std::to_string(FightControl::objRefCount);
    if (auto items = GameInfo::itemList) items->put(objKey, std::static_pointer_cast<Item>(shared_from_this()));
}

void Item::removeItem(const std::shared_ptr<Character>& collector) {
    // Held to the end: leaving the registry and the scene would otherwise free it.
    auto self = std::static_pointer_cast<Item>(shared_from_this());
    std::optional<Gain> gain;
    // A coin pays out even without a collector; a bottle needs one, and without it the item is
    // removed with no gain and no text.
    if (resId == ItemConst::RESID_COIN) gain = takeCoin();
    else if (resId == ItemConst::RESID_HP && collector) gain = takeHp(*collector);
    else if (resId == ItemConst::RESID_MP && collector) gain = takeMp(*collector);
    if (gain) {
        const std::string text = "+" + std::to_string(gain->amount) + " " + ResourceUtil::getString(gain->key);
        if (auto label = UILabel::getNewTxt(text, gain->color, TEXT_SIZE))
            GameControl::doDisplayMove(label, self, TimeConst::FONT_FLY, PlayTypeConst::POPUP_TEXT);
    }
    clearObject();
    // The entry goes only if it still holds this very item; another one stored under the same key
    // stays.
    if (auto items = GameInfo::itemList; items && items->getValue(objKey) == self) items->remove(objKey);
    SoundManager::playItemSound();
}
