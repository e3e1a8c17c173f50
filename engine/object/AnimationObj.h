#pragma once
// A sheet object that starts playing row 0 when it is made: auras, pick-ups and one-shot
// pictures. Without a record it is empty and plays nothing.

#include "engine/conf/PlayTypeConst.h"
#include "engine/object/GameObject.h"

#include <memory>

class AnimationObj : public GameObject {
public:
    static std::shared_ptr<AnimationObj> create(const std::shared_ptr<ResImgVO>& record, bool showShadow = true,
                                                int playType = PlayTypeConst::LOOP_YES);

protected:
    // For the kinds built on it: sets the flag, prepares the sheet facing RIGHT and plays
    // row 0, when there is a record.
    void initAnimation(const std::shared_ptr<ResImgVO>& record, bool showShadow, int playType);
};
