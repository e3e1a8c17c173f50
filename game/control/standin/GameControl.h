#pragma once
// Temporary stand-in for the battle flow's GameControl, which the flow change replaces:
// the floating numbers and texts over an actor, placed where they fly from and removed
// when their time is up, without the flight itself; the end of a scene as far as its
// status and trace line; the victory clean-up; an actor leaving the registry; and the
// drops and experience asked for, only noted (FlowRequests).

#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/RoleConst.h"
#include "game/constant/GameConst.h"
#include "game/control/standin/FlowRequests.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/role/Character.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/display/Container.h"
#include "platform/loop/EventLoop.h"

#include <memory>
#include <string>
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

    // Ends a running scene (END) with the line of its outcome.
    static void gameOver() {
        if (FightInfo::gameStatus != GameConst::START) return;
        FightInfo::gameStatus = GameConst::END;
        qv::log::step(FightInfo::fightStatus == GameConst::STAT_VICTORY ? "scene won" : "scene lost");
    }
    // The victory clean-up: every enemy on the field dies at once and leaves the registry.
    static void npcsDie() {
        auto list = GameInfo::roleList;
        if (!list) return;
        // The actor is a copy: its death empties the registry's own entry.
        list->forEach([&list](const std::string& key, std::shared_ptr<Character> actor) {
            if (!actor || actor->type != RoleConst::NPC) return;
            actor->doDie();
            clearFrom(*list, key, *actor);
        });
    }
    // Takes the actor's key out of the registry (the actor itself is left alone).
    static void clearCharacter(const std::shared_ptr<Character>& actor) {
        if (auto list = GameInfo::roleList; list && actor) clearFrom(*list, actor->objKey, *actor);
    }
    static void addGameItem(Point point) { FlowRequests::itemDrops.push_back(point); }
    static void setRoleExp(int amount) { FlowRequests::experience.push_back(amount); }

    inline static std::vector<std::pair<int, int>> numbersMade;

private:
    // Only the actor's own entry: a later actor may carry the key.
    static void clearFrom(HashMap<std::shared_ptr<Character>>& list, const std::string& key, const Character& actor) {
        if (list.getValue(key).get() == &actor) list.remove(key);
    }
};
