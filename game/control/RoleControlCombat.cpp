// Targets, a robot's reach and the hit checks of RoleControl.

#include "game/control/RoleControl.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/object/skill/EffectGroup.h"
#include "engine/utils/HitTestUtil.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/SkillControl.h"
#include "game/control/TargetUnit.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/record/TroopVO.h"
#include "game/model/role/Character.h"
#include "game/model/scene/GameScene.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Context.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Tested again inside delayed work, because the battle can stop between arming a hit check or a
// resume and running it.
bool running() { return FightInfo::gameStatus == GameConst::START; }

double distance(const Character& a, const Character& b) { return SceneUtil::getDist(a.position(), b.position()); }

// The skill whose id is the group's.
std::shared_ptr<SkillVO> skillOf(const EffectGroup& group) {
    // Both users test the result for null before reading it.
    return ResInfo::getSkillInfoList().getValue(group.effectGroup().getId());
}

// Without a troop record the damage formula gets level 0.
int troopLevel() { return GameInfo::currTroopVO ? GameInfo::currTroopVO->getLevel() : 0; }

// Where a display object stands on the stage (a projectile and a target may sit in
// different containers).
Point onStage(const qv::DisplayObject& object) { return object.localToGlobal({0, 0}); }

// Whether the robot is near enough to its target to use its chosen group; none when the
// group's skill is missing (an area robot then does nothing at all).
std::optional<bool> inReach(const Character& role, const Character& target, const EffectGroup& group, double d) {
    switch (group.effectGroup().getType()) {
        // A quarter of the robot's own width, but at least 60: a width of 200 gives 50 and so 60,
        // a width of 320 gives 80. The bound itself is out of reach.
        case SkillConst::ONLY_HIT:
            return d < std::max(RoleControl::MELEE_REACH, ValueCalcControl::cutToInt(role.width() / 4));
        // Distance alone is not enough, as the robot must also stand roughly level with its
        // target. With a target 120 wide, a vertical gap of 30 or more answers false even at a
        // distance of 200, and the robot keeps walking.
        case SkillConst::FLY_HIT:
            return d < RoleControl::FLY_REACH && std::abs(role.y() - target.y()) < target.width() / 4;
        // The same scaled distance as the area test in characterHit, so a robot casts only from
        // where the hit check would accept the target.
        case SkillConst::BIGRANGE_HIT: {
            auto skill = skillOf(group);
            if (!skill) return std::nullopt;
            return d < static_cast<double>(skill->getDist()) * SkillConst::DIST_VECTOR;
        }
        // The answer is false and not empty, so checkAttackDist keeps walking the robot toward its
        // target.
        default:  // a remote group never reaches
            return false;
    }
}

int opponentSideOf(const Character& role) { return role.type == RoleConst::PLAYER ? RoleConst::NPC : RoleConst::PLAYER; }

}  // namespace

// Walks the registry once, tightening the bound with each nearer role. Callers pass the opposing
// side: with its own side the role would find itself at distance 0.
std::shared_ptr<Character> RoleControl::getNearCharacter(const std::shared_ptr<Character>& role, int side, int bound) {
    auto list = GameInfo::roleList;
    if (!role || !list) return nullptr;
    std::shared_ptr<Character> nearest;
    int within = bound;
    list->forEach([&](const std::string&, std::shared_ptr<Character> other) {
        if (!other || other->status == RoleConst::DIE || other->type != side || other->isHiding) return;
        const double d = distance(*role, *other);
        // The bound shrinks to the whole part of the distance. After a role at 250.7 it is 250, so
        // one at 250.3 does not replace it, while one at 249.9 does and lowers it to 249.
        if (d < within) {
            nearest = other;
            within = ValueCalcControl::cutToInt(d);
        }
    });
    return nearest;
}

