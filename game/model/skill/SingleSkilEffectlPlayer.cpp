#include "game/model/skill/SingleSkilEffectlPlayer.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/SkillConst.h"
#include "game/constant/GameConst.h"
#include "game/model/FightInfo.h"
#include "game/model/role/Character.h"
#include "game/model/skill/SkillEffectPlayer.h"
#include "platform/core/Context.h"
#include "platform/display/Event.h"
#include "platform/loop/Timer.h"

#include <string>

namespace {
qv::EventLoop& loop() { return *qv::context().loop; }
}  // namespace

SingleSkilEffectlPlayer::SingleSkilEffectlPlayer(std::shared_ptr<const EffectVO> effect)
    : effect_(effect ? std::move(effect) : std::make_shared<const EffectVO>()) {
    setMouseEnabled(false);
    // The timer is the player's own, so its ticks never keep the player alive.
    timer_ = std::make_unique<qv::Timer>(loop(), effect_->getPlaySpeed(), [this] { onTick(); });
}

SingleSkilEffectlPlayer::~SingleSkilEffectlPlayer() {
    if (startCall_) loop().cancelCall(startCall_);
}

void SingleSkilEffectlPlayer::play() {
    if (disposed_) {
        qv::Event complete(COMPLETE);
        dispatchEvent(complete);
        return;
    }
    if (startCall_) return;  // already waiting to start
    const int delay = effect_->getStartDelay();
    if (delay <= 0) {
        timer_->start();
        return;
    }
    std::weak_ptr<SingleSkilEffectlPlayer> weak = std::static_pointer_cast<SingleSkilEffectlPlayer>(shared_from_this());
    startCall_ = loop().callLater(delay, [weak] {
        auto player = weak.lock();
        if (!player) return;
        player->startCall_ = 0;
        if (!player->disposed_) player->timer_->start();
    });
}

void SingleSkilEffectlPlayer::stop() {
    if (timer_) timer_->stop();
}

void SingleSkilEffectlPlayer::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Callers copy a callback before running it, so dropping them here is safe even from inside one;
    // it also breaks any cycle a callback holding its own player would make.
    callBack = nullptr;
    endCallBack = nullptr;
    if (startCall_) loop().cancelCall(startCall_);
    startCall_ = 0;
    // Safe inside the timer's own tick: destroying a timer unregisters it.
    timer_.reset();
    removeFromParent();
}

void SingleSkilEffectlPlayer::showFrame(int index) {
    const std::shared_ptr<FrameList>* list = BitmapInfo::resBdList.find(effect_->getId());
    if (!list || !*list || index < 0 || static_cast<std::size_t>(index) >= (*list)->size()) return;
    const FrameEntry& entry = (**list)[static_cast<std::size_t>(index)];
    if (!entry.bitmap) return;
    setBitmapData(entry.bitmap);
    setPosition(effect_->getOffsetX() - effect_->getDisplayW() / 2.0 + entry.x,
                effect_->getOffsetY() - effect_->getDisplayH() + entry.y);
}

void SingleSkilEffectlPlayer::onTick() {
    if (disposed_ || FightInfo::gameStatus == GameConst::PAUSE) return;
    // A step below may dispose this player or its container; both stay valid until the
    // tick is over.
    const auto hold = std::static_pointer_cast<SingleSkilEffectlPlayer>(shared_from_this());
    if (auto caster = srcCharacter.lock(); caster && caster->status == RoleConst::HURT) {
        if (auto holder = std::dynamic_pointer_cast<SkillEffectPlayer>(parentPtr())) holder->dispose();
        else dispose();
        return;
    }
    showFrame(counter_);
    ++counter_;
    if (counter_ > effect_->getEffectFrame()) {
        counter_ = 0;
        ++passes_;
        if (effect_->getLoop() > 0 && passes_ >= effect_->getLoop()) {
            timer_->stop();
            if (endCallBack) {
                const auto ended = endCallBack;  // the callback may replace or drop its own holder
                ended();
            }
        }
        return;
    }
    if (counter_ > FIRST_CHECK_COUNTER && counter_ % 2 == 0 && effect_->getStatu() == SkillConst::START && callBack) {
        const auto check = callBack;
        check();
    }
}
