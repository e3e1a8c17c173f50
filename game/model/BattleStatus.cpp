/*
 * Turns status numbers into trace names and makes each assignment set the hold on animation ticks,
 * tracing only a status that really changed.
 */
#include "game/model/BattleStatus.h"

#include "engine/object/GameObject.h"
#include "game/constant/GameConst.h"
#include "platform/core/Log.h"

#include <string>

const char* BattleStatus::name(int value) {
    switch (value) {
        case GameConst::REDEY: return "REDEY";
        case GameConst::PAUSE: return "PAUSE";
        case GameConst::START: return "START";
        case GameConst::END: return "END";
        default: return nullptr;
    }
}

BattleStatus& BattleStatus::operator=(int value) {
    // Set before the equality test, so assigning PAUSE while already paused still renews the hold.
    GameObject::ticksHeld = value == GameConst::PAUSE;
    if (value == value_) return *this;
    value_ = value;
    const char* text = name(value);
    qv::log::step(std::string("status ") + (text ? text : std::to_string(value)));
    return *this;
}
