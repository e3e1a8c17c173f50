#pragma once
// The life cycle every screen, window and screen piece follows: initInfo each time it is
// entered or shown (usually building through createView), dispose when it is left or
// closed.

class IView {
public:
    virtual ~IView() = default;
    virtual void initInfo() = 0;
    virtual void createView() = 0;
    virtual void dispose() = 0;
};
