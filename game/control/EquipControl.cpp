#include "game/control/EquipControl.h"

#include "engine/conf/ItemConst.h"
#include "game/model/UserInfo.h"
#include "game/model/record/EquipVO.h"

int EquipControl::getUserEquipId(const EquipVO* item) {
    if (!item) return 0;
    const UserVO& user = *UserInfo::userVO;
    switch (item->getType()) {
        case ItemConst::TYPE_SWORDS: return user.getEquipSword();
        case ItemConst::TYPE_MAGICWAND: return user.getEquipWand();
        case ItemConst::TYPE_HELMET: return user.getEquipHelmet();
        case ItemConst::TYPE_CLOTHES: return user.getEquipClothes();
        case ItemConst::TYPE_ARTIFACT: return user.getEquipItem();
        default: return 0;
    }
}