// Does one stage per call: find a target, else walk toward it, else cast and arm the resume. It
// relies on setCharacterCurrSkill having stored the slot and its group together.
void RoleControl::checkAttackDist(const std::shared_ptr<Character>& role) {
    if (!role || (role->status != RoleConst::NORMAL && role->status != RoleConst::MOVE)) return;
    // The target is held weakly, so one that no longer exists is replaced just like a dead one.
    auto target = role->targetRole.lock();
    if (!target || target->status == RoleConst::DIE) {
        // Searches with the map's width instead of the default 600. A target found here is used
        // from the next call on; when none is found the search repeats then.
        if (auto found = getNearCharacter(role, opponentSideOf(*role), MapConst::MAP_W)) role->targetRole = found;
        return;
    }
    const auto group = role->effect;
    if (!group) return;
    const double d = distance(*role, *target);
    // Empty ends the call, false walks closer, true goes on to the cast.
    const std::optional<bool> reach = inReach(*role, *target, *group, d);
    if (!reach) return;
    if (!*reach) {
        role->moveToCharacter(target, d);
        return;
    }
    // The normal attack needs the attack, every other slot the skills.
    const int slot = role->currSkillType;
    // A robot in reach that lacks the ability neither casts nor steps closer, and it does not turn
    // either.
    if (!(slot == SkillConst::SKILL_ATTACK ? role->isMayAttack : role->isMaySkill)) return;
    role->direction(role->x() > target->x() ? RoleConst::LEFT : RoleConst::RIGHT);
    // onSkill reports no refusal, so the resume below is armed whether or not a cast came of it.
    SkillControl::onSkill(role, slot);
    // One resume at a time: a refused cast retried every frame must not pile them up.
    if (!running() || role->castResumePending) return;
    // Set before the timer is armed and cleared first thing when it fires, even if the battle has
    // stopped; otherwise this role would get no further resume.
    role->castResumePending = true;
    // Uses the slot read before the cast, so a new pick made meanwhile does not change the delay.
    const int delay = slot == SkillConst::SKILL_ATTACK ? ATTACK_RESUME_MS : SKILL_RESUME_MS;
    qv::context().loop->callLater(delay, [role] {
        role->castResumePending = false;
        if (running()) role->moveAction();
    });
}

void RoleControl::doTargetIsHit(const std::shared_ptr<Character>& attacker, const std::shared_ptr<EffectGroup>& group,
                                const std::shared_ptr<qv::DisplayObject>& projectile,
                                std::function<void(const std::shared_ptr<qv::DisplayObject>&)> onHit) {
    // This runs from an effect's callback, long enough after the cast for the battle to have
    // stopped.
    if (!running() || !attacker || !group) return;
    auto list = GameInfo::roleList;
    if (!list) return;
    const bool fromParty = attacker->type == RoleConst::PLAYER;
    bool touched = false;
    // A kill removes its target at once and may place a replacement, which this walk
    // still reaches; each candidate's state is read at its turn. The candidate is a copy:
    // the registry's own entry is emptied when the kill removes it.
    list->forEach([&](const std::string&, std::shared_ptr<Character> target) {
        // For a party attacker only NPC roles pass; for any other attacker only roles that are not
        // NPC. A PLAYER target of a PLAYER attacker gives false != true and is skipped.
        if (!target || (target->type == RoleConst::NPC) != fromParty) return;
        // characterHit repeats the HURT test but not the DIE test, so dead roles have to be
        // dropped here.
        if (target->status == RoleConst::DIE || target->status == RoleConst::HURT) return;
        // The walk goes on after a touch, so one check can hit several opponents.
        if (characterHit(target, attacker, group, projectile)) touched = true;
    });
    // Called after the walk, because the remaining touch tests still need the projectile in place.
    if (touched && projectile && onHit) onHit(projectile);
}

