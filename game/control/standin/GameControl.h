#pragma once
// Temporary stand-in for the battle flow's GameControl, which the flow change replaces:
// the floating numbers and texts over an actor, placed where they fly from and removed
// when their time is up, without the flight itself.

#include "engine/conf/PlayTypeConst.h"
#include "game/model/role/Character.h"
#include "platform/core/Context.h"
#include "platform/display/Container.h"
#include "platform/loop/EventLoop.h"

#include <memory>
#include <utility>
#include <vector>

class GameControl {
public:
    static constexpr int POPUP_TEXT_RISE_FROM = 50;   // a text starts this far above the actor
    static constexpr int POPUP_ABOVE = 120;           // a number or buff name, inside the actor

    // The picture row of a floating number; an empty display for now. The kinds and
    // values asked for are kept so that a check can see them.
    static std::shared_ptr<qv::DisplayObject> getNumberSprite(int kind, int value) {
        numbersMade.emplace_back(kind, value);
        auto row = qv::Container::create();
        row->setMouseEnabled(false);
        return row;
    }

    // Puts the display where its flight starts, removes it after the time and lets the
    // actor show its next text.
    static void doDisplayMove(const std::shared_ptr<qv::DisplayObject>& display,
                              const std::shared_ptr<GameObject>& actor, int time = 1000,
                              int kind = PlayTypeConst::POPUP_HP) {
        if (!display || !actor) return;
        if (kind == PlayTypeConst::POPUP_TEXT) {
            if (qv::Container* layer = actor->parent()) {
                display->setPosition(actor->x() - display->width() / 2, actor->y() - POPUP_TEXT_RISE_FROM);
                layer->addChild(display);
            }
        } else {
            display->setPosition(display->x(), -POPUP_ABOVE);
            actor->addChild(display);
        }
        qv::context().loop->callLater(time, [display, actor] {
            display->removeFromParent();
            if (auto* character = dynamic_cast<Character*>(actor.get())) character->isShowMsg = false;
        });
    }

    inline static std::vector<std::pair<int, int>> numbersMade;
};
