/*
 * Runs the life of a buff on a fighter: aura, name pop-up, HUD icon, barred abilities, countdown
 * and removal. A subclass's startBuff shows the buff with addBuffMc, sets its effects and calls
 * buffHandle, which starts a chain of timed ticks on the event loop. The last tick calls endBuff,
 * where the subclass undoes its effects and calls removeRoleBuff to pick the next aura. The
 * bearer's roleBuffSet is the shared state behind the aura and the HUD row, so both are refreshed
 * when a buff comes or goes.
 */
#include "game/model/buff/Buff.h"

#include "engine/conf/FightConst.h"
#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/TimeConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/NumberCut.h"
#include "engine/utils/ResourceUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/FightControl.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/buff/GameBuff.h"
#include "game/model/role/Character.h"
#include "game/model/role/Hero.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/display/Container.h"
#include "platform/loop/EventLoop.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

void trace(const char* what, int id, const Character& role) {
    qv::log::step(std::string("buff ") + what + " " + std::to_string(id) + " " + role.objKey);
}

// The HUD row of a party fighter: the head card for the profile's main hero, else the
// card of the partner whose spawn record stands at position i (from 1) of the party.
std::shared_ptr<qv::Container> buffRowOf(const Character& role, UILayer& hud) {
    if (role.type != RoleConst::PLAYER || !role.roleVO || !UserInfo::userVO) return nullptr;
    const int unit = role.roleVO->getRoleId();
    if (unit == UserInfo::userVO->getMainHero()) return hud.headView ? hud.headView->buffBox : nullptr;
    if (!role.roleLoad || !UserInfo::userVO->getPartnerHeros().containsKey(unit)) return nullptr;
    const auto& party = FightControl::playerRoleList;
    for (std::size_t i = 1; i < party.size(); ++i) {
        // Matched by identity of the spawn record, not by unit id. The loop skips position 0, so
        // the record at position 2 gets partner card 1.
        if (party[i] != role.roleLoad) continue;
        auto card = hud.partnerCard(static_cast<int>(i - 1));
        return card ? card->buffBox : nullptr;  // an empty card has no row
    }
    return nullptr;
}

}  // namespace

void Buff::readBuffTexts(std::string_view className) {
    // For "BinDongBuff" the keys are "BuffBinDongBuff_Name" and "BuffBinDongBuff_Desc".
    const std::string kind = "Buff" + std::string(className);
    buffName = ResourceUtil::getLanguageStr(kind + "_Name");
    buffDesc = ResourceUtil::getLanguageStr(kind + "_Desc");
    // A lookup the bundle cannot answer gives the key back.
    nameFound_ = !buffName.empty() && buffName != kind + "_Name";
}

void Buff::buffHandle(const std::shared_ptr<Character>& role) {
    if (!role) return;
    trace("start", buffResId, *role);
    // The start is traced even when no countdown follows, as for a dead bearer or a battle not in
    // START.
    if (FightInfo::gameStatus != GameConst::START || role->status == RoleConst::DIE) return;
    // Each start gets its own counter, so one buff object can run on several bearers without
    // mixing their times.
    auto countdown = std::make_shared<Countdown>();
    countdown->total = buffTime / TICK_MS;
    scheduleTick(role, countdown);
}

void Buff::scheduleTick(const std::shared_ptr<Character>& role, const std::shared_ptr<Countdown>& countdown) {
    // The callback shares ownership of the buff, the bearer and the counter, which keeps them
    // alive until the tick. This needs the buff itself to be owned by a shared_ptr.
    qv::context().loop->callLater(TICK_MS, [buff = shared_from_this(), role, countdown] {
        buff->countdownTick(role, countdown);
    });
}

