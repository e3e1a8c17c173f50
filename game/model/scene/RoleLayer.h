#pragma once
// The layer of the scene that holds the actors, the flight and hit effects of skills and
// the way-point markers. It places a scene's actors (the party walking in from the left
// edge, the normal enemies, the bosses of a last scene), every respawned enemy and every
// revived hero, keys and registers each, and starts the fight when the party has arrived.
// The container itself takes no touches.

#include "engine/iface/IRoleLayer.h"
#include "engine/utils/Point.h"
#include "platform/display/Container.h"

#include <functional>
#include <memory>

class Character;
class EffectGroup;
class Hero;
class RoleLoadVO;
class SkillEffectPlayer;
class StartLoad;

class RoleLayer : public qv::Container, public IRoleLayer {
public:
    static constexpr int NPC_START_X_MIN = 600;
    static constexpr int BOSS_X = 800;
    static constexpr int BOSS_Y = 517;
    static constexpr int NPC_FIRST_AI_MS = 1000;

    static std::shared_ptr<RoleLayer> create();

    // The main menu's party walks in; each arrival there sets END.
    void initMainRole() override;
    // A battle scene: new registries, the party, sceneCount normal enemies at random points,
    // and in the last scene the bosses with their HUD bars.
    void initGameRole() override;
    // Places one actor of the side: a hero walks in from the left edge to its start point,
    // an enemy stands at its start point facing left and starts its AI a second later.
    void addCharacter(const std::shared_ptr<StartLoad>& list, const std::shared_ptr<RoleLoadVO>& record);
    // A revived hero, standing at the point: no walk-in, no arrival.
    void addHero(const std::shared_ptr<StartLoad>& list, const std::shared_ptr<RoleLoadVO>& record, Point point);
    // The three phases of a skill's effect (RoleLayerEffects.cpp). The effect on the caster
    // goes into the caster's figure and becomes effectPlayer; a melee group's check runs on
    // its hit-check ticks, an area group's once, 500 ms in. Nothing without the phase's effect.
    void playStart(const std::shared_ptr<EffectGroup>& group, const std::shared_ptr<Character>& caster,
                   std::function<void()> check = nullptr);
    // The projectile, flying from the caster's position.
    void playFly(const std::shared_ptr<EffectGroup>& group, const std::shared_ptr<Character>& caster);
    // The hit effect on the hit actor, where it stands, facing as the attacker.
    void playHit(const std::shared_ptr<EffectGroup>& group, const std::shared_ptr<Character>& attacker,
                 const std::shared_ptr<Character>& target);

    static constexpr int AREA_CHECK_MS = 500;
    // The effect on a caster made last; the cast's hit checks read it.
    std::shared_ptr<SkillEffectPlayer> effectPlayer;

private:
    // The actor's key is made from its side's list and its record; the actor goes into the
    // registry under it. The one place every placement passes.
    void registerActor(const StartLoad& list, const RoleLoadVO& record, const std::shared_ptr<Character>& actor);
    // The walk-in of a party member has ended (or was refused).
    void onArrival(const std::shared_ptr<Hero>& hero);
    // Starts the fight once every party member placed in battle has arrived.
    void startWhenAllArrived();

    // Party members of this layer that have finished their walk-in.
    int endCount = 0;
    // Party members placed in battle, and whether the party is still being placed.
    int partyPlaced_ = 0;
    bool placingParty_ = false;
    bool started_ = false;
};
