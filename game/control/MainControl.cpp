/*
 * Builds the menu party from the loaded profile and picks the pictures of a hero's skill buttons.
 * initLoadInfo turns each party id into a spawn record, which goes both into playerRoleList and
 * into the player's entry of LoadInfo::startLoadList. Both lists are static state and are rebuilt
 * on each call.
 */
#include "game/control/MainControl.h"

#include "engine/conf/RoleConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/loader/ImgLoader.h"
#include "engine/utils/AssetsUtil.h"
#include "game/control/HeroControl.h"
#include "game/control/SkillControl.h"
#include "game/control/ArchiveManager.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/core/Log.h"

#include <string>

void MainControl::initLoadInfo() {
    // Must come first: the stage and the party below are read from the state that the save belongs
    // to.
    ArchiveManager::loadArchive();
    auto& troops = ResInfo::getTroopList();
    // A levelOpenId without a troop falls back to troop 1.
    GameInfo::currTroopVO = troops.containsKey(GameInfo::levelOpenId) ? troops.getValue(GameInfo::levelOpenId)
                                                                       : troops.getValue(1);

    UserVO& user = *UserInfo::userVO;
    std::vector<int> party{user.getMainHero()};
    for (int id : user.getPartnerHeros().getValues()) party.push_back(id);

    LoadInfo::startLoadList = std::make_shared<HashMap<std::shared_ptr<StartLoad>>>();
    // The list outlives the call, so without this a second visit would append the party again and
    // start its numbering too high.
    playerRoleList.clear();
    auto heroes = std::make_shared<StartLoad>(1, RoleConst::PLAYER);
    for (int roleId : party) {
        auto hero = ResInfo::getRoleVOList().getValue(roleId);
        if (!hero) {
            qv::log::diagnostic("party member " + std::to_string(roleId) + " has no unit record: left out");
            continue;
        }
        // Those kept are numbered without gaps, so the first of them leads the party.
        const int index = static_cast<int>(playerRoleList.size());
        // Level comes from each hero's own record, while health, magic and speed come from the
        // profile and are the same for the whole party. The rows follow the index: the third
        // member has index 2 and stands at y 400 + 40 × 2 = 480.
        auto record = RoleLoadVO::createRoleLoadVO(index, hero->getRoleId(), hero->getRoleName(), hero->getIcon(),
                                                   hero->getResId(), HeroControl::getHeroInfo(roleId)->lv,
                                                   user.getHp(), user.getMp(), 0, HERO_START_X,
                                                   HERO_START_Y + HERO_ROW_GAP * index, user.getSpeed(),
                                                   RoleConst::UNIT_NORMAL);
        heroes->add(record);
        playerRoleList.push_back(record);
    }
    LoadInfo::startLoadList->put(RoleConst::PLAYER, heroes);
}

std::vector<std::shared_ptr<ImgLoader>> MainControl::getIconArr(int roleId, bool heroScreen) {
    // Four null places are made up front, so a skipped skill leaves a gap and the later icons keep
    // their positions.
    std::vector<std::shared_ptr<ImgLoader>> icons(4);
    auto role = ResInfo::getRoleVOList().getValue(roleId);
    if (!role) return icons;
    const int slots[] = {SkillConst::SKILL_ATTACK, SkillConst::SKILL_EX1, SkillConst::SKILL_EX2, SkillConst::SKILL_SPL};
    for (std::size_t i = 0; i < 4; ++i) {
        auto skill = ResInfo::getSkillInfoList().getValue(SkillControl::getSkillId(role.get(), slots[i]));
        if (!skill) continue;
        auto loader = ImgLoader::create();
        if (slots[i] == SkillConst::SKILL_ATTACK)
            loader->loadUrl(heroScreen ? ATTACK_BUTTON_UI : ATTACK_BUTTON);
        else
            loader->loadUrl(AssetsUtil::getUrlByResourceId(skill->getIcon(), "png"));
        icons[i] = loader;
    }
    return icons;
}
