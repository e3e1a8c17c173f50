#pragma once
// The base of everything drawn from a sprite sheet on the battlefield: actors, pick-ups,
// auras and one-shot pictures. It plays one row of its sheet at a time on its own 100 ms
// timer, from the frame cache's frame list under resId, and knows how a row ends.
//
// Child order: the shadow (when shown), the animation container (the avatar first, then
// auras; mirrored for LEFT), the effect container (never mirrored); actor classes add
// theirs above. The origin is the actor's foot point. Nothing in it takes pointer input.
//
// Objects are made by a factory that hands them to their shared_ptr first and then calls
// initGameObj (the display tree needs the shared_ptr before children go in).
//
// The battle rules reach in through virtual hooks, so this layer knows nothing of them:
// the end of a row played once, the end of a row played once and then cleared, and the
// hit check on the even frames of a combo segment. The game's battle status setter tells
// it whether ticks are held (a paused battle).

#include "engine/object/IGameObj.h"
#include "platform/display/Container.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {
class Bitmap;
class Timer;
}  // namespace qv

class GameObject : public qv::Container, public IGameObj {
public:
    GameObject();
    ~GameObject() override;

    // The game's battle status setter keeps this true exactly while the battle is paused:
    // ticks then change nothing and go on where they were afterwards.
    inline static bool ticksHeld = false;

    void initGameObj(const ResImgVO& record, int direction) override;
    void drawDisplayBd(int frame) override;
    // Stops the timer; the frame goes back to the start of the row, or of the first
    // queued combo segment.
    void removeTimer() override;
    void addTimer();
    // The row and how it ends; the first new frame shows one period later.
    void playAnima(int action, int playType) override;
    // Stops the timer and leaves the tree for good, dropping the avatar.
    void clearObject() override;
    // Clearing a subtree then clears every sheet-animated object in it (DisposeHooks::install).
    static void installDisposeHook();
    void setLocation(int x, int y) override;
    // Period 100 ms × factor; a running timer restarts its current period.
    void setAminaDelay(int factor) override;
    void setReverse(bool mirrored);
    // Acts only on a change: shown restarts the timer, hidden stops and rewinds it.
    void setVisible(bool visible);

    int direction() const { return direction_; }
    // LEFT mirrors the animation container, RIGHT un-mirrors it; other values change nothing.
    void direction(int facing);

    // The frame a row starts at, and a combo segment; indices a table lacks count as 0.
    int rowStart(int action) const;
    int segmentStart(int segment) const;
    // Whether the sheet has the row (an entry that is not 0; row 0 always has one frame).
    bool hasRow(int action) const;
    bool hasComboTable() const { return atkAnimaFrame.has_value() && !atkAnimaFrame->empty(); }
    // Whether the timer runs (stopped while hidden or cleared).
    bool animating() const;

    int resId = 0;
    std::shared_ptr<qv::Bitmap> avatar;
    int displayW = 80;
    int displayH = 80;
    int currAction = 0;
    int playType = 0;
    // Per row, the index of its last frame; 0 marks an absent row.
    std::vector<int> animaFrame;
    // Entry 0: the frame before the attack row; entry k: the last frame of combo segment k.
    std::optional<std::vector<int>> atkAnimaFrame;
    int centerX = 0;
    int centerY = 0;
    int frame = 0;  // the next frame to draw
    std::shared_ptr<qv::Container> animaContainer;
    std::shared_ptr<qv::Container> effectContainer;
    std::shared_ptr<qv::Bitmap> shadow;
    bool isShowShadow = true;
    std::string objKey;
    std::unique_ptr<qv::Timer> drawTimer;
    // Queued combo segments of the normal attack; the head is the one playing.
    std::vector<int> pressAtkQueue;

protected:
    // A row played once has ended. Only the actors go on from here; others stay on the
    // last picture.
    virtual void onRowPlayedOnce() {}
    // A row played once-then-remove has ended.
    virtual void onRowCleared() { clearObject(); }
    // An even frame of a combo segment is about to show.
    virtual void onComboHitFrame() {}

private:
    void onTick();

    int direction_ = 1;
    std::string resKey_;  // resId as the frame cache's key
};
