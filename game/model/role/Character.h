#pragma once
// A fighter on the battlefield, hero or enemy: the head HP bar, HP changes with their
// floating numbers, damage and healing over time, buffs, text pop-ups, the clamp to the
// walkable ground, and the action state machine (Character.cpp has the first part,
// CharacterActions.cpp the actions, CharacterMotion.cpp the per-frame steps).
//
// Lifetimes: actors are shared. Every one-shot call and tween that an actor starts holds
// it and re-checks its state when it runs, doing nothing on a DIE actor (the death fade
// aside, whose second clearing is harmless); the animation timer is the object's own and
// holds nothing. After clearCharacter an actor is DIE, off the tree, its timer stopped
// and its AI step cancelled, and still a valid object for whatever holds it.

#include "engine/ui/JoyStickReport.h"
#include "engine/utils/Point.h"
#include "game/model/role/ICharacter.h"
#include "game/model/role/Role.h"
#include "game/model/record/RoleLoadVO.h"
#include "platform/loop/EventLoop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class BloodBar;
class EffectGroup;

class Character : public Role, public ICharacter {
public:
    static constexpr int BLOOD_HEIGHT = 5;
    static constexpr int BLOOD_TOP_MAX = 140;  // taller sheets get the bar at this height
    static constexpr int HURT_GUARD_MS = 400;
    static constexpr int NPC_RESUME_MS = 1000;
    static constexpr int DIE_FADE_DELAY_MS = 700;
    static constexpr int DIE_FADE_MS = 500;
    static constexpr double DIE_ALPHA = 0.1;
    static constexpr double HURT_TINT = 0.6;
    static constexpr int SPRINT_FRAMES = 15;
    static constexpr int SPRINT_FACTOR = 3;
    static constexpr int GLIDE_STEP = 5;
    static constexpr int JUMP_RISE_FRAMES = 20;
    static constexpr int COMBO_SOUND = 6;  // the sound of every combo segment after the first
    static constexpr std::uint32_t POPUP_COLOR = 0x9933CC;

    // --- the fighter ------------------------------------------------------------------
    // The head HP bar, only in the battle view.
    void setRoleInfo() override;
    // A floating number for every result, then the change of HP.
    void doHpInfo(int result, int value) override;
    void doChangeHp(int result, int value);
    // Starts the buff unless the id is 0 or the buff is already on this actor.
    void addBuff(int buffId);
    // Damage or healing every countTime ms, buffTime / countTime times, counted only in
    // START; one chain per actor. On a DIE actor it clears the actor instead.
    void startContinuedBuff(int buffTime, int countTime, int result, int changeHp);
    // One text in flight per actor; further ones are dropped while it flies.
    void showPopUpMsg(const std::string& text, std::uint32_t color = POPUP_COLOR, int size = 22);
    // Holds the actor on the walkable ground, except while the battle is getting ready.
    void checkisOutMap();
    // Cancels the pending AI step, and nothing else.
    void clearTid();
    // The next AI step, ms from now, in place of the pending one (kept in actionTid, so
    // clearTid cancels it). The call holds the actor until it runs.
    void scheduleAction(double ms, std::function<void()> step);
    // The fill width of the head bar for the HP.
    static int bloodWidthOf(int hp, int maxHp);

    // --- actions ----------------------------------------------------------------------
    void doNormal() override;
    void doMove() override;
    void doAutoMove();
    void waitAction();
    void stopAtkQueue();
    void doAttack() override;
    void doActionAttack();
    void doSkillAttack(int kind, int soundId);
    void doHurt(const std::shared_ptr<Character>& atkCharacter, int result, int changeHp) override;
    void doRepel(int frames, int pixels);
    void doDie() override;
    void doClear();
    void clearCharacter();
    // What a kind of fighter does at its death, after it has left the registry.
    virtual void roleDie() {}
    void doSprint(const JoyStickReport& report);
    void doJump();
    void startGlide(int frames);
    // The AI's hooks.
    void moveFun();
    void moveAction();
    void moveToCharacter(const std::shared_ptr<Character>& target, double dist);

    // --- per driver frame, in START -----------------------------------------------------
    void roleSprint();
    void roleRepel();
    void roleGlide();
    void roleJump();

    Point position() const { return Point{x(), y()}; }
    std::shared_ptr<Character> self();

    int playerID = 0;
    // The shared spawn record (the HUD finds cards by its identity).
    std::shared_ptr<RoleLoadVO> roleLoad;
    std::shared_ptr<BloodBar> hpBlood;
    int currSkillType = 0;
    std::shared_ptr<EffectGroup> effect;
    int actionStatus = 0;  // the movement overlay
    bool isRobot = false;
    bool isShowMsg = false;
    // Held weakly: two actors aiming at each other keep nothing alive.
    std::weak_ptr<Character> targetRole;
    int frameCount = 0;  // driver frames of the current glide, knock-back or sprint
    int maxCount = 0;
    int repelValue = 15;
    int jumpCount = 0;
    qv::CallId actionTid = 0;  // the pending AI step
    qv::CallId buffTid = 0;    // the pending over-time tick
    // A resume after a cast in reach is waiting; a robot schedules one at a time.
    bool castResumePending = false;
    // Skill id, or the sprint's slot, to the clock's ms of its last use.
    HashMap<std::int64_t> skillReleaseTimeSet;
    Point rolePoint{0, 0};
    Point movePoint{0, 0};

protected:
    // The first steps of a kind's construction: the sheet with the facing, the spawn
    // record, and a copy of the unit's template.
    void prepare(const std::shared_ptr<RoleLoadVO>& spawn, const ResImgVO& sheet, int facing);
    // HP and MP (as value and maximum, the maxima first: the MP setter caps) and the speed
    // of the spawn record.
    void takeSpawnPools();
    // Runs the step ms from now in place of the call pending under `slot` (one of this
    // actor's call ids), which keeps the new id until the call runs. The call holds the actor.
    void scheduleInto(qv::CallId& slot, double ms, std::function<void()> step);
    // Cancels the loops a kind of fighter runs besides its AI step (a hero's heartbeat).
    virtual void stopOwnLoops() {}
    void onRowPlayedOnce() override;
    void onRowCleared() override { clearCharacter(); }
    void onComboHitFrame() override;

private:
    struct ContinuedChain {
        int ticks = 0;
        int count = 0;
        int countTime = 0;
        int result = 0;
        int changeHp = 0;
    };
    void scheduleContinuedTick(const std::shared_ptr<ContinuedChain>& chain);
    void continuedTick(const std::shared_ptr<ContinuedChain>& chain);
    void endHurt(std::uint64_t hurt);
    void drawTrail(int time, int interval);
    int opponentSide() const;

    std::optional<JoyStickReport> joyObj_;  // the report of the current sprint
    std::uint64_t hurtCount_ = 0;           // which hurt a 400 ms end belongs to
    bool deathHandled_ = false;
};
