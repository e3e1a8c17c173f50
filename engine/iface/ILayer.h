#pragma once
// A layer that builds its own content (the background picture, the weather).

class ILayer {
public:
    virtual ~ILayer() = default;
    virtual void addLayer() = 0;
};
