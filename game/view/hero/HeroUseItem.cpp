/*
 * Shows a hero as a target for experience bottles and pours a bottle into him step by step over
 * several frames. A tap checks the lock and the stock, startPour() registers a frame listener, and
 * each frame moves STEP_EXP from plusExp to the stored hero until endPour() closes the pour. The
 * running pours of all cells share the list pours_, which weighs them against the stock and keeps
 * their cells alive. finishAllPours() completes them at once, without waiting for frames.
 */
#include "game/view/hero/HeroUseItem.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/event/EventManager.h"
#include "engine/manager/SoundManager.h"
#include "engine/ui/InputMode.h"
#include "engine/ui/UIAlert.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/EquipControl.h"
#include "game/control/HeroControl.h"
#include "game/control/ValueCalcControl.h"
#include "game/model/UserInfo.h"
#include "game/model/record/IdNumberVO.h"
#include "game/model/record/RoleVO.h"
#include "game/view/common/ScreenParts.h"
#include "game/view/common/ScreenText.h"
#include "game/view/game/ui/GameBar.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kLockTint = 0x706C6C;
constexpr double kLockTintAmount = 0.5;

// A profile without a bottle record counts as holding none.
int bottlesHeld() {
    const auto& stock = UserInfo::userVO->getExpBottle();
    return stock ? stock->getNum() : 0;
}

}  // namespace

std::shared_ptr<HeroUseItem> HeroUseItem::create() {
    auto cell = std::make_shared<HeroUseItem>(Token{});
    // The icon frame comes first, once the cell is owned (a child needs its parent's owner).
    cell->iconImg = UIImage::create(GameRes::iconBox(), Point{100, 100});
    cell->iconImg->setMouseEnabled(false);
    cell->iconImg->setPosition(5, 5);
    cell->addChild(cell->iconImg);
    return cell;
}

// Meant for one record per cell: each call with a record registers another listener and adds
// another set of labels. A null record only clears the stored one.
void HeroUseItem::roleVO(std::shared_ptr<RoleVO> role) {
    roleVO_ = std::move(role);
    if (!roleVO_) return;
    iconImg->filePath(AssetsUtil::getUrlByResourceId(roleVO_->getIcon(), "png"));
    EventManager::registerEventListener(shared_from_this(), InputMode::release(), [this](qv::Event&) { onTap(); });
    auto area = qv::Shape::create();
    area->graphics().beginFill(0x000000, 0);
    area->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    area->graphics().endFill();
    // Added after the portrait and before the labels, so it covers the first and lies beneath the
    // others.
    addChild(area);
    stateTxt = screen_text::label(*this, 16, 110, 3);
    nameTxt = screen_text::label(*this, 16, 110, 22, FontInfoConfig::COLOR_VIREGREEN);
    nameTxt->setTextContent(roleVO_->getRoleName());
    levelTxt = screen_text::label(*this, 16, 110, 40);
    armsTxt = screen_text::label(*this, 14, 110, 60);
    raceTxt = screen_text::label(*this, 14, 110, 80);
    expBar = GameBar::create(0, 1, 180, 12, FontInfoConfig::COLOR_BLOOD_EXP, "", false);
    expBar->setPosition(10, 108);
    addChild(expBar);
}

void HeroUseItem::setHeroTxt() {
    // The labels exist only once roleVO() has been given a record.
    if (!roleVO_ || !stateTxt) return;
    UserVO& user = *UserInfo::userVO;
    const int id = roleVO_->getRoleId();
    screen_parts::showPartyMark(*stateTxt, id);
    const auto record = HeroControl::getHeroInfo(id);
    levelTxt->setTextContent("Lv: " + std::to_string(record->lv));
    armsTxt->setTextContent(ResourceUtil::getLanguageStr("TXT_ARMS") + ": " +
                            HeroControl::getHeroArmsName(roleVO_->getArms()));
    raceTxt->setTextContent(ResourceUtil::getLanguageStr("TXT_RACE") + ": " +
                            HeroControl::getHeroRaceName(roleVO_->getRace()));
    expBar->setBarValue(record->exp, ValueCalcControl::getNextLvExp(record->lv));
    const bool unlocked = user.getUnlockHeros().containsKey(id);
    GameEffectUtil::toChangeColor(shared_from_this(), 0, kLockTint, unlocked ? 0 : kLockTintAmount);
}

