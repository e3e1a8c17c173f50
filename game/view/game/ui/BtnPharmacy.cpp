/*
 * Turns one stock record into a touchable potion picture with a count. Given a stock, pharmacy
 * looks up the item record, builds ring, button and label, and registers a release listener; a
 * release reaches onRelease, which hands item and stock to EquipControl. The count lives in the
 * stock record, and initInfo copies it to the label.
 */
#include "game/view/game/ui/BtnPharmacy.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/event/EventManager.h"
#include "engine/loader/ImgLoader.h"
#include "engine/ui/InputMode.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/EquipControl.h"
#include "game/model/FightInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/IdNumberVO.h"
#include "platform/display/Graphics.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"

#include <string>

void BtnPharmacy::pharmacy(std::shared_ptr<IdNumberVO> stock) {
    // One stock per button: pharmacy_ is set before the item lookup, so a second call is ignored
    // even if that lookup found nothing.
    if (pharmacy_ || !stock) return;
    pharmacy_ = std::move(stock);
    equipVO_ = ResInfo::getEquips().getValue(pharmacy_->getId());
    if (!equipVO_) return;
    // Invisible, yet it widens the touch area to the whole ring.
    auto ring = addChild(qv::Shape::create());
    ring->graphics().lineStyle(2, FontInfoConfig::COLOR_YELLOW, 1);
    ring->graphics().beginFill(0x000000, 0.5);
    // Radius 38 around (26, 26) reaches from -12 to 64 on both axes.
    ring->graphics().drawCircle(26, 26, 38);
    ring->graphics().endFill();
    ring->setAlpha(0);
    auto icon = ImgLoader::create();
    icon->loadUrl(AssetsUtil::getUrlByResourceId(equipVO_->getIcon()));
    // Only the pressed look: the use is taken at a release anywhere over the potion.
    button_ = addChild(UIButton::create(UIButton::Skins{icon}, UIButton::ClickCallback([](qv::Event&) {})));
    button_->btnType(UIButton::TYPE_GAME);
    button_->skillType(-1);
    button_->setPosition(42, 40);
    numTxt_ = addChild(UILabel::create());
    numTxt_->setFontSize(18);
    numTxt_->setTextColor(FontInfoConfig::COLOR_YELLOW);
    numTxt_->setPosition(21, 26);
    initInfo();
    // The listener holds a weak pointer, so it does not keep the button alive, and a release that
    // comes after the button is gone does nothing.
    std::weak_ptr<BtnPharmacy> weak = std::static_pointer_cast<BtnPharmacy>(shared_from_this());
    EventManager::registerEventListener(shared_from_this(), InputMode::release(), [weak](qv::Event&) {
        if (auto self = weak.lock()) self->onRelease();
    });
}

void BtnPharmacy::initInfo() {
    // The label exists only when the item record was found, and pharmacy_ is set by then, so this
    // one test covers both.
    if (numTxt_) numTxt_->setTextContent(std::to_string(pharmacy_->getNum()));
}

void BtnPharmacy::onRelease() {
    // Releases count only while the battle is in its START state.
    if (FightInfo::gameStatus != GameConst::START) return;
    // Taken before the use so that the log line below appears only when the stock really changed.
    const int before = pharmacy_->getNum();
    // Holds both while the use runs, whatever the use does to the HUD.
    auto item = equipVO_;
    auto stock = pharmacy_;
    EquipControl::usePharmacy(item, stock);
    if (stock->getNum() != before)
        qv::log::step("potion " + std::to_string(stock->getId()) + " left " + std::to_string(stock->getNum()));
}
