#pragma once
// The stage talk: a dark band over the bottom of the screen with the speaker's portrait,
// name and line, each line typed out character by character. It holds the fight while it
// plays; its last line hands back to the fight, or after a won scene to the end of the
// scene. The lines are taken off the story data's own list, so each talk plays once per
// load of the story data.

#include "engine/ui/UIWindow.h"
#include "game/constant/ViewConst.h"
#include "game/model/PlotInfo.h"
#include "platform/loop/EventLoop.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qv {
class Event;
}
class StoryVO;
class UIImage;
class UILabel;

class DialogueView : public UIWindow {
public:
    static constexpr int PORTRAIT_SIZE = 100;
    static constexpr int PORTRAIT_MARGIN = 50;
    static constexpr int PORTRAIT_Y = 20;
    static constexpr int TEXT_X_LEFT = 170;   // beside a portrait on the left
    static constexpr int TEXT_X_RIGHT = 100;  // with the portrait on the right
    static constexpr int NAME_Y = 16;
    static constexpr int LINE_Y = 56;
    static constexpr int LINE_INSET = 260;  // the line label is the design width less this
    static constexpr double BAND_ALPHA = 0.8;
    static constexpr int BAND_EXTRA = 40;  // over a quarter of the design height
    static constexpr int STEP_MS_LATIN = 20;
    static constexpr int STEP_MS_CHINESE = 60;

    DialogueView() : UIWindow(ViewConst::VIEW_DIALOGUE) {}

    // Finds the talk of the stage, scene and moment; closes at once when there is none.
    void initInfo() override;
    // Holds the fight, builds the band, shows the first line and starts listening for taps.
    void createView() override;
    // Forgets the list and stops the typing.
    void dispose() override;

    const std::shared_ptr<PlotInfo::StoryList>& levelStory() const { return levelStory_; }
    void levelStory(std::shared_ptr<PlotInfo::StoryList> list) { levelStory_ = std::move(list); }

    const std::string& currContent() const { return currContent_; }
    // Characters (code points) of the line on show.
    std::size_t textIndex() const { return textIndex_; }
    bool playEnd() const { return playEnd_; }
    const std::shared_ptr<UIImage>& iconImg() const { return iconImg_; }
    const std::shared_ptr<UILabel>& nameTxt() const { return nameTxt_; }
    const std::shared_ptr<UILabel>& storyTxt() const { return storyTxt_; }
    const std::shared_ptr<qv::Container>& band() const { return band_; }

private:
    void nextStory();
    void showStory(const StoryVO& story);
    void typeStep();
    void onTap(qv::Event& event);
    void endTalk();
    void cancelStep();

    std::shared_ptr<PlotInfo::StoryList> levelStory_;
    std::string currContent_;
    // Byte length of the line's first k characters at k, so a cut never splits a character.
    std::vector<std::size_t> cuts_;
    std::size_t textIndex_ = 0;
    bool playEnd_ = false;
    bool portraitRight_ = false;
    // The one pending typing step, 0 when none.
    qv::CallId stepCall_ = 0;
    qv::EventLoop* stepLoop_ = nullptr;

    std::shared_ptr<qv::Container> band_;
    std::shared_ptr<UIImage> iconImg_;
    std::shared_ptr<UILabel> nameTxt_;
    std::shared_ptr<UILabel> storyTxt_;
};
