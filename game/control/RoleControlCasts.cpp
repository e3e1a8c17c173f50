// The hit checks a cast arms (RoleControl).

#include "game/control/RoleControl.h"

#include "engine/conf/SkillConst.h"
#include "engine/object/skill/EffectGroup.h"
#include "game/model/role/Character.h"
#include "game/model/scene/GameScene.h"
#include "game/model/skill/SkillEffectPlayer.h"
#include "game/view/BattleView.h"
#include "platform/core/Context.h"
#include "platform/loop/EventLoop.h"

void RoleControl::checkTargetHit(const std::shared_ptr<Character>& caster, const std::shared_ptr<EffectGroup>& group) {
    if (!caster || !group) return;
    const auto scene = BattleView::scene();
    const auto layer = scene ? scene->roleLayer : nullptr;
    if (!layer) return;
    if (caster->pressAtkQueue.empty()) {
        // The check lives in the caster's own figure: it must not hold the caster.
        std::weak_ptr<Character> weakCaster = caster;
        std::weak_ptr<RoleLayer> weakLayer = layer;
        layer->playStart(group, caster, [weakCaster, weakLayer, group] {
            const auto attacker = weakCaster.lock();
            if (!attacker) return;
            const auto onLayer = weakLayer.lock();
            doTargetIsHit(attacker, group, onLayer ? onLayer->effectPlayer : nullptr, nullptr);
        });
    }
    if (group->effectGroup().getType() == SkillConst::FLY_HIT)
        // Whatever became of the caster meanwhile, the projectile leaves.
        qv::context().loop->callLater(FLY_LAUNCH_MS, [layer, group, caster] { layer->playFly(group, caster); });
}
