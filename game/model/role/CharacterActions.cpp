// The action state machine of Character: idle, moving, the normal attack and its combo,
// skills, hurts, death and clearing, sprints, glides and the jump, and the AI's hooks.

#include "game/model/role/Character.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/SkillConst.h"
#include "engine/manager/SoundManager.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/ui/JoyStick.h"
#include "engine/utils/GameEffectUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/RoleControl.h"
#include "game/control/SkillControl.h"
#include "game/control/ValueCalcControl.h"
#include "game/control/DrawFactory.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/role/Hero.h"
#include "game/model/scene/GameScene.h"
#include "game/view/BattleView.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"

#include <cmath>
#include <cstdlib>

namespace {

// roleGlide moves GLIDE_STEP, 5, per counted frame, so 10 frames carry the actor 50 and the long
// glide's 35 carry it 175, less whatever the map edge takes away.
constexpr int kGlideFrames = 10;
constexpr int kLongGlideFrames = 35;     // the third segment's
constexpr int kTrailMs = 500;
constexpr int kLongTrailMs = 1400;
constexpr int kSprintTrailMs = 400;
constexpr int kTrailEveryMs = 80;
constexpr int kSprintTrailEveryMs = 50;
constexpr int kChaseLineUpDist = 200;    // closer than this, line up vertically first

qv::EventLoop& loop() { return *qv::context().loop; }

bool running() { return FightInfo::gameStatus == GameConst::START; }

// The battle scene's item layer, where trails are drawn; none before a battle is built.
std::shared_ptr<qv::Container> trailLayer() {
    auto scene = BattleView::scene();
    return scene ? scene->itemLayer : nullptr;
}

}  // namespace

// --- idle and moving ------------------------------------------------------------------

void Character::doNormal() {
    // Has to be tested before the status is overwritten below. An enemy coming out of a hurt gets
    // its next move a second later; the game status is checked when the call fires, and moveAction
    // itself turns away a dead actor.
    if (type == RoleConst::NPC && status == RoleConst::HURT) {
        auto actor = self();
        loop().callLater(NPC_RESUME_MS, [actor] {
            if (running()) actor->moveAction();
        });
    }
    status = RoleConst::NORMAL;
    stopAtkQueue();
    playAnima(RoleConst::NORMAL, PlayTypeConst::LOOP_YES);
}

void Character::doMove() {
    // Entered from NORMAL only, so a move order cannot break off an attack, a hurt or a sprint,
    // and repeated orders do not restart the walking row.
    if (status != RoleConst::NORMAL || !isMayMove) return;
    status = RoleConst::MOVE;
    playAnima(RoleConst::MOVE, PlayTypeConst::LOOP_YES);
}

void Character::doAutoMove() {
    if (status != RoleConst::NORMAL || !isMayMove) return;
    // Shows the same row as MOVE but is a separate status: doAttack and moveToCharacter both do
    // nothing while it lasts.
    status = RoleConst::AUTO_MOVE;
    playAnima(RoleConst::MOVE, PlayTypeConst::LOOP_YES);
}

void Character::waitAction() { doNormal(); }

void Character::stopAtkQueue() {
    pressAtkQueue.clear();
    // The glide, knock-back and sprint count with this same field, so a caller that starts one of
    // them must do so after this call, as doHurt does.
    frameCount = 0;
}

// --- attacks --------------------------------------------------------------------------

void Character::doAttack() {
    // The queue holds segment numbers from 1 to table size - 1: the front is the one playing, the
    // back the last one asked for. With table[1] at 8, a second press counts from frame 6 on and
    // queues segment 2; with table[2] at 16, a third counts from frame 14.
    if (hasComboTable() && status != RoleConst::HURT) {
        const auto& table = *atkAnimaFrame;
        const int next = pressAtkQueue.empty() ? 1 : pressAtkQueue.back() + 1;
        if (next < static_cast<int>(table.size())) {
            // A later press counts only in the last three frames of the last queued segment.
            if (pressAtkQueue.empty() || frame >= table[static_cast<std::size_t>(pressAtkQueue.back())] - 2)
                pressAtkQueue.push_back(next);
        }
    }
    // During an attack a press can only lengthen the queue; onRowPlayedOnce starts the queued
    // segment when the current row ends.
    if (status != RoleConst::NORMAL && status != RoleConst::MOVE) return;
    status = RoleConst::ATTACK;
    playAnima(RoleConst::ATTACK, PlayTypeConst::LOOP_NO);
    // The queue is empty here for a fighter without a combo table, whose attack therefore has
    // neither glide nor trail.
    if (!pressAtkQueue.empty()) {
        startGlide(kGlideFrames);
        drawTrail(kTrailMs, kTrailEveryMs);
    }
}

