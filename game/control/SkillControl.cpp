/*
 * Turns a role and a slot into a cast or a sprint, and picks the slot a robot uses next. A slot
 * leads through the role's record to a skill id, and that id to both the skill (cost, cooldown,
 * buffs) and the effect group (kind of hit). onSkill charges nothing until its tests have passed,
 * then pays, stamps the time and starts the animation, the hit checks and the buff in that order.
 * A robot's pick is stored in the role, and RoleControl::checkAttackDist hands it back to onSkill.
 * Cooldowns rest on the times kept in each role's skillReleaseTimeSet.
 */
#include "game/control/SkillControl.h"

#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/manager/SoundManager.h"
#include "engine/object/skill/EffectGroup.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/ui/UIAlert.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/CameraManager.h"
#include "game/control/HeroControl.h"
#include "game/control/RoleControl.h"
#include "game/model/FightInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/model/role/Character.h"
#include "game/model/role/Hero.h"
#include "game/model/scene/GameScene.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"

namespace {

std::int64_t now() { return qv::context().loop->nowMs(); }

// Compares addresses, so without a main hero the answer is false for every role.
bool isMainHero(const Character& role) { return static_cast<Character*>(FightInfo::mainHero.get()) == &role; }

void showMpShort() { UIAlert::showPopMsg(ResourceUtil::getLanguageStr("INFO_MP_INSUFFICIENT")); }

// Needs a role with a record; both callers have tested roleVO before they get here.
void showMpBar(const Character& role) {
    if (auto hud = BattleView::hud()) hud->setMpBarValue(role.objKey, role.roleVO->getMag(), role.roleLoad);
}

bool isFree(const Character& role) { return role.status == RoleConst::NORMAL || role.status == RoleConst::MOVE; }

}  // namespace

// A refusal simply returns; the one message is the MP shortage shown for the main hero.
void SkillControl::onSkill(const std::shared_ptr<Character>& role, int slot) {
    if (FightInfo::gameStatus != GameConst::START || !role || !role->roleVO) return;
    // A queued combo segment may follow while the role is still busy attacking, so a normal attack
    // passes with a filled queue. Any other slot needs a free role.
    if (!isFree(*role) && !(slot == SkillConst::SKILL_ATTACK && !role->pressAtkQueue.empty())) return;
    // The sprint has no skill record, so it branches off before the lookup and makes its own MP
    // and cooldown tests. It is refused during automatic battle.
    if (slot == SkillConst::SKILL_SPRINT) {
        if (role->isMayMove && !FightInfo::aotumaticBattle) doCharacterSprint(role, slot, joyObj);
        return;
    }
    const auto group = getSkillEffect(role->roleVO.get(), slot);
    if (!group) return;
    const auto skill = ResInfo::getSkillInfoList().getValue(group->effectGroup().getId());
    if (!skill) return;
    // The normal attack costs no MP and is not held back by its cooldown here.
    if (slot != SkillConst::SKILL_ATTACK) {
        // Tested before the MP, so a skill still cooling down brings up no shortage message.
        if (!checkIsCdTime(role->skillReleaseTimeSet, skill->getId(), skill->getCd())) return;
        if (role->roleVO->getMag() < skill->getMpCast()) {
            if (isMainHero(*role)) showMpShort();
            return;
        }
        // The test above keeps this from going below 0: 80 MP with a cost of 80 leaves exactly 0.
        role->roleVO->setMag(role->roleVO->getMag() - skill->getMpCast());
        showMpBar(*role);
    }
    qv::log::step("cast " + std::to_string(skill->getId()) + " by " + role->objKey);

    // Each step may end the caster (a teleport into a hit, a death in the hit checks); the
    // later ones act on what is left, and the caster stays valid through them.
    const auto caster = role;
    // Stamped for the normal attack too, because setCharacterCurrSkill looks at its cooldown as
    // well. It comes before the steps that may end the caster.
    caster->skillReleaseTimeSet.put(group->effectGroup().getId(), now());
    // A teleport must come before the hit checks, which measure from the caster's new position.
    skillAttackAI(caster, *skill, *group);
    caster->doSkillAttack(slot, skill->getSoundId());
    // Follows doSkillAttack because the checks belong to an animation that has already started.
    RoleControl::checkTargetHit(caster, group);
    caster->addBuff(skill->getBuff());
    if (isMainHero(*caster))
        if (auto hud = BattleView::hud()) hud->btnView->playerSkillCd(slot);
}

