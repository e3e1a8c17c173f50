#include "game/model/scene/RoleLayer.h"

std::shared_ptr<RoleLayer> RoleLayer::create() {
    auto layer = std::make_shared<RoleLayer>();
    layer->setMouseEnabled(false);
    return layer;
}
