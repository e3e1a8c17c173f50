/*
 * Runs a main player and its sub-effect players as one unit and can move that unit across the
 * field as a projectile. build() ties each player's end to a shared count, play() starts them, and
 * under OVER_CLEAR the last end disposes the container. A flight ends separately, by touch, range
 * or field edge, and disposes it whatever the play type. These ends and leaving the stage meet in
 * dispose(), whose body runs once.
 */
#include "game/model/skill/SkillEffectPlayer.h"

#include "engine/conf/SkillConst.h"
#include "engine/event/EventManager.h"
#include "engine/object/skill/EffectGroup.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/object/skill/SubEffect.h"
#include "game/constant/GameConst.h"
#include "game/control/RoleControl.h"
#include "game/model/FightInfo.h"
#include "game/model/role/Character.h"
#include "platform/display/Event.h"

SkillEffectPlayer::SkillEffectPlayer(std::shared_ptr<Effect> effect, int direction, std::shared_ptr<EffectGroup> group)
    : effect_(std::move(effect)), group_(std::move(group)), direction_(direction) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

std::shared_ptr<SkillEffectPlayer> SkillEffectPlayer::create(std::shared_ptr<Effect> effect, int direction,
                                                             std::shared_ptr<EffectGroup> group) {
    auto player = std::make_shared<SkillEffectPlayer>(std::move(effect), direction, std::move(group));
    // Kept out of the constructor because adopt() calls shared_from_this(), which works only once
    // a shared_ptr owns the object.
    player->build();
    return player;
}

void SkillEffectPlayer::build() {
    mainPlayer_ = SingleSkilEffectlPlayer::create(effect_ ? effect_->effect() : nullptr);
    adopt(mainPlayer_);
    if (effect_) {
        for (const auto& sub : effect_->subEffects()) {
            auto named = sub ? SkillEffectCollectionInstance::getInstance().getEffectById(sub->getId()) : nullptr;
            auto hit = named ? named->getEffect(SkillConst::HIT) : nullptr;
            if (!hit || !hit->effect()) break;
            auto player = SingleSkilEffectlPlayer::create(std::make_shared<SubEffect>(*hit->effect(), sub));
            subPlayers_.push_back(player);
            adopt(player);
        }
    }
    // Counts the players really built, so two sub-effects give 3. A player whose effect has a loop
    // count of 0 or less never reports an end, which keeps the count above zero.
    running_ = static_cast<int>(subPlayers_.size()) + 1;
    // Flips the whole container, so the players' offsets are mirrored along with their pictures.
    if (direction_ == RoleConst::LEFT) setScaleX(-scaleX());

    // A cleared layer or a caster's figure taken off the stage takes its effects along.
    addEventListener(qv::EventType::REMOVED_FROM_STAGE, [this](qv::Event& event) {
        if (event.targetObject() == this) dispose();
    });
}

void SkillEffectPlayer::adopt(const std::shared_ptr<SingleSkilEffectlPlayer>& player) {
    // Weak, since the container owns the player and the player owns this callback; a strong
    // pointer would keep both alive in a cycle.
    std::weak_ptr<SkillEffectPlayer> weak = std::static_pointer_cast<SkillEffectPlayer>(shared_from_this());
    player->endCallBack = [weak] {
        if (auto container = weak.lock()) container->playerEnded();
    };
    addChild(player);
}

void SkillEffectPlayer::play(int playType) {
    if (disposed_) return;
    playType_ = playType;
    const auto hold = shared_from_this();
    // Copies: a player that ends at once may dispose the container.
    const auto main = mainPlayer_;
    const auto subs = subPlayers_;
    if (main) main->play();
    for (const auto& sub : subs) sub->play();
}

void SkillEffectPlayer::stop() {
    if (mainPlayer_) mainPlayer_->stop();
    for (const auto& sub : subPlayers_) sub->stop();
}

void SkillEffectPlayer::dispose() {
    if (disposed_) return;
    // Set before anything is torn down, so a call that comes back in through the stage listener
    // returns at once.
    disposed_ = true;
    const auto hold = shared_from_this();
    flying_ = false;
    flightCaster_.reset();
    // The members are emptied first, so stop() and mainSource() find no player while the local
    // copies are being disposed.
    const auto main = std::move(mainPlayer_);
    const auto subs = std::move(subPlayers_);
    mainPlayer_.reset();
    subPlayers_.clear();
    if (main) main->dispose();
    for (const auto& sub : subs) sub->dispose();
    removeFromParent();
}

std::shared_ptr<qv::BitmapData> SkillEffectPlayer::mainSource() const {
    return mainPlayer_ ? mainPlayer_->bitmapData() : nullptr;
}

void SkillEffectPlayer::playerEnded() {
    --running_;
    if (running_ <= 0 && playType_ == PlayTypeConst::OVER_CLEAR) dispose();
}

void SkillEffectPlayer::startFlySkill() {
    if (disposed_ || flying_) return;
    flying_ = true;
    flyCount_ = 0;
    flightCaster_ = mainPlayer_ ? mainPlayer_->srcCharacter.lock() : nullptr;
    std::weak_ptr<SkillEffectPlayer> weak = std::static_pointer_cast<SkillEffectPlayer>(shared_from_this());
    EventManager::registerEventListener(shared_from_this(), EventManager::ENTER_FRAME, [weak](qv::Event&) {
        if (auto projectile = weak.lock()) projectile->flyFrame();
    });
}

void SkillEffectPlayer::flyFrame() {
    // Paused frames return before the count, so a pause uses up none of the range.
    if (!flying_ || FightInfo::gameStatus == GameConst::PAUSE) return;
    const auto hold = std::static_pointer_cast<SkillEffectPlayer>(shared_from_this());
    // Tested before the step: counts 0 to 49 each move 15 px, 750 px in all, and the next frame
    // ends the flight.
    if (!RoleControl::checkLocIsInMap(Point{x(), y()}, 0) || flyCount_ >= FLY_FRAMES) {
        endFlight();
        return;
    }
    setX(x() + (direction_ == RoleConst::LEFT ? -FLY_STEP : FLY_STEP));
    // Checks fall on counts 0, 10, 20, 30 and 40, after that frame's step, so at 15, 165, 315, 465
    // and 615 px from the start.
    if (flyCount_ % FLY_CHECK_EVERY == 0 && flightCaster_) {
        std::weak_ptr<SkillEffectPlayer> weak = hold;
        RoleControl::doTargetIsHit(flightCaster_, group_, hold, [weak](const std::shared_ptr<qv::DisplayObject>&) {
            if (auto projectile = weak.lock()) projectile->endFlight();
        });
        if (!flying_) return;  // the first touch, or a hurt caster, ended it
    }
    ++flyCount_;
}

void SkillEffectPlayer::endFlight() {
    flying_ = false;
    flightCaster_.reset();
    dispose();
}