void Buff::countdownTick(const std::shared_ptr<Character>& role, const std::shared_ptr<Countdown>& countdown) {
    // Outside START the tick is scheduled again without counting, so a pause lengthens the buff
    // instead of using it up. With a total of 5 and no pause, five ticks count and the sixth ends
    // it. A dead bearer ends it at the next tick, whatever the count or status.
    if (role->status != RoleConst::DIE && countdown->count < countdown->total) {
        if (FightInfo::gameStatus == GameConst::START) ++countdown->count;
        scheduleTick(role, countdown);
        return;
    }
    trace("end", buffResId, *role);
    endBuff(role);
}

void Buff::addBuffMc(int id, const std::shared_ptr<Character>& role) {
    // A bearer that already has this id gets no second aura, pop-up or icon.
    if (!role || role->status == RoleConst::DIE || role->roleBuffSet.containsKey(id)) return;
    role->addBuffAnimation(ResInfo::getObjsList().getValue(id));
    // Without this test a missing text would float over the fighter as its raw key.
    if (nameFound_) {
        GameControl::doDisplayMove(UILabel::getNewTxt(buffName, FontInfoConfig::COLOR_BUFF, NAME_SIZE), role,
                                   TimeConst::BUFF_FLY, PlayTypeConst::POPUP_BUFF);
    }
    refRoleBuffBox(role);
    // Shows the avatar again, so a morph must hide it after this call, as BianXingBuff does by
    // calling isMorph later.
    setAvatarShow(role, true);
}

void Buff::refRoleBuffBox(const std::shared_ptr<Character>& role) {
    // Once the battle is left there is neither a registry nor a HUD to show.
    auto list = GameInfo::roleList;
    if (!role || !list || ViewManager::currViewName != ViewConst::VIEW_GAME) return;
    auto hud = BattleView::hud();
    if (!hud) return;
    // The card belongs to whoever holds the key now: a fighter of a later scene, a
    // restart or a revival keeps its own row.
    std::shared_ptr<Character> holder = list->getValue(role->objKey);
    if (!holder) holder = role;
    auto row = buffRowOf(*holder, *hud);
    if (!row) return;
    // The row is rebuilt from the whole set rather than patched. Null records take no place, so
    // the third icon drawn stands at twice ICON_STEP.
    SceneUtil::clearDisplayList(row.get());
    int k = 0;
    holder->roleBuffSet.forEach([&row, &k](const std::string&, const std::shared_ptr<ResImgVO>& record) {
        if (!record) return;
        auto icon = UIImage::create();
        icon->filePath(AssetsUtil::getUrlByResourceId(record->getImgIcon()));
        icon->setPosition(ICON_STEP * k++, 0);
        row->addChild(icon);
    });
}

void Buff::refreshButtons(const std::shared_ptr<Character>& role) {
    // The controlled hero itself, not a fighter of an earlier scene with his key.
    if (!FightInfo::mainHero || static_cast<Character*>(FightInfo::mainHero.get()) != role.get()) return;
    if (auto hud = BattleView::hud(); hud && hud->btnView) hud->btnView->checkGameBtnStat(*role);
}

void Buff::setAvatarShow(const std::shared_ptr<Character>& role, bool visible) {
    if (!role || !role->animaContainer || role->animaContainer->numChildren() == 0) return;
    // Relies on the avatar being the first child of the container.
    role->animaContainer->childAt(0)->setVisible(visible);
}

void Buff::isMayAggress(int flag, const std::shared_ptr<Character>& role) {
    // A flag that is neither YES nor NO changes nothing; the other switches below keep the same
    // rule.
    if (!role || (flag != FightConst::YES && flag != FightConst::NO)) return;
    role->isMayAttack = flag == FightConst::YES;
    refreshButtons(role);
}

void Buff::isMaySkill(int flag, const std::shared_ptr<Character>& role) {
    if (!role || (flag != FightConst::YES && flag != FightConst::NO)) return;
    role->isMaySkill = flag == FightConst::YES;
    refreshButtons(role);
}

