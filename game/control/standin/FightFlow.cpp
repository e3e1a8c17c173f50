// Temporary stand-ins for the battle flow's replacements and revival (FightControl),
// which the flow change replaces.

#include "game/constant/GameConst.h"
#include "game/control/FightControl.h"
#include "game/control/standin/FlowRequests.h"
#include "game/model/FightInfo.h"
#include "game/model/UserInfo.h"

void FightControl::addNpcToScene() { ++FlowRequests::npcRequests; }

void FightControl::resurrectionHero(int index, Point point, int price, std::function<void()> fallback) {
    if (FightInfo::gameStatus != GameConst::START) return;
    if (!UserInfo::userVO || UserInfo::userVO->getGold() < price) {
        if (fallback) fallback();
        return;
    }
    FlowRequests::revivals.push_back({index, point, price});
}
