#pragma once
// A reference from an effect to another group, whose hit effect it borrows.

class SubEffectVO {
public:
    int getId() const { return id_; }
    void setId(int v) { id_ = v; }
    int getStartDelay() const { return startDelay_; }
    void setStartDelay(int v) { startDelay_ = v; }
    int getOffsetX() const { return offsetX_; }
    void setOffsetX(int v) { offsetX_ = v; }
    int getOffsetY() const { return offsetY_; }
    void setOffsetY(int v) { offsetY_ = v; }

private:
    int id_ = 0;
    int startDelay_ = 0;
    int offsetX_ = 0;
    int offsetY_ = 0;
};
