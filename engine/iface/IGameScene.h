#pragma once
// The battlefield's two layers that hold the ground and the actors.

class IGameScene {
public:
    virtual ~IGameScene() = default;
    virtual void addMapLayer() = 0;
    virtual void addRoleLayer() = 0;
};
