#include "game/view/plot/PlotView.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/MainConst.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/GameEffectUtil.h"
#include "game/control/AssetsControl.h"
#include "game/model/GameInfo.h"
#include "game/model/PlotInfo.h"
#include "game/model/ResInfo.h"
#include "platform/core/Context.h"
#include "game/model/record/StoryVO.h"
#include "game/view/ScreenCover.h"
#include "platform/display/Shape.h"

void PlotView::createView() {
    ++showing_;
    addChild(screenCover(1));

    storyTxt = UILabel::create();
    storyTxt->setFontSize(30);
    storyTxt->setFontWeight(false);
    storyTxt->setTextColor(FontInfoConfig::COLOR_WHILE);
    addChild(storyTxt);
    playStory();
}

void PlotView::playStory() {
    if (PlotInfo::openingStory.empty()) {
        GameInfo::currTroopVO = ResInfo::getTroopList().getValue(1);
        AssetsControl::loadGameFightRes(GameInfo::currTroopVO);
        return;
    }
    auto story = PlotInfo::openingStory.front();
    PlotInfo::openingStory.erase(PlotInfo::openingStory.begin());
    showStory(story);
}

void PlotView::showStory(const std::shared_ptr<StoryVO>& story) {
    // No wrap: only the line's own breaks start new lines, left-aligned in a block that
    // stays centred on the screen with its top 20 px above the middle.
    storyTxt->setTextContent(story ? story->getContent() : std::string());
    storyTxt->setPosition((MainConst::APP_WIDTH - storyTxt->textWidth()) / 2.0, MainConst::APP_HEIGHT / 2.0 - 20);
    storyTxt->setAlpha(0);
    GameEffectUtil::toAlpha(storyTxt, 1, FADE_MS, whileShown([this] {
        hold_ = qv::context().loop->callLater(HOLD_MS, whileShown([this] {
            hold_ = 0;
            GameEffectUtil::toAlpha(storyTxt, 0, FADE_MS, whileShown([this] { playStory(); }));
        }));
    }));
}

std::function<void()> PlotView::whileShown(std::function<void()> step) {
    // Weak: a pending step never keeps a screen alive that the registry has let go.
    std::weak_ptr<qv::DisplayObject> self = shared_from_this();
    return [this, self, shown = showing_, step = std::move(step)] {
        if (!self.expired() && shown == showing_) step();
    };
}

void PlotView::dispose() {
    ++showing_;
    if (hold_) qv::context().loop->cancelCall(hold_);
    hold_ = 0;
}
