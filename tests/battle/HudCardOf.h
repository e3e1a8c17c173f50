#pragma once
// The battle view's HUD rebuilt for the actor: as the profile's main hero when he is the
// controlled hero, otherwise as the party's one partner; the bars of his card show what
// the battle reports for him.

#include "game/control/FightControl.h"
#include "game/model/FightInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "game/model/role/Hero.h"
#include "game/model/record/RoleVO.h"
#include "game/model/role/Character.h"
#include "game/view/game/ui/GameBar.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"
#include "game/view/game/ui/UILayer.h"
#include "game/view/game/GameView.h"

// The battle view's HUD built anew for the profile and the party as they stand.
inline std::shared_ptr<UILayer> rebuildHud(GameView& game) {
    if (game.uiLayer) game.uiLayer->removeFromParent();
    game.uiLayer = game.addChild(UILayer::create());
    return game.uiLayer;
}

inline std::shared_ptr<HeroCard> hudCardOf(GameView& game, const Character& actor) {
    ResInfo::getRoleVOList().put(actor.roleVO->getRoleId(), std::make_shared<RoleVO>(*actor.roleVO));
    const bool controlled = FightInfo::mainHero && FightInfo::mainHero->objKey == actor.objKey;
    if (controlled) {
        UserInfo::userVO->setMainHero(actor.roleVO->getRoleId());
        FightControl::playerRoleList = {actor.roleLoad};
    } else {
        FightControl::playerRoleList = {nullptr, actor.roleLoad};
    }
    rebuildHud(game);
    if (controlled) return game.uiLayer->headView;
    return game.uiLayer->partnerCard(0);
}