bool RoleControl::characterHit(const std::shared_ptr<Character>& target, const std::shared_ptr<Character>& attacker,
                               const std::shared_ptr<EffectGroup>& group,
                               const std::shared_ptr<qv::DisplayObject>& projectile) {
    if (!target || !attacker || !group || !target->roleVO || !attacker->roleVO) return false;
    if (target->status == RoleConst::HURT) return false;
    auto skill = skillOf(*group);
    if (!skill) return false;
    // Area skills measure from the attacker's position and ignore the projectile; every other kind
    // needs a touch.
    if (group->effectGroup().getType() == SkillConst::BIGRANGE_HIT) {
        if (!(distance(*attacker, *target) < static_cast<double>(skill->getDist()) * SkillConst::DIST_VECTOR))
            return false;
    } else if (!checkIsHit(group, projectile, target, attacker)) {
        return false;
    }

    // The dodge roll is drawn for an immune target too.
    const int dodge = MyNumberUtil::randRange(1, 100);
    // With a dodge value of 20 a roll of 20 misses and 21 goes on. The miss returns before damage,
    // hurt and debuff, yet counts as touched.
    if (target->isImmunity || dodge <= target->roleVO->getDge()) {
        target->showPopUpMsg(ResourceUtil::getString("INFO_MISS"), FontInfoConfig::COLOR_WHILE);
        return true;
    }
    TargetUnit unit;
    const int unitKind = attacker->roleLoad ? attacker->roleLoad->getType() : RoleConst::UNIT_NORMAL;
    // A negative result of the formula is raised to 0, so a hit cannot add health.
    unit.hp = std::max(0, ValueCalcControl::getAtkHurtHpValue(attacker->type, *target->roleVO, *attacker->roleVO,
                                                             troopLevel(), *skill, unitKind));
    // A second roll, independent of the dodge: with a critical value of 15, a roll of 15 is
    // critical and 16 is a plain hit.
    if (MyNumberUtil::randRange(1, 100) > attacker->roleVO->getCrk()) {
        unit.result = RoleConst::HIT;
    } else {
        unit.result = RoleConst::CRIT;
        // Doubling stops at the largest int instead of overflowing: 1073741823 still doubles to
        // 2147483646, anything above becomes the maximum.
        unit.hp = unit.hp > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : unit.hp * 2;
    }
    // Played before doHurt, since a kill removes the target at once and the effect needs it in
    // place.
    if (auto scene = BattleView::scene(); scene && scene->roleLayer) scene->roleLayer->playHit(group, attacker, target);
    target->doHurt(attacker, unit.result, unit.hp);
    // The status is read after doHurt, so a target this hit killed gets no debuff.
    if (target->status != RoleConst::DIE) target->addBuff(skill->getDebuff());
    // Shows the attacker's MP, not the target's, as it stands after doHurt.
    if (auto hud = BattleView::hud()) hud->setMpBarValue(attacker->objKey, attacker->roleVO->getMag(), attacker->roleLoad);
    return true;
}

bool RoleControl::checkIsHit(const std::shared_ptr<EffectGroup>& group, const std::shared_ptr<qv::DisplayObject>& projectile,
                             const std::shared_ptr<Character>& target, const std::shared_ptr<Character>& attacker) {
    if (!group || !target || !attacker) return false;
    switch (group->effectGroup().getType()) {
        case SkillConst::ONLY_HIT:
            // The cheap band test comes first, so figures are compared only for roles nearly level
            // with each other.
            return std::abs(attacker->y() - target->y()) < MapConst::GRID_SIZE &&
                   HitTestUtil::hitTestObject(*attacker, *target);
        case SkillConst::FLY_HIT: {
            if (!projectile) return false;
            // Half of both heights less the slack: a target 160 high and a projectile 60 high give
            // 80 + 30 - 20 = 90.
            const double reach = target->height() / 2 + projectile->height() / 2 - FLY_TOUCH_SLACK;
            return SceneUtil::getDist(onStage(*projectile), onStage(*target)) < reach &&
                   HitTestUtil::hitTestObject(*projectile, *target);
        }
        // characterHit settles area groups by distance before it would call this; a remote group
        // ends here as no hit.
        default:
            return false;
    }
}
