#pragma once
// Plays the frames of one skill effect from the frame cache on a timer of its own: after
// the effect's start delay, one frame every playSpeed ms, pass after pass, and, for an
// effect on the caster, the cast's hit check on every even frame counter above 3. Ticks
// stand still while the battle is paused; a hurt caster ends the whole effect.
//
// It swaps the cache's pictures in and never copies or frees them.

#include "engine/object/skill/EffectVO.h"
#include "platform/display/Bitmap.h"
#include "platform/loop/EventLoop.h"

#include <functional>
#include <memory>

namespace qv {
class Timer;
}
class Character;

class SingleSkilEffectlPlayer : public qv::Bitmap {
public:
    // Sent by play() on a disposed player, in place of playing.
    static constexpr const char* COMPLETE = "complete";
    static constexpr int FIRST_CHECK_COUNTER = 3;  // hit checks come on even counters above this

    explicit SingleSkilEffectlPlayer(std::shared_ptr<const EffectVO> effect);
    ~SingleSkilEffectlPlayer() override;
    static std::shared_ptr<SingleSkilEffectlPlayer> create(std::shared_ptr<const EffectVO> effect) {
        return std::make_shared<SingleSkilEffectlPlayer>(std::move(effect));
    }

    // Starts the timer after the start delay (at once when it is 0); the first frame shows
    // one period later.
    void play();
    void stop();
    // Stops and releases the timer, forgets a pending start and leaves the parent.
    void dispose();
    bool disposed() const { return disposed_; }

    const std::shared_ptr<const EffectVO>& effect() const { return effect_; }
    int counter() const { return counter_; }
    int passes() const { return passes_; }

    // The caster whose hurt ends the effect, held weakly: an effect on the caster sits
    // inside the caster's own figure.
    std::weak_ptr<Character> srcCharacter;
    // The hit check run on the hit-check ticks of an effect on the caster.
    std::function<void()> callBack;
    // Run when the last pass has ended.
    std::function<void()> endCallBack;

private:
    void onTick();
    void showFrame(int index);

    std::shared_ptr<const EffectVO> effect_;
    std::unique_ptr<qv::Timer> timer_;
    qv::CallId startCall_ = 0;
    int counter_ = 0;
    int passes_ = 0;
    bool disposed_ = false;
};
