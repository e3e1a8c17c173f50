// GameControl's floating numbers and texts.

#include "game/control/GameControl.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/RoleConst.h"
#include "engine/object/GameObject.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/model/role/Character.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Easing.h"

#include <cstdlib>
#include <string>

namespace {

// The display leaves its parent; what it owns (a row's digit pictures) is released.
void endFlight(const std::shared_ptr<qv::DisplayObject>& display, const std::shared_ptr<GameObject>& actor) {
    if (auto* row = dynamic_cast<qv::Container*>(display.get())) SceneUtil::clearDisplayList(row);
    SceneUtil::clearDisplay(display.get());
    if (auto* character = dynamic_cast<Character*>(actor.get())) character->isShowMsg = false;
}

}  // namespace

std::shared_ptr<qv::Container> GameControl::getNumberSprite(int kind, int value) {
    std::shared_ptr<qv::Bitmap> sign;
    int spacing = PLAIN_SPACING;
    double signY = 0;
    switch (kind) {
        case RoleConst::PLUS:
            sign = GameRes::plus();
            spacing = SIGN_SPACING;
            break;
        case RoleConst::HIT:
        case RoleConst::BUFF_HIT:
            sign = GameRes::minus();
            spacing = SIGN_SPACING;
            break;
        case RoleConst::CRIT:
            sign = GameRes::minus();
            spacing = CRIT_SPACING;
            signY = CRIT_SIGN_DROP;
            break;
        default: break;
    }
    auto sprite = qv::Container::create();
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    auto row = sprite->addChild(qv::Container::create());
    int element = 0;
    if (sign) {
        sign->setPosition(0, signY);
        row->addChild(sign);
        ++element;
    }
    // The magnitude: a value is never negative, but a sign in the text would be no digit.
    for (char digit : std::to_string(std::llabs(static_cast<long long>(value)))) {
        if (auto picture = GameRes::getNumBitmap(kind, digit - '0')) {
            picture->setPosition(element * spacing, 0);
            row->addChild(picture);
        }
        ++element;
    }
    row->setX(-row->width() / 2);
    return sprite;
}

void GameControl::doDisplayMove(const std::shared_ptr<qv::DisplayObject>& display,
                                const std::shared_ptr<GameObject>& actor, int time, int kind) {
    if (!display || !actor) return;
    // A pop-up is no part of what it flies over: the touch tests and reach measures of the
    // battle must not see its text (which differs by language) or its digits.
    display->setFloating(true);
    // The tweens hold the display and the actor until they end, so an actor cleared in
    // mid-flight is still there to be told.
    if (kind == PlayTypeConst::POPUP_TEXT) {
        qv::Container* layer = actor->parent();
        if (!layer) return;
        display->setPosition(actor->x() - display->width() / 2, actor->y() - POPUP_TEXT_RISE_FROM);
        layer->addChild(display);
        GameEffectUtil::toMove(display, {display->x(), display->y() - POPUP_TEXT_RISE}, time, POPUP_TEXT_ALPHA, true,
                               [display, actor] { endFlight(display, actor); });
        return;
    }
    display->setPosition(display->x(), -POPUP_ABOVE);
    display->setAlpha(POPUP_GROW_FROM);
    display->setScale(POPUP_GROW_FROM);
    actor->addChild(display);
    GameEffectUtil::toAlphaZoom(display, 1, 1, POPUP_GROW_MS, qv::ease::backOut, [display, actor, time] {
        GameEffectUtil::toMove(display, {display->x(), display->y() - POPUP_RISE}, time, POPUP_ALPHA, true,
                               [display, actor] { endFlight(display, actor); });
    });
}