void Character::doSkillAttack(int kind, int soundId) {
    if (kind == SkillConst::SKILL_ATTACK) {
        // Tested before doAttack fills the queue, so the skill's sound marks the start of a combo;
        // doActionAttack plays COMBO_SOUND for the later segments.
        if (pressAtkQueue.empty()) SoundManager::playSkillSound(soundId);
        doAttack();
        // A robot plays the whole combo.
        if (isRobot && hasComboTable() && pressAtkQueue.size() == 1)
            for (int segment = 2; segment < static_cast<int>(atkAnimaFrame->size()); ++segment)
                pressAtkQueue.push_back(segment);
        return;
    }
    int row = -1;
    if (kind == SkillConst::SKILL_EX1) row = RoleConst::SKILL_ATTACK_1;
    else if (kind == SkillConst::SKILL_EX2) row = RoleConst::SKILL_ATTACK_2;
    else if (kind == SkillConst::SKILL_SPL) row = RoleConst::SKILL_SPL_ATTACK;
    // A kind with no row of its own ends here, without a sound.
    if (row < 0) return;
    // A sheet that lacks the skill's row falls back to the normal attack.
    if (!hasRow(row)) {
        doAttack();
        return;
    }
    if (status == RoleConst::NORMAL || status == RoleConst::MOVE) {
        // The row number doubles as the status, so the skill blocks moves and new attacks until
        // onRowPlayedOnce returns the actor to NORMAL.
        status = row;
        playAnima(row, PlayTypeConst::LOOP_NO);
    }
    SoundManager::playSkillSound(soundId);
}

void Character::doActionAttack() {
    status = RoleConst::ATTACK;
    playAnima(RoleConst::ATTACK, PlayTypeConst::LOOP_NO);
    SoundManager::playSkillSound(COMBO_SOUND);
    // onRowPlayedOnce has already removed the finished segment, so the front is the one starting
    // now.
    if (!pressAtkQueue.empty() && pressAtkQueue.front() == 3) {
        startGlide(kLongGlideFrames);
        drawTrail(kLongTrailMs, kTrailEveryMs);
    } else {
        startGlide(kGlideFrames);
        drawTrail(kTrailMs, kTrailEveryMs);
    }
    // Only the main hero turns between segments: by the stick, or toward its target.
    if (static_cast<Character*>(FightInfo::mainHero.get()) != this) return;
    if (!isRobot) {
        const auto& report = SkillControl::joyObj;
        // A stick at rest, or one whose direction is neither left nor right, keeps the current
        // facing.
        if (!report || !report->direction) return;
        const int id = JoyStick::getDirectionID(*report->direction);
        if (id == JoyStick::LEFT) direction(RoleConst::LEFT);
        else if (id == JoyStick::RIGHT) direction(RoleConst::RIGHT);
    } else if (auto target = targetRole.lock()) {
        direction(target->x() < x() ? RoleConst::LEFT : RoleConst::RIGHT);
    }
}

void Character::drawTrail(int time, int interval) {
    DrawFactory::getInstance().drawDisplayEffect(self(), avatar, trailLayer(), direction(), time, interval);
}

void Character::onRowPlayedOnce() {
    // Without this a row that ends on a dead actor would bring it back to NORMAL.
    if (status == RoleConst::DIE) return;
    if (pressAtkQueue.empty()) {
        doNormal();
    } else if (status == RoleConst::ATTACK) {
        // A queue of 1, 2 loses the 1 and goes on with segment 2; once that ends too, the queue is
        // empty and the actor idles.
        pressAtkQueue.erase(pressAtkQueue.begin());
        if (pressAtkQueue.empty()) doNormal();
        else doActionAttack();
    }
}

