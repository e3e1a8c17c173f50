#pragma once
// One hero of the experience bottle window. A tap pours a bottle's experience into the
// hero, 500 a frame, showing each level-up as it comes; when the pour ends, one bottle is
// taken and the profile saved. A pour belongs to its cell, not to the window: it runs on
// the loop's frame event and holds its cell until it ends, whatever became of the window.

#include "engine/conf/MainConst.h"
#include "platform/display/Container.h"
#include "platform/loop/EventLoop.h"

#include <memory>
#include <vector>

class GameBar;
class RoleVO;
class UIImage;
class UILabel;

class HeroUseItem : public qv::Container {
    struct Token {};

public:
    static constexpr int BOTTLE_EXP = 20000;
    static constexpr int STEP_EXP = 500;
    static constexpr double WIDTH = 280;
    static constexpr double HEIGHT = 112;
    static constexpr double STEP_X = 284;
    static constexpr double STEP_Y = 122;

    static std::shared_ptr<HeroUseItem> create();
    explicit HeroUseItem(Token) {}

    const std::shared_ptr<RoleVO>& roleVO() const { return roleVO_; }
    // Set once per cell: loads the icon, listens for taps and builds the labels and bar.
    void roleVO(std::shared_ptr<RoleVO> role);
    void setHeroTxt();
    // What a release on the cell does; the edition decides whether a locked hero may drink.
    void onTap(int releaseType = MainConst::releaseType);

    // The experience still to pour; 0 while idle.
    int plusExp = 0;
    bool isPouring() const { return listener_ != 0; }

    // Pours running now, over every cell of every showing.
    static std::size_t runningPours() { return pours_.size(); }
    // Gives every running pour the rest of its experience at once and ends it: the bottle
    // taken and the profile saved. A reload of the saved profile must not come before.
    static void finishAllPours();

    std::shared_ptr<UIImage> iconImg;
    std::shared_ptr<UILabel> stateTxt, nameTxt, levelTxt, armsTxt, raceTxt;
    std::shared_ptr<GameBar> expBar;

private:
    void startPour();
    // One frame of the pour: a step while experience is left, else the end.
    void pourStep();
    void giveStep();
    void endPour();

    std::shared_ptr<RoleVO> roleVO_;
    qv::ListenerId listener_ = 0;
    qv::EventLoop* loop_ = nullptr;

    inline static std::vector<std::shared_ptr<HeroUseItem>> pours_;
};
