/*
 * Makes a sheet animation that is already playing; addObj then hands the container a share in its
 * ownership.
 */
#include "engine/object/GameEffect.h"

#include "platform/display/Container.h"

std::shared_ptr<GameEffect> GameEffect::create(const std::shared_ptr<ResImgVO>& record, bool showShadow, int playType) {
    auto effect = std::make_shared<GameEffect>();
    effect->initAnimation(record, showShadow, playType);
    return effect;
}

void GameEffect::addObj(qv::Container* container) {
    if (container) container->addChild(shared_from_this());
}