void SkillControl::skillAttackAI(const std::shared_ptr<Character>& role, const SkillVO& skill,
                                 const EffectGroup& group) {
    if (!role) return;
    // A teleport returns early, so a teleporting area skill shows no range circle.
    if (skill.getActionMode() == RoleConst::MOVE_TELEPORT) {
        const int side = role->type == RoleConst::PLAYER ? RoleConst::NPC : RoleConst::PLAYER;
        // Searches within the default bound of 600. With nobody that near the caster stays where
        // it is and the cast still goes on.
        if (auto opponent = RoleControl::getNearCharacter(role, side)) {
            // Lands on the side the opponent faces away from: at x 300 facing left the caster
            // arrives at 305, facing right at 295.
            const int behind = opponent->direction() == RoleConst::LEFT ? TELEPORT_BEHIND : -TELEPORT_BEHIND;
            role->setPosition(opponent->x() + behind, opponent->y());
            CameraManager::getInstance().setCameraCenter();
        }
        return;
    }
    if (group.effectGroup().getType() == SkillConst::BIGRANGE_HIT)
        if (auto scene = BattleView::scene()) scene->addAtkDistEffect(role->position(), skill.getDist(), RANGE_CIRCLE_MS);
}

void SkillControl::doCharacterSprint(const std::shared_ptr<Character>& role, int /*slot*/,
                                     const std::optional<JoyStickReport>& moveObj) {
    if (FightInfo::gameStatus != GameConst::START || !moveObj || !role || !role->roleVO || role->isMorph) return;
    // Tested before status and cooldown, so the shortage message can appear even while the sprint
    // is cooling down. Exactly 50 MP is enough and leaves 0.
    if (role->roleVO->getMag() < SPRINT_MP) {
        showMpShort();
        return;
    }
    if (!isFree(*role) || !checkIsCdTime(role->skillReleaseTimeSet, SkillConst::SKILL_SPRINT, SPRINT_CD)) return;
    // The sprint shares the map with the skill ids and uses its slot number as the key.
    role->skillReleaseTimeSet.put(SkillConst::SKILL_SPRINT, now());
    role->doSprint(*moveObj);
    role->roleVO->setMag(role->roleVO->getMag() - SPRINT_MP);
    showMpBar(*role);
    SoundManager::playSprintSound();
    qv::log::step("sprint by " + role->objKey);
}

// Picks by ability first, then by health for an NPC; low MP or a running cooldown turns the pick
// back into the normal attack, and a hero's level is checked last.
void SkillControl::setCharacterCurrSkill(const std::shared_ptr<Character>& role) {
    if (!role || !role->roleVO) return;
    const RoleVO& stats = *role->roleVO;
    int pick = SkillConst::SKILL_ATTACK;
    // This comes before the skill test, so a role that may do neither still picks a skill, which
    // checkAttackDist then holds back.
    if (!role->isMayAttack) {
        pick = MyNumberUtil::randRange(SkillConst::SKILL_EX1, SkillConst::SKILL_SPL);
    } else if (!role->isMaySkill) {
        pick = SkillConst::SKILL_ATTACK;
    } else if (role->type == RoleConst::NPC) {
        // Divided as doubles, since whole numbers would give 0 for any wounded role. A maximum of
        // 0 counts as the lowest health band.
        const double h = stats.getMaxHp() > 0 ? static_cast<double>(stats.getHp()) / stats.getMaxHp() : 0;
        // The less health, the stronger the choice: 95 of 100 only attacks, 80 may use the first
        // skill, 50 any of the four slots, 30 skills only. A share of exactly 0.9 belongs to the
        // second band.
        if (h > 0.9) pick = SkillConst::SKILL_ATTACK;
        else if (h > 0.7) pick = MyNumberUtil::randRange(SkillConst::SKILL_ATTACK, SkillConst::SKILL_EX1);
        else if (h > 0.3) pick = MyNumberUtil::randRange(SkillConst::SKILL_ATTACK, SkillConst::SKILL_SPL);
        else pick = MyNumberUtil::randRange(SkillConst::SKILL_EX1, SkillConst::SKILL_SPL);
    } else {
        // Robots on the party's side choose among the four slots whatever their health.
        pick = MyNumberUtil::randRange(SkillConst::SKILL_ATTACK, SkillConst::SKILL_SPL);
    }
    if (const auto skill = getSkillVO(stats.getRoleId(), pick)) {
        // The floor is a fixed 50 MP, not the skill's cost; onSkill compares the real cost when
        // the cast is requested.
        if (stats.getMag() < AI_MP_FLOOR || !checkIsCdTime(role->skillReleaseTimeSet, skill->getId(), skill->getCd()))
            pick = SkillConst::SKILL_ATTACK;
        // After the MP and cooldown test, so the repick may name a skill that is refused.
        if (role->type == RoleConst::PLAYER && UserInfo::userVO &&
            HeroControl::getHeroInfo(stats.getRoleId())->lv < getSkillUnlockLv(pick))
            pick = MyNumberUtil::randRange(SkillConst::SKILL_ATTACK, SkillConst::SKILL_EX1);
    }
    // Slot and group are stored as a pair: checkAttackDist judges reach by the group and casts by
    // the slot, so changing one alone would break the match.
    role->currSkillType = pick;
    // May be null when the slot holds no skill; checkAttackDist then leaves the robot alone.
    role->effect = getSkillEffect(&stats, pick);
}

