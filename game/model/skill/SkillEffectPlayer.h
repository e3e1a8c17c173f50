#pragma once
// One phase of a skill's effect as shown: a main player for the effect and one player per
// sub-effect (the hit effect of the group it names, at its own delay and offsets),
// mirrored for a caster facing left. With the play type OVER_CLEAR it disposes itself
// once every player has ended; with another it stays, showing the last pictures.
//
// As a projectile (startFlySkill) it flies 15 px a frame in its direction for at most 50
// frames, checking for hits on every tenth frame, and ends at the first touch, at the
// field's edge, or when its caster is hurt. It holds its caster until the flight ends.
//
// A player or the container may be disposed from inside its own tick, callback or flight
// step; each step tests for that before it goes on. Leaving the stage (a cleared layer, a
// caster's figure taken away) disposes it. It takes no pointer input.

#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/object/skill/Effect.h"
#include "game/model/skill/SingleSkilEffectlPlayer.h"
#include "platform/display/Container.h"

#include <memory>
#include <vector>

namespace qv {
class BitmapData;
}
class Character;
class EffectGroup;

class SkillEffectPlayer : public qv::Container {
public:
    static constexpr int FLY_STEP = 15;         // px a frame
    static constexpr int FLY_FRAMES = 50;
    static constexpr int FLY_CHECK_EVERY = 10;  // frames between hit checks

    SkillEffectPlayer(std::shared_ptr<Effect> effect, int direction, std::shared_ptr<EffectGroup> group);
    // Builds the players; a sub-effect whose group or hit effect is missing ends the
    // building there, and the later sub-effects are left out.
    static std::shared_ptr<SkillEffectPlayer> create(std::shared_ptr<Effect> effect, int direction = RoleConst::LEFT,
                                                     std::shared_ptr<EffectGroup> group = nullptr);

    const std::shared_ptr<SingleSkilEffectlPlayer>& mainPlayer() const { return mainPlayer_; }
    void mainPlayer(std::shared_ptr<SingleSkilEffectlPlayer> player) { mainPlayer_ = std::move(player); }
    const std::vector<std::shared_ptr<SingleSkilEffectlPlayer>>& subPlayers() const { return subPlayers_; }

    // The main player, then each sub-player.
    void play(int playType = PlayTypeConst::OVER_CLEAR);
    void stop();
    void dispose();
    bool disposed() const { return disposed_; }
    // The picture the main player shows now; none after disposal.
    std::shared_ptr<qv::BitmapData> mainSource() const;
    // Makes it a projectile, flying on the per-frame event.
    void startFlySkill();
    bool flying() const { return flying_; }

    int direction() const { return direction_; }
    const std::shared_ptr<EffectGroup>& group() const { return group_; }

private:
    void build();
    void adopt(const std::shared_ptr<SingleSkilEffectlPlayer>& player);
    void playerEnded();
    void flyFrame();
    void endFlight();

    std::shared_ptr<Effect> effect_;
    std::shared_ptr<EffectGroup> group_;
    int direction_;
    int playType_ = PlayTypeConst::OVER_CLEAR;
    std::shared_ptr<SingleSkilEffectlPlayer> mainPlayer_;
    std::vector<std::shared_ptr<SingleSkilEffectlPlayer>> subPlayers_;
    int running_ = 0;
    int flyCount_ = 0;
    bool flying_ = false;
    std::shared_ptr<Character> flightCaster_;  // held until the flight ends
    bool disposed_ = false;
};
