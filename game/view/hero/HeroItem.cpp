/*
 * Draws one cell of the hero list and reports a press on it to the hero screen. roleVO() must come
 * first, as it creates the portrait, listener, labels and frame; setHeroTxt() then fills in the
 * texts from the profile and may be called again after changes. A press hands the record to the
 * hero screen and moves the frame here. Selection has no central record: it is the visibility of
 * each cell's frame.
 */
#include "game/view/hero/HeroItem.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/event/EventManager.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/InputMode.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/control/HeroControl.h"
#include "game/model/UserInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/view/common/ScreenParts.h"
#include "game/view/common/ScreenText.h"
#include "game/view/hero/HeroView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

std::shared_ptr<HeroItem> HeroItem::create() { return std::make_shared<HeroItem>(Token{}); }

// Without a middle dot, find() gives npos and the whole name is returned; "Ann·Lee" becomes "Ann".
std::string HeroItem::shortName(const std::string& name) {
    // U+00B7 in UTF-8; a cut there never splits a code point.
    return name.substr(0, name.find("\xC2\xB7"));
}

void HeroItem::roleVO(std::shared_ptr<RoleVO> role) {
    roleVO_ = std::move(role);
    if (!roleVO_) return;
    iconImg = UIImage::create(GameRes::iconBox(), Point{100, 100});
    // The portrait takes no input itself, which leaves presses on it to the cell.
    iconImg->setMouseEnabled(false);
    addChild(iconImg);
    iconImg->filePath(AssetsUtil::getUrlByResourceId(roleVO_->getIcon(), "png"));
    EventManager::registerEventListener(shared_from_this(), InputMode::press(), [this](qv::Event&) { onPress(); });
    addHeroTxt();
}

void HeroItem::addHeroTxt() {
    // Behind the labels, so a press anywhere on the cell reaches the cell.
    auto hitArea = qv::Shape::create();
    // Zero alpha keeps the rectangle unseen while still giving the cell a shape of full size.
    hitArea->graphics().beginFill(0x000000, 0);
    hitArea->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    hitArea->graphics().endFill();
    addChildAt(hitArea, 0);

    constexpr double column = 106;
    statusTxt = screen_text::label(*this, 16, column, 2);
    nameTxt = screen_text::label(*this, 16, column, 22, FontInfoConfig::COLOR_VIREGREEN);
    levelTxt = screen_text::label(*this, 16, column, 42);
    armsTxt = screen_text::label(*this, 14, column, 62);
    raceTxt = screen_text::label(*this, 14, column, 80);

    selBox = qv::Shape::create();
    selBox->graphics().lineStyle(3, FontInfoConfig::COLOR_YELLOW);
    selBox->graphics().drawRoundRect(0, 0, 204, 102, 10);
    selBox->setPosition(3, 3);
    selBox->setMouseEnabled(false);
    selBox->setVisible(false);
    addChild(selBox);
}

void HeroItem::setHeroTxt() {
    // statusTxt stays null until roleVO() has built the labels, so an early call does nothing.
    if (!roleVO_ || !statusTxt) return;
    UserVO& user = *UserInfo::userVO;
    const int id = roleVO_->getRoleId();
    screen_parts::showPartyMark(*statusTxt, id);
    nameTxt->setTextContent(shortName(roleVO_->getRoleName()));
    levelTxt->setTextContent("Lv: " + std::to_string(HeroControl::getHeroInfo(id)->lv));
    const std::string arms = HeroControl::getHeroArmsName(roleVO_->getArms());
    const std::string race = HeroControl::getHeroRaceName(roleVO_->getRace());
    // English shows the bare arms and race names; other languages get a caption in front.
    if (ResourceUtil::language() == ResourceUtil::LANGUE_EN) {
        armsTxt->setTextContent(arms);
        raceTxt->setTextContent(race);
    } else {
        armsTxt->setTextContent(ResourceUtil::getLanguageStr("TXT_ARMS") + ": " + arms);
        raceTxt->setTextContent(ResourceUtil::getLanguageStr("TXT_RACE") + ": " + race);
    }
    const bool unlocked = user.getUnlockHeros().containsKey(id);
    // The call is made for unlocked heroes too, with amount 0, so a refresh after an unlock passes
    // the new state on and not just the locked one.
    GameEffectUtil::toChangeColor(shared_from_this(), 0, LOCK_TINT, unlocked ? 0 : LOCK_TINT_AMOUNT);
}

void HeroItem::onPress() {
    // The hero screen is called while this handler still runs, and selItem() uses the cell
    // afterwards, so a reference is held until the end.
    auto keep = shared_from_this();
    if (auto view = std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO)))
        view->setHeroInfo(roleVO_);
    selItem();
    SoundManager::playSelectHeroSound();
}

// The frames of all cells in the holder are hidden first, this one included, and only then is its
// own shown; the reverse order would leave none. Children of other types are skipped, and a cell
// without a parent simply frames itself.
void HeroItem::selItem() {
    if (qv::Container* holder = parent()) {
        for (const auto& child : holder->children())
            if (auto* cell = dynamic_cast<HeroItem*>(child.get())) cell->hideSelBox();
    }
    if (selBox) selBox->setVisible(true);
}

void HeroItem::hideSelBox() {
    if (selBox) selBox->setVisible(false);
}

bool HeroItem::isSelected() const { return selBox && selBox->visible(); }