void Character::onComboHitFrame() {
    if (!roleVO) return;
    if (auto group = SkillEffectCollectionInstance::getInstance().getEffectById(roleVO->getSkillNor()))
        RoleControl::doTargetIsHit(self(), group, nullptr, nullptr);
}

// --- hurt and death -------------------------------------------------------------------

void Character::doHurt(const std::shared_ptr<Character>& atkCharacter, int result, int changeHp) {
    // Set before the HP change, because that can end in doDie: set afterwards, it would overwrite
    // DIE and the check further down would miss the death.
    status = RoleConst::HURT;
    const std::uint64_t hurt = ++hurtCount_;
    // The sign of changeHp is dropped, and the result alone decides whether HP falls or rises. abs
    // works on a double since the smallest int has no positive counterpart.
    doHpInfo(result, ValueCalcControl::cutToInt(std::abs(static_cast<double>(changeHp))));
    stopAtkQueue();
    SoundManager::playHitSound();
    if (atkCharacter && atkCharacter->roleVO) {
        // The steal is a fixed amount per hurt, not a share of the damage: 12 gives back 12. An
        // attacker that has died meanwhile is not healed, though its MP still grows by 2.
        if (atkCharacter->status != RoleConst::DIE && atkCharacter->roleVO->getHpSteal() > 0)
            atkCharacter->doHpInfo(RoleConst::PLUS, atkCharacter->roleVO->getHpSteal());
        atkCharacter->roleVO->setMag(atkCharacter->roleVO->getMag() + 2);
    }
    if (status == RoleConst::DIE) {
        // Out of the registry already, so the driver moves it no more.
        GameEffectUtil::toChangeColor(animaContainer, 0, FontInfoConfig::COLOR_RED, HURT_TINT);
        return;
    }
    // Read from the attacker's queue: segment 4 pushes for 10 frames of 30, up to 300 in all, any
    // other hit for 5 frames of 15, up to 75.
    const bool heavy = atkCharacter && !atkCharacter->pressAtkQueue.empty() && atkCharacter->pressAtkQueue.front() == 4;
    if (heavy) doRepel(10, 30);
    else doRepel(5, 15);
    if (hasRow(RoleConst::HURT)) playAnima(RoleConst::HURT, PlayTypeConst::LOOP_NO);
    else playAnima(RoleConst::NORMAL, PlayTypeConst::LOOP_YES);
    // roleRepel compares against this point to push away from the attacker.
    if (atkCharacter) movePoint = atkCharacter->position();
    auto actor = self();
    loop().callLater(HURT_GUARD_MS, [actor, hurt] { actor->endHurt(hurt); });
}

// The end of one hurt. A later hurt has its own end; a character that has left HURT
// meanwhile (a short hurt row ended, then it attacked or moved) keeps its state.
void Character::endHurt(std::uint64_t hurt) {
    // With hurts at 0 and 100 ms, the call at 400 carries the older number and returns; the one at
    // 500 removes the tint. Otherwise the first would cut the second short.
    if (hurt != hurtCount_ || status == RoleConst::DIE) return;
    GameEffectUtil::toChangeColor(animaContainer, 0, 0, 0);
    if (status == RoleConst::HURT) status = RoleConst::NORMAL;
    if (!isRobot) return;
    auto actor = self();
    // A robot gets a second wait of the same length, so it moves again about 800 ms after the hit.
    loop().callLater(HURT_GUARD_MS, [actor] {
        if (running()) actor->moveAction();
    });
}

void Character::doRepel(int frames, int pixels) {
    frameCount = 0;
    maxCount = frames;
    repelValue = pixels;
    // actionStatus holds one overlay at a time, so a knock-back takes the place of a glide in
    // progress.
    actionStatus = RoleConst::ACTION_REPEL;
    GameEffectUtil::toChangeColor(animaContainer, 0, FontInfoConfig::COLOR_RED, HURT_TINT);
}

