#pragma once
// A fighting actor's sheet object with its stat record, state, side, behaviour and the
// switches the buffs turn: the base of Character.

#include "engine/conf/RoleConst.h"
#include "engine/object/AnimationObj.h"
#include "engine/object/GameObject.h"
#include "engine/object/ResImgVO.h"
#include "engine/utils/HashMap.h"
#include "game/model/record/RoleVO.h"

#include <memory>

class Role : public GameObject {
public:
    // Shows the buff's aura (looping, no shadow) inside the animation container at the
    // record's centre, in place of the previous one, and notes the buff in roleBuffSet
    // (an id already there keeps its place). Nothing for no record.
    void addBuffAnimation(const std::shared_ptr<ResImgVO>& record);
    // Forgets every buff: no aura, the avatar shown, every ability back. isMorph, the
    // alpha and the stat changes stay; running countdowns go on.
    void clearBuffList();
    void removeBuffAnimation();

    // This actor's own copy of its unit record.
    std::shared_ptr<RoleVO> roleVO;
    int status = RoleConst::NORMAL;
    int speed = 5;  // pixels per movement step
    int jumpSpeed = 0;
    int type = RoleConst::PLAYER;  // side
    int behavior = RoleConst::BEHAVIOR_NORMAL;
    std::shared_ptr<AnimationObj> buffAnimation;
    bool isMayMove = true;
    bool isMayAttack = true;
    bool isMaySkill = true;
    bool isHiding = false;    // never chosen as a target
    bool isImmunity = false;  // every hit misses
    bool isMorph = false;     // avatar hidden, no sprint
    // Buff id to the buff's picture record, in the order ids were first put.
    HashMap<std::shared_ptr<ResImgVO>> roleBuffSet;
};
