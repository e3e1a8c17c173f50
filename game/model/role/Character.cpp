/*
 * Covers a fighter's set-up, HP and head bar, over-time effects, position clamp and delayed steps.
 * A result enters through doHpInfo, which launches the floating number and passes on to
 * doChangeHp; that writes the HP into roleVO, may run doDie, then refreshes the head bar and the
 * HUD. An over-time chain feeds the same path with each counted tick. actionTid and buffTid hold
 * the pending calls, 0 meaning none. prepare has to run before the rest, since it fills roleLoad
 * and roleVO.
 */
#include "game/model/role/Character.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/TimeConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/BloodBar.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/NumberCut.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/RoleControl.h"
#include "game/control/ValueCalcControl.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/buff/Buff.h"
#include "game/model/buff/BuffFactory.h"
#include "game/model/role/UnitStats.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Context.h"

#include <algorithm>
#include <cstdint>

// Needs a shared_ptr that already owns the actor, so it cannot be used in a constructor;
// Hero::create calls init only after make_shared.
std::shared_ptr<Character> Character::self() { return std::static_pointer_cast<Character>(shared_from_this()); }

void Character::prepare(const std::shared_ptr<RoleLoadVO>& spawn, const ResImgVO& sheet, int facing) {
    initGameObj(sheet, facing);
    roleLoad = spawn;
    roleVO = unit_stats::copyTemplate(spawn ? spawn->getRoleId() : 0);
}

void Character::takeSpawnPools() {
    if (!roleLoad || !roleVO) return;
    roleVO->setMaxHp(roleLoad->getHp());
    roleVO->setHp(roleLoad->getHp());
    roleVO->setMaxMag(roleLoad->getMp());
    roleVO->setMag(roleLoad->getMp());
    speed = roleLoad->getSpeed();
}

int Character::opponentSide() const { return type == RoleConst::PLAYER ? RoleConst::NPC : RoleConst::PLAYER; }

// The product is taken in double, so a large HP cannot overflow it. 50 of 100 HP gives half of
// BLOOD_WIDTH; a maximum of 0 or less gives an empty bar instead of a division by zero.
int Character::bloodWidthOf(int hp, int maxHp) {
    if (maxHp <= 0) return 0;
    return ValueCalcControl::cutToInt(static_cast<double>(RoleConst::BLOOD_WIDTH) * hp / maxHp);
}

void Character::setRoleInfo() {
    if (ViewManager::currViewName != ViewConst::VIEW_GAME) return;
    // Dropping the old bar first lets a repeated call replace it instead of stacking a second one.
    if (hpBlood) hpBlood->removeFromParent();
    hpBlood = BloodBar::create(RoleConst::BLOOD_WIDTH, BLOOD_HEIGHT);
    // Centred on the actor's origin and raised by its height up to the cap: a height of 90 puts
    // the bar at -90, one of 200 at -140.
    hpBlood->setPosition(-RoleConst::BLOOD_WIDTH / 2, -std::min(displayH, BLOOD_TOP_MAX));
    hpBlood->bloodColor(type == RoleConst::PLAYER ? FontInfoConfig::COLOR_BLOOD_F : FontInfoConfig::COLOR_BLOOD);
    if (roleVO) hpBlood->bloodWidth(bloodWidthOf(roleVO->getHp(), roleVO->getMaxHp()));
    addChild(hpBlood);
}

void Character::doHpInfo(int result, int value) {
    GameControl::doDisplayMove(GameControl::getNumberSprite(result, value), self(), TimeConst::BLOOD_FLY,
                               PlayTypeConst::POPUP_HP);
    doChangeHp(result, value);
}

void Character::doChangeHp(int result, int value) {
    if (!roleVO || result == RoleConst::DODGE) return;
    // 64 bits keep the sum and the difference from overflowing an int. 30 HP less a hit of 50
    // gives -20, which ends as 0 with a death; 90 plus 30 under a maximum of 100 ends at 100.
    std::int64_t hp = roleVO->getHp();
    if (result == RoleConst::HIT || result == RoleConst::CRIT || result == RoleConst::BUFF_HIT) {
        hp -= value;
        if (hp <= 0) {
            // Written before doDie, so code reached from the death reads 0 and not the HP from
            // before the hit.
            roleVO->setHp(0);
            doDie();
            hp = 0;
        }
    } else if (result == RoleConst::PLUS) {
        hp += value;
    }
    roleVO->setHp(NumberCut::clampToInt(std::min<std::int64_t>(hp, roleVO->getMaxHp())));
    if (hpBlood) hpBlood->bloodWidth(bloodWidthOf(roleVO->getHp(), roleVO->getMaxHp()));

    auto layer = BattleView::hud();
    if (!layer) return;
    if (type == RoleConst::PLAYER) layer->setHpBarValue(objKey, roleVO->getHp(), roleLoad);
    else if (roleLoad && roleLoad->getType() == RoleConst::UNIT_BOSS) layer->setBossHpBarValue(roleLoad, roleVO->getHp());
}

