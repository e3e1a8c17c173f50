#pragma once
// A one-shot animation of a sheet that removes itself when its row has played (the way-
// point marker of a tap).

#include "engine/object/AnimationObj.h"

#include <memory>

namespace qv {
class Container;
}

class GameEffect : public AnimationObj {
public:
    static std::shared_ptr<GameEffect> create(const std::shared_ptr<ResImgVO>& record, bool showShadow = true,
                                              int playType = PlayTypeConst::LOOP_YES);

    // Into the container, when there is one.
    void addObj(qv::Container* container);
};
