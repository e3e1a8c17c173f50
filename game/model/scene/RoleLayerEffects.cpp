// The role layer's side of a skill's effects: which player each phase makes and where it
// stands.

#include "engine/conf/SkillConst.h"
#include "engine/object/skill/EffectGroup.h"
#include "game/model/role/Character.h"
#include "game/model/scene/RoleLayer.h"
#include "game/model/skill/SkillEffectPlayer.h"
#include "platform/core/Context.h"
#include "platform/loop/EventLoop.h"

namespace {

// Makes one SkillEffectPlayer per phase of a skill and puts it on display: the start phase inside
// the caster's own container, flight and hit as children of this layer, at a position read once
// from the actor. A null group, phase effect or actor ends the call before anything is built. The
// caster and the hit check are set on the main player before play().
std::shared_ptr<Effect> phaseOf(const std::shared_ptr<EffectGroup>& group, int phase) {
    return group ? group->getEffect(phase) : nullptr;
}

}  // namespace

void RoleLayer::playStart(const std::shared_ptr<EffectGroup>& group, const std::shared_ptr<Character>& caster,
                          std::function<void()> check) {
    const auto effect = phaseOf(group, SkillConst::START);
    if (!effect || !caster || !caster->effectContainer) return;
    auto player = SkillEffectPlayer::create(effect, caster->direction());
    effectPlayer = player;
    caster->effectContainer->addChild(player);
    player->mainPlayer()->srcCharacter = caster;
    const int type = group->effectGroup().getType();
    // Only the main player gets the check; sub-effect players never run it.
    if (type == SkillConst::ONLY_HIT) {
        player->mainPlayer()->callBack = std::move(check);
    } else if (type == SkillConst::BIGRANGE_HIT && check) {
        qv::context().loop->callLater(AREA_CHECK_MS, [check = std::move(check)] { check(); });
    }
    player->play();
}

void RoleLayer::playFly(const std::shared_ptr<EffectGroup>& group, const std::shared_ptr<Character>& caster) {
    const auto effect = phaseOf(group, SkillConst::FLY);
    if (!effect || !caster) return;
    auto player = SkillEffectPlayer::create(effect, caster->direction(), group);
    player->setPosition(caster->x(), caster->y());
    addChild(player);
    player->mainPlayer()->srcCharacter = caster;
    player->play();
    // Comes after srcCharacter is set, because the flight takes its caster from there and makes no
    // hit checks without one.
    player->startFlySkill();
}

void RoleLayer::playHit(const std::shared_ptr<EffectGroup>& group, const std::shared_ptr<Character>& attacker,
                        const std::shared_ptr<Character>& target) {
    const auto effect = phaseOf(group, SkillConst::HIT);
    if (!effect || !attacker || !target) return;
    // No srcCharacter is set here, so an attacker who gets hurt does not cut the hit effect short.
    auto player = SkillEffectPlayer::create(effect, attacker->direction());
    player->setPosition(target->x(), target->y());
    addChild(player);
    player->play();
}
