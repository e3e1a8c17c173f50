#pragma once
// The layer that places a scene's actors: a battle scene's or the main menu's.

class IRoleLayer {
public:
    virtual ~IRoleLayer() = default;
    virtual void initMainRole() = 0;
    virtual void initGameRole() = 0;
};
