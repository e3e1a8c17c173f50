#pragma once
// The layer of the scene that holds the actors, the flight and hit effects of skills and
// the way-point markers. The container itself takes no touches.

#include "platform/display/Container.h"

#include <memory>

class RoleLayer : public qv::Container {
public:
    static std::shared_ptr<RoleLayer> create();

private:
    // Party members of this layer that have finished their walk-in.
    int endCount = 0;
};
