#pragma once
// What every fighter offers the battle, in this order.

#include <memory>

class Character;

class ICharacter {
public:
    virtual ~ICharacter() = default;

    virtual void setRoleInfo() = 0;
    virtual void doNormal() = 0;
    virtual void doAttack() = 0;
    virtual void doHurt(const std::shared_ptr<Character>& atkCharacter, int result, int changeHp) = 0;
    virtual void doDie() = 0;
    virtual void doHpInfo(int result, int value) = 0;
    virtual void doMove() = 0;
};
