#pragma once
// One phase effect as drawn: a sheet played with its own timing, placement and colour
// offsets. Of the picture fields it uses the id, the cell size and the offsets.

#include "engine/object/ResImgVO.h"

class EffectVO : public ResImgVO {
public:
    // Phase: SkillConst::START, FLY or HIT.
    int getStatu() const { return statu_; }
    void setStatu(int v) { statu_ = v; }
    // The frame index that closes one pass.
    int getEffectFrame() const { return effectFrame_; }
    void setEffectFrame(int v) { effectFrame_ = v; }
    // Passes; 0 repeats until the player is stopped.
    int getLoop() const { return loop_; }
    void setLoop(int v) { loop_ = v; }
    int getPlaySpeed() const { return playSpeed_; }
    void setPlaySpeed(int v) { playSpeed_ = v; }
    int getColorTransRed() const { return colorTransRed_; }
    void setColorTransRed(int v) { colorTransRed_ = v; }
    int getColorTransBlue() const { return colorTransBlue_; }
    void setColorTransBlue(int v) { colorTransBlue_ = v; }
    int getColorTransGreen() const { return colorTransGreen_; }
    void setColorTransGreen(int v) { colorTransGreen_ = v; }
    virtual int getStartDelay() const { return startDelay_; }
    void setStartDelay(int v) { startDelay_ = v; }

private:
    int statu_ = 0;
    int effectFrame_ = 0;
    int loop_ = 0;
    int playSpeed_ = 0;
    int colorTransRed_ = 0;
    int colorTransBlue_ = 0;
    int colorTransGreen_ = 0;
    int startDelay_ = 0;
};
