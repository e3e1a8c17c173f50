#pragma once
// Temporary stand-in: the least of the battle actors that the state holders' lookups read
// (side, state, key, unit record). The battle's own Role, Character and Hero replace it.

#include "game/model/record/RoleVO.h"

#include <memory>
#include <string>

class Character {
public:
    virtual ~Character() = default;

    int type = 0;       // side: RoleConst::PLAYER or NPC
    int status = 0;     // a RoleConst status; DIE once dead or cleared
    std::string objKey; // side id, unit id and index joined as text
    std::shared_ptr<RoleVO> roleVO;
};

class Hero : public Character {};
