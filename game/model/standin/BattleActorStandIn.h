#pragma once
// Temporary stand-in: the least of the battle actors that the state holders' lookups read
// (side, state, key, unit record). The battle's own Role, Character and Hero replace it.

#include "game/model/record/RoleVO.h"

#include <algorithm>
#include <memory>
#include <string>

class Character {
public:
    virtual ~Character() = default;

    int type = 0;       // side: RoleConst::PLAYER or NPC
    int status = 0;     // a RoleConst status; DIE once dead or cleared
    std::string objKey; // side id, unit id and index joined as text
    std::shared_ptr<RoleVO> roleVO;

    // Healing (RoleConst::PLUS) up to the maximum, or damage; no floating number yet.
    void doHpInfo(int kind, int amount) {
        if (!roleVO || kind == 0) return;
        if (kind == -1) roleVO->setHp(std::min(roleVO->getHp() + amount, roleVO->getMaxHp()));
        else roleVO->setHp(std::max(roleVO->getHp() - amount, 0));
    }
};

class Hero : public Character {};
