/*
 * Turns pointer events on a button into a change of skin or scale and a callback, depending on the
 * button's type. create makes the object and then calls listen, which adds the skin holder and
 * registers the press, out and release handlers; these ignore a disabled button and branch on
 * btnType_. Skins change through showSkin, where index 0 is the resting look and 1 the pressed
 * one. Tabs use the enabled flag as their selection, which resetTabSelect moves along the row.
 */
#include "engine/ui/UIButton.h"

#include "engine/event/EventManager.h"
#include "engine/manager/SoundManager.h"
#include "engine/ui/InputMode.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/SceneUtil.h"
#include "platform/display/Event.h"

namespace {

constexpr std::uint32_t kDisabledTint = 0x706C6C;
constexpr double kDisabledTintAmount = 0.8;
constexpr double kPressedScale = 1.1;
constexpr double kGameButtonSize = 80;

}  // namespace

void UIButton::installDisposeHook() {
    // The hook is handed display objects of any kind, so the cast picks out the buttons.
    SceneUtil::addDisposeHook([](qv::DisplayObject& child) {
        if (auto* button = dynamic_cast<UIButton*>(&child)) button->dispose();
    });
}

std::shared_ptr<UIButton> UIButton::create(Skins skins, ClickCallback callback) {
    auto button = std::make_shared<UIButton>(Token{}, std::move(skins), std::move(callback), nullptr);
    button->listen();
    return button;
}

std::shared_ptr<UIButton> UIButton::create(Skins skins, SkillCallback callback) {
    auto button = std::make_shared<UIButton>(Token{}, std::move(skins), nullptr, std::move(callback));
    button->listen();
    return button;
}

UIButton::UIButton(Token, Skins skins, ClickCallback click, SkillCallback skill)
    : skins_(std::move(skins)), click_(std::move(click)), skill_(std::move(skill)) {
    // The button takes the input itself, whatever part of it the pointer is over.
    setMouseChildren(false);
}

// Building the tree needs the button to be owned already: done by create().
void UIButton::listen() {
    skinSp_ = addChild(qv::Container::create());
    showSkin(0);
    auto self = shared_from_this();
    // Each listener lives on the button, and the dispatch holds the button while it runs.
    EventManager::registerEventListener(self, InputMode::press(), [this](qv::Event& e) { onPress(e); });
    EventManager::registerEventListener(self, qv::EventType::MOUSE_OUT, [this](qv::Event& e) { onOut(e); });
    EventManager::registerEventListener(self, InputMode::release(), [this](qv::Event& e) { onRelease(e); });
}

void UIButton::onPress(qv::Event& event) {
    if (!isEnabled_) return;
    switch (btnType_) {
        case TYPE_TAB:
            // The callback comes before the skin change; if it calls resetTabSelect, showSkin(1)
            // below just shows the same pressed look again.
            if (click_) click_(event);
            SoundManager::playButtonClickSound();
            showSkin(1);
            break;
        case TYPE_GAME:
            setScale(kPressedScale);
            // A skill button fires here and is passed over at the release. The slot starts at 0,
            // so a game button calls click_ only after skillType(-1).
            if (isSkillButton() && skill_) {
                std::shared_ptr<Hero> hero = mainHeroSource ? mainHeroSource() : nullptr;
                skill_(hero, skillType_);
            }
            break;
        default:
            showSkin(1);
            break;
    }
}

void UIButton::onOut(qv::Event&) {
    if (!isEnabled_) return;
    if (btnType_ == TYPE_GAME) {
        setScale(1);
        return;
    }
    showSkin(0);
}

void UIButton::onRelease(qv::Event& event) {
    if (!isEnabled_) return;
    switch (btnType_) {
        case TYPE_TAB:
            // The tab has already answered at the press, and it keeps its pressed skin here.
            break;
        case TYPE_GAME:
            setScale(1);
            if (!isSkillButton() && click_) click_(event);
            break;
        default:
            if (click_) click_(event);
            showSkin(0);
            SoundManager::playButtonClickSound();
            break;
    }
}

void UIButton::showSkin(std::size_t index) {
    if (shownSkin_) {
        // A skin may have been added to another parent meanwhile, so it is removed only while this
        // holder still has it.
        if (shownSkin_->parent() == skinSp_.get()) skinSp_->removeChild(*shownSkin_);
        shownSkin_.reset();
    }
    // A missing index, a null entry or a dropped list leaves the holder empty: with a single skin,
    // index 1 shows nothing.
    if (skins_ && index < skins_->size() && (*skins_)[index]) {
        shownSkin_ = (*skins_)[index];
        skinSp_->addChild(shownSkin_);
    }
    // A game button's origin is the centre of whatever skin it shows.
    if (btnType_ == TYPE_GAME) skinSp_->setPosition(-skinSp_->width() / 2, -skinSp_->height() / 2);
}

// Fixes btnSize_, which stays 0 by 0 until this is called. A game button counts as 80 by 80 and
// its holder moves to -40, -40, until the next showSkin centres it on the skin's real size; other
// types take the size of the holder as it is now.
void UIButton::btnType(int type) {
    btnType_ = type;
    if (type == TYPE_GAME) {
        btnSize_ = {kGameButtonSize, kGameButtonSize};
        if (shownSkin_) skinSp_->setPosition(-kGameButtonSize / 2, -kGameButtonSize / 2);
        return;
    }
    btnSize_ = {skinSp_->width(), skinSp_->height()};
}

void UIButton::isEnabled(bool enabled) {
    if (enabled == isEnabled_) return;
    isEnabled_ = enabled;
    // An amount of 0 on enabling takes the tint off again.
    GameEffectUtil::toChangeColor(skinSp_, 0, kDisabledTint, enabled ? 0 : kDisabledTintAmount);
}

void UIButton::setTxtLabel(const std::string& text, int size, std::uint32_t color, std::optional<bool> bold) {
    if (!txtLalel_) {
        txtLalel_ = UILabel::create();
        addChild(txtLalel_);
    }
    txtLalel_->setFontWeight(true);
    txtLalel_->setTextContent(text);
    txtLalel_->setFontSize(size);
    txtLalel_->setTextColor(color);
    txtLalel_->setFontWeight(bold.value_or(true));
    // Centred on the holder's size from the button's origin; the holder's own offset is not added.
    txtLalel_->setPosition((skinSp_->width() - txtLalel_->width()) / 2, (skinSp_->height() - txtLalel_->height()) / 2);
}

void UIButton::resetTabSelect() {
    if (qv::Container* row = parent()) {
        const auto siblings = row->children();  // a copy: enabling may not change the row, but be safe
        for (const auto& child : siblings) {
            if (auto* button = dynamic_cast<UIButton*>(child.get())) {
                // This reaches every UIButton in the row, whatever its type and including this
                // one, so this tab is disabled only after the loop.
                button->isEnabled(true);
                button->showSkin(0);
            }
        }
    }
    isEnabled(false);
    showSkin(1);
}

void UIButton::resetSkins(std::optional<Skins> skins) {
    skins_ = std::move(skins);
    // Without a new list the skin now on show stays until the next showSkin.
    if (skins_) showSkin(0);
}
