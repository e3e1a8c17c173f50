#pragma once
// A layer that shows the pictures of one map kind.

#include "engine/object/ResImgVO.h"
#include "engine/utils/HashMap.h"

#include <memory>

class IMapLayer {
public:
    using MapRecords = HashMap<std::shared_ptr<ResImgVO>>;
    virtual ~IMapLayer() = default;
    // The map records of one kind, under any keys; none shows nothing.
    virtual void setImgData(const std::shared_ptr<MapRecords>& maps) = 0;
};
