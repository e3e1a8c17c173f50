#pragma once
// The opening story of a first start: each line of the opening story fades in, holds and
// fades out, white on black, one after another; then stage 1 loads. Taps do nothing.

#include "engine/ui/UIView.h"
#include "platform/loop/EventLoop.h"

#include <memory>

class StoryVO;
class UILabel;

class PlotView : public UIView {
public:
    PlotView() : UIView("PlotView") {}
    void initInfo() override { createView(); }
    void createView() override;
    // Stops the chain of the story shown last, wherever it stands.
    void dispose() override;

    static constexpr double FADE_MS = 1000;
    static constexpr double HOLD_MS = 1500;

    std::shared_ptr<UILabel> storyTxt;

private:
    void playStory();
    void showStory(const std::shared_ptr<StoryVO>& story);
    // Runs `step` only while the story that asked for it is still the one on show.
    std::function<void()> whileShown(std::function<void()> step);

    qv::CallId hold_ = 0;
    unsigned showing_ = 0;
};