void Buff::isMayMove(int flag, const std::shared_ptr<Character>& role) {
    if (!role || (flag != FightConst::YES && flag != FightConst::NO)) return;
    role->isMayMove = flag == FightConst::YES;
    // Runs once the flag already bars steps. Giving movement back starts no action here.
    if (flag == FightConst::NO) role->waitAction();
    refreshButtons(role);
}

void Buff::isHiding(int flag, const std::shared_ptr<Character>& role) {
    if (!role || (flag != FightConst::YES && flag != FightConst::NO)) return;
    role->isHiding = flag == FightConst::YES;
    role->setAlpha(role->isHiding ? HIDDEN_ALPHA : 1);
}

void Buff::isImmunity(int flag, const std::shared_ptr<Character>& role) {
    if (!role || (flag != FightConst::YES && flag != FightConst::NO)) return;
    role->isImmunity = flag == FightConst::YES;
}

void Buff::isMorph(int flag, const std::shared_ptr<Character>& role) {
    if (!role || (flag != FightConst::YES && flag != FightConst::NO)) return;
    role->isMorph = flag == FightConst::YES;
    // The avatar is visible exactly when the morph flag is off. At the end of a morph this must
    // precede removeRoleBuff, which may have to hide the avatar again for the next aura.
    setAvatarShow(role, !role->isMorph);
}

// The abilities are bits, and those not named stay as they are: ATTACK | SKILL leaves isMayMove
// alone.
void Buff::setAbilities(int flag, const std::shared_ptr<Character>& role, int abilities) {
    if (abilities & ATTACK) isMayAggress(flag, role);
    if (abilities & SKILL) isMaySkill(flag, role);
    if (abilities & MOVE) isMayMove(flag, role);
}

void Buff::isPlusAttu(int flag, const std::shared_ptr<Character>& role, int atk, int def) {
    if (!role || !role->roleVO) return;
    std::optional<StatAmounts> amounts;
    int sign = 1;
    if (flag == FightConst::YES) {
        amounts = StatAmounts{atk, def};
        plusAmounts_.push(role, *amounts);
    } else if (flag == FightConst::NO) {
        // The end ignores the atk and def passed in and takes back the amounts noted for this
        // bearer at the start. With atk 100, a start with 20 gives 120 and the end gives 100
        // again. If nothing was noted, the stats stay untouched.
        amounts = plusAmounts_.take(role);
        sign = -1;
    }
    if (!amounts) return;
    RoleVO& stats = *role->roleVO;
    // Summed in 64 bits, so the addition cannot overflow before the clamp.
    stats.setAtk(NumberCut::clampToInt(stats.getAtk() + sign * static_cast<std::int64_t>(amounts->addAtk)));
    stats.setDef(NumberCut::clampToInt(stats.getDef() + sign * static_cast<std::int64_t>(amounts->addDef)));
}

void Buff::startOverTime(const std::shared_ptr<Character>& role, int result, int amount) {
    // The repeated effect is run by the bearer over buffTime in steps of TICK_MS, apart from the
    // countdown kept here.
    if (role) role->startContinuedBuff(buffTime, TICK_MS, result, amount);
}

void Buff::removeRoleBuff(const std::shared_ptr<Character>& role) {
    if (!role) return;
    // Removed before the next aura is chosen, or the ended buff could be picked again.
    role->roleBuffSet.remove(buffResId);
    const auto remaining = role->roleBuffSet.getValues();
    const auto first = std::find_if(remaining.begin(), remaining.end(), [](const auto& record) { return record; });
    if (first != remaining.end()) {
        role->addBuffAnimation(*first);
        if ((*first)->getId() != GameBuff::BIANXING_BID) {
            setAvatarShow(role, true);
        } else {
            // The buff that just ended may have given attack and skills back and shown the avatar,
            // while the morph still runs, so its limits are set again.
            setAbilities(FightConst::NO, role, ATTACK | SKILL);
            setAvatarShow(role, false);
        }
    } else {
        role->removeBuffAnimation();
    }
    // Comes last so that the icons are drawn from the set without the ended buff.
    refRoleBuffBox(role);
}