void Character::addBuff(int buffId) {
    if (buffId == 0 || roleBuffSet.containsKey(buffId)) return;
    auto buff = BuffFactory::getInstance().createBuff(buffId);
    if (!buff) return;
    buff->buffResId = buffId;
    buff->startBuff(self());
}

void Character::startContinuedBuff(int buffTime, int countTime, int result, int changeHp) {
    if (FightInfo::gameStatus != GameConst::START) return;
    if (status == RoleConst::DIE) {
        clearCharacter();
        return;
    }
    // A tick of no length would come back at once for ever.
    if (countTime <= 0) return;
    auto chain = std::make_shared<ContinuedChain>();
    // Whole division drops the remainder: 5000 over 2000 gives 2 ticks, the first after 2000 ms. A
    // buffTime shorter than countTime gives none.
    chain->ticks = buffTime / countTime;
    chain->countTime = countTime;
    chain->result = result;
    chain->changeHp = changeHp;
    scheduleContinuedTick(chain);
}

void Character::scheduleContinuedTick(const std::shared_ptr<ContinuedChain>& chain) {
    qv::EventLoop& loop = *qv::context().loop;
    // Cancelling the pending tick is what keeps one chain per actor: a new chain takes the slot
    // and the older one never runs again.
    if (buffTid) loop.cancelCall(buffTid);
    auto actor = self();
    buffTid = loop.callLater(chain->countTime, [actor, chain] { actor->continuedTick(chain); });
}

void Character::continuedTick(const std::shared_ptr<ContinuedChain>& chain) {
    // This call has fired, so its id is dropped first; a non-zero buffTid after doHpInfo then
    // means that a new chain was started.
    buffTid = 0;
    if (status == RoleConst::DIE || chain->count >= chain->ticks) return;
    // Outside START the tick is put off by another countTime without being counted, so a pause
    // uses up none of the effect.
    if (FightInfo::gameStatus == GameConst::START) {
        ++chain->count;
        doHpInfo(chain->result, chain->changeHp);
        if (buffTid) return;  // the change started a chain of its own
    }
    scheduleContinuedTick(chain);
}

void Character::showPopUpMsg(const std::string& text, std::uint32_t color, int size) {
    if (isShowMsg) return;
    isShowMsg = true;
    GameControl::doDisplayMove(UILabel::getNewTxt(text, color, size), self(), TimeConst::FONT_FLY,
                               PlayTypeConst::POPUP_TEXT);
}

void Character::checkisOutMap() {
    if (FightInfo::gameStatus == GameConst::REDEY) return;
    const int w = RoleControl::getMapOffsetW(displayW);
    const double top = MapConst::BG_H + MapConst::MOVE_PADDING_T;
    const double bottom = MapConst::MAP_H - MapConst::MOVE_PADDING_B;
    // The upper bound last, so a field narrower than the margins keeps the actor on it.
    setX(std::min<double>(std::max<double>(x(), w), MapConst::MAP_W - w));
    setY(std::min(std::max(y(), top), bottom));
}

void Character::clearTid() {
    if (actionTid) qv::context().loop->cancelCall(actionTid);
    actionTid = 0;
}

void Character::scheduleAction(double ms, std::function<void()> step) { scheduleInto(actionTid, ms, std::move(step)); }

void Character::scheduleInto(qv::CallId& slot, double ms, std::function<void()> step) {
    if (slot) qv::context().loop->cancelCall(slot);
    // callLater hands back the id only after the lambda is built, so both share a cell that is
    // filled afterwards. The slot is emptied before the step runs, so a successor scheduled by the
    // step keeps its id there.
    auto id = std::make_shared<qv::CallId>(0);
    // The actor held by the call keeps the slot, one of its own fields, valid.
    *id = qv::context().loop->callLater(ms, [actor = self(), at = &slot, id, step = std::move(step)] {
        if (*at == *id) *at = 0;
        step();
    });
    slot = *id;
}