void HeroUseItem::onTap(int releaseType) {
    if (!roleVO_) return;
    // The unlock test applies to release type 1 only; other types go straight on to the pour.
    if (releaseType == 1 && !UserInfo::userVO->getUnlockHeros().containsKey(roleVO_->getRoleId())) {
        UIAlert::show(ResourceUtil::getLanguageStr("MSG_USE_ITEM_3"));
        return;
    }
    // A cell runs one pour at a time, and a tap during it is dropped without alert or sound.
    if (plusExp != 0 || isPouring()) return;
    // Each running pour has a bottle promised to it: one bottle pours once.
    if (bottlesHeld() > static_cast<int>(pours_.size())) {
        // Reached only with a bottle to spare: with two held and one pour running elsewhere, 2 > 1
        // lets this one start. With two running, 2 > 2 fails and the alert appears.
        plusExp = BOTTLE_EXP;
        startPour();
    } else {
        UIAlert::show(ResourceUtil::getLanguageStr("MSG_USE_ITEM_2"));
    }
    SoundManager::playSelectHeroSound();
}

void HeroUseItem::startPour() {
    loop_ = qv::context().loop;
    if (!loop_) return;
    // This reference keeps the cell alive until endPour(), which the listener below needs because
    // it captures a bare this.
    pours_.push_back(std::static_pointer_cast<HeroUseItem>(shared_from_this()));
    listener_ = loop_->addFrameListener([this] { pourStep(); });
    qv::log::step("pour " + std::to_string(roleVO_->getRoleId()));
}

// Moves one step of experience into the hero. Level and experience are first copied from the
// stored record, so the step adds to the current figures even if this cell's unit has fallen
// behind. The result goes back through setHeroInfo(), and the labels are redrawn from the store.
void HeroUseItem::giveStep() {
    plusExp -= STEP_EXP;
    RoleVO& unit = *roleVO_;
    const auto record = HeroControl::getHeroInfo(unit.getRoleId());
    unit.setLv(record->lv);
    unit.setExp(record->exp);
    unit.setExp(unit.getExp() + STEP_EXP);
    HeroControl::setHeroInfo(unit);
    setHeroTxt();
}

// The end takes a frame of its own: a bottle worth three steps gives on three frames and closes on
// the fourth.
void HeroUseItem::pourStep() {
    if (plusExp > 0) giveStep();
    else endPour();
}

void HeroUseItem::endPour() {
    auto keep = shared_from_this();  // the list of pours may hold the last reference
    plusExp = 0;
    // The listener goes before the cell leaves pours_, so no frame can call into a cell that has
    // been released.
    if (loop_ && listener_) loop_->removeFrameListener(listener_);
    listener_ = 0;
    loop_ = nullptr;
    pours_.erase(std::remove(pours_.begin(), pours_.end(), keep), pours_.end());
    const auto record = HeroControl::getHeroInfo(roleVO_->getRoleId());
    qv::log::step("poured " + std::to_string(record->roleId) + " level " + std::to_string(record->lv) + " exp " +
                  std::to_string(record->exp));
    // Runs once per pour, at its end and after the cell has left pours_, because onTap() compares
    // the stock with the length of that list.
    EquipControl::useExpItem();
}

void HeroUseItem::finishAllPours() {
    // Works on a copy, since endPour() erases from pours_ and would upset a loop over the list
    // itself. The copy also holds each cell until its turn is done.
    const auto running = pours_;
    for (const auto& cell : running) {
        while (cell->plusExp > 0) cell->giveStep();
        cell->endPour();
    }
}