int SkillControl::getSkillUnlockLv(int slot) {
    switch (slot) {
        case SkillConst::SKILL_ATTACK: return 1;
        case SkillConst::SKILL_EX1: return 1;
        case SkillConst::SKILL_EX2: return 5;
        case SkillConst::SKILL_SPL: return 10;
        default: return 0;
    }
}

int SkillControl::getSkillId(const RoleVO* role, int slot) {
    if (!role) return 0;
    switch (slot) {
        case SkillConst::SKILL_ATTACK: return role->getSkillNor();
        case SkillConst::SKILL_EX1: return role->getSkillEx1();
        case SkillConst::SKILL_EX2: return role->getSkillEx2();
        case SkillConst::SKILL_SPL: return role->getSkillSpl();
        default: return 0;
    }
}

int SkillControl::getSkillType(const RoleVO* role, int skillId) {
    if (!role) return 0;
    // Relies on the four slot constants being consecutive; the sprint is left out because it holds
    // no skill id.
    for (int slot = SkillConst::SKILL_ATTACK; slot <= SkillConst::SKILL_SPL; ++slot)
        if (getSkillId(role, slot) == skillId) return slot;
    return 0;
}

std::shared_ptr<SkillVO> SkillControl::getSkillVO(int unitId, int slot) {
    const auto unit = ResInfo::getRoleVOList().getValue(unitId);
    // A missing unit passes null on, which getSkillId answers with 0, so the test below covers
    // both cases.
    const int id = getSkillId(unit.get(), slot);
    if (id == 0) return nullptr;
    return ResInfo::getSkillInfoList().getValue(id);
}

std::shared_ptr<EffectGroup> SkillControl::getSkillEffect(const RoleVO* role, int slot) {
    const int id = getSkillId(role, slot);
    if (id == 0) return nullptr;
    return SkillEffectCollectionInstance::getInstance().getEffectById(id);
}

std::optional<std::string> SkillControl::getEffectTypeName(const RoleVO* role, int slot) {
    const auto group = getSkillEffect(role, slot);
    if (!group) return std::nullopt;
    switch (group->effectGroup().getType()) {
        case SkillConst::ONLY_HIT: return ResourceUtil::getLanguageStr("TXT_MELEE_ATTACK");
        case SkillConst::FLY_HIT: return ResourceUtil::getLanguageStr("TXT_FLIGHT_PROPS");
        case SkillConst::REMOTE_HIT: return ResourceUtil::getLanguageStr("TXT_REMOTE_ATTACK");
        case SkillConst::BIGRANGE_HIT: return ResourceUtil::getLanguageStr("TXT_RANGE_ATTACK");
        default: return std::nullopt;
    }
}

bool SkillControl::checkIsCdTime(const HashMap<std::int64_t>& book, int key, int cd) {
    const std::int64_t* used = book.find(key);
    if (!used) return true;  // never used: ready, whatever the clock says
    // Whole milliseconds become fractional seconds: with a cooldown of 1 and a use at 5000, the
    // time 5999 gives 0.999 and is refused, while 6000 is ready.
    return static_cast<double>(now() - *used) / 1000.0 >= cd;
}