void Character::doDie() {
    // Further damage at 0 HP comes here again; the flag makes the death run once even if the
    // status has changed since. An actor already cleared is DIE too and skips all of this.
    if (deathHandled_ || status == RoleConst::DIE) return;
    deathHandled_ = true;
    status = RoleConst::DIE;
    playAnima(RoleConst::HURT, PlayTypeConst::LOOP_NO);
    // Only this actor's own entry: a later scene may reuse the key.
    if (auto list = GameInfo::roleList; list && list->getValue(objKey).get() == this) list->remove(objKey);
    qv::log::step("die " + objKey);
    roleDie();
    auto actor = self();
    // The body stays for 700 ms, then fades for 500, so it is cleared about 1200 ms after the
    // death.
    loop().callLater(DIE_FADE_DELAY_MS, [actor] { actor->doClear(); });
}

void Character::doClear() {
    auto actor = self();
    GameEffectUtil::toAlpha(actor, DIE_ALPHA, DIE_FADE_MS, [actor] { actor->clearCharacter(); });
}

void Character::clearCharacter() {
    clearTid();
    stopOwnLoops();
    removeBuffAnimation();
    // Hurt ends, resumes and over-time ticks still waiting are not cancelled here; they find DIE
    // when they run and return.
    status = RoleConst::DIE;
    targetRole.reset();
    effect.reset();
    clearObject();
}

// --- sprint, glide and jump -----------------------------------------------------------

void Character::doSprint(const JoyStickReport& report) {
    frameCount = 0;
    joyObj_ = report;
    if (!report.direction) return;
    // A direction with x at 0, straight up or down, faces left.
    direction(report.direction->x > 0 ? RoleConst::RIGHT : RoleConst::LEFT);
    status = RoleConst::SPRINT;
    playAnima(RoleConst::MOVE, PlayTypeConst::LOOP_YES);
    drawTrail(kSprintTrailMs, kSprintTrailEveryMs);
}

void Character::startGlide(int frames) {
    // Only the overlay is set: roleGlide moves the actor as long as the status is ATTACK.
    maxCount = frames;
    frameCount = 0;
    actionStatus = RoleConst::ACTION_GLIDE;
}

void Character::doJump() {
    if (actionStatus != 0) return;
    jumpCount = 0;
    jumpSpeed = RoleConst::JUMP_SPEED;
    status = RoleConst::MOVE;
    playAnima(RoleConst::JUMP, PlayTypeConst::LOOP_NO);
    actionStatus = RoleConst::ACTION_JUMP;
    // The first step is taken at once instead of on the driver's next frame.
    roleJump();
}

// --- the AI's hooks -------------------------------------------------------------------

void Character::moveFun() {
    if (isMayMove) RoleControl::checkAttackDist(self());
}

void Character::moveAction() {
    // A resume that comes after the death does nothing.
    if (status == RoleConst::DIE) return;
    if (FightInfo::gameStatus == GameConst::PAUSE || FightInfo::gameStatus == GameConst::REDEY) return;
    if (!GameInfo::roleList) return;
    // Has an effect only from NORMAL, but a robot goes on to choose its skill in the other living
    // states as well.
    doMove();
    if (!isRobot) return;
    SkillControl::setCharacterCurrSkill(self());
    // A target that is still in view is kept; only a hiding one is exchanged for a near opponent.
    if (auto target = targetRole.lock(); target && target->isHiding)
        targetRole = RoleControl::getNearCharacter(self(), opponentSide(), MapConst::MAP_W);
}

void Character::moveToCharacter(const std::shared_ptr<Character>& target, double dist) {
    if (!target || target->status == RoleConst::DIE || status != RoleConst::MOVE) return;
    rolePoint = position();
    // At a distance of 150 with a vertical gap above GRID_SIZE, the goal is the actor's own x and
    // the target's y, a purely vertical step. At 250, or once the gap is small, it heads straight
    // for the target.
    const bool lineUp = dist < kChaseLineUpDist && behavior != RoleConst::BEHAVIOR_TIMID &&
                        std::abs(target->y() - y()) > MapConst::GRID_SIZE;
    movePoint = Point{lineUp ? x() : target->x(), target->y()};
    JoyStickReport step = RoleControl::getMoveObj(rolePoint, movePoint);
    // Only x is turned round: (0.8, 0.6) becomes (-0.8, 0.6), so a timid actor backs off sideways
    // while still closing in on the target's row.
    if (behavior == RoleConst::BEHAVIOR_TIMID && step.direction) step.direction->x = -step.direction->x;
    RoleControl::doCharacterMove(self(), step);
}
