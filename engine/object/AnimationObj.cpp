/*
 * Builds a sheet object and starts its first row at once; the shared_ptr is made before the
 * children go in.
 */
#include "engine/object/AnimationObj.h"

#include "engine/conf/RoleConst.h"
#include "engine/object/ResImgVO.h"

std::shared_ptr<AnimationObj> AnimationObj::create(const std::shared_ptr<ResImgVO>& record, bool showShadow,
                                                   int playType) {
    auto object = std::make_shared<AnimationObj>();
    object->initAnimation(record, showShadow, playType);
    return object;
}

void AnimationObj::initAnimation(const std::shared_ptr<ResImgVO>& record, bool showShadow, int type) {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (!record) return;
    // Set before initGameObj, which reads the flag once, while it builds the children.
    isShowShadow = showShadow;
    initGameObj(*record, RoleConst::RIGHT);
    playAnima(RoleConst::NORMAL, type);
}
