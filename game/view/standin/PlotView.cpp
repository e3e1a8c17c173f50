/*
 * Plays the opening story by using up PlotInfo::openingStory from the front, then starts the load
 * of stage 1. One line is on screen at a time: the end of its fade-out calls showNextLine() again.
 */
#include "game/view/standin/PlotView.h"

#include "engine/conf/MainConst.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/control/AssetsControl.h"
#include "game/model/GameInfo.h"
#include "game/model/PlotInfo.h"
#include "game/model/ResInfo.h"
#include "platform/core/Context.h"
#include "platform/text/TextField.h"

void PlotView::showNextLine() {
    if (PlotInfo::openingStory.empty()) {
        // The opening story leads into stage 1.
        GameInfo::currTroopVO = ResInfo::getTroopList().getValue(1);
        AssetsControl::loadGameFightRes(GameInfo::currTroopVO);
        return;
    }
    auto line = qv::TextField::create();
    line->setWidth(MainConst::APP_WIDTH - 200);
    line->setWordWrap(true);
    qv::TextFormat format;
    format.size = 24;
    format.align = qv::TextAlign::Center;
    line->setFormat(format);
    line->setText(PlotInfo::openingStory.front()->getContent());
    // Dropped once its text is in the field, so the next call finds the following line in front
    // and an empty list means the story is over.
    PlotInfo::openingStory.erase(PlotInfo::openingStory.begin());
    line->setPosition(100, (MainConst::APP_HEIGHT - line->textHeight()) / 2.0);
    line->setAlpha(0);
    addChild(line);

    // The callbacks hold the view by shared_ptr, so it outlives the pending fades and the hold.
    auto self = std::static_pointer_cast<PlotView>(shared_from_this());
    GameEffectUtil::toAlpha(line, 1, 1000, [self, line] {
        self->hold_ = qv::context().loop->callLater(1500, [self, line] {
            // The call has run, so dispose() must find nothing to cancel.
            self->hold_ = 0;
            GameEffectUtil::toAlpha(line, 0, 1000, [self, line] {
                SceneUtil::removeDisplay(line.get());
                self->showNextLine();
            });
        });
    });
}

void PlotView::dispose() {
    if (hold_) qv::context().loop->cancelCall(hold_);
    hold_ = 0;
}
