/*
 * Plays a stage's talk one line at a time and hands control on when the list runs out. nextStory
 * takes a line off the front, showStory sets the speaker, and typeStep reveals the text by
 * rescheduling itself. A tap completes a line still being typed, or else moves to the next one;
 * playEnd_ tells the two cases apart. At most one timer is pending, kept in stepCall_ and
 * cancelled before another line starts. After the last line endTalk closes the window, then
 * resumes the fight or ends the scene.
 */
#include "game/view/win/DialogueView.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/event/EventManager.h"
#include "engine/ui/InputMode.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/AssetsUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/record/RoleVO.h"
#include "game/model/record/StoryVO.h"
#include "game/model/record/TroopVO.h"
#include "game/model/role/Npc.h"
#include "game/view/BattleView.h"
#include "game/view/game/ui/UILayer.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/text/Utf8.h"

namespace {

// Returns the byte offset after each character, starting with 0: "aé" gives {0, 1, 3}, as é takes
// two bytes. The character count is therefore the size less one, and empty text gives {0}.
std::vector<std::size_t> characterCuts(const std::string& text) {
    std::vector<std::size_t> cuts{0};
    for (std::size_t pos = 0; pos < text.size();) {
        qv::utf8::decode(text, pos);
        cuts.push_back(pos);
    }
    return cuts;
}

// The battle screen's HUD layer, when there is one.
void showHud(bool shown) {
    if (auto hud = BattleView::hud()) hud->setVisible(shown);
}

int stepMs() {
    const std::string& lang = SettingsConfig::getLangueString();
    return lang == "zh" || lang == "tw" ? DialogueView::STEP_MS_CHINESE : DialogueView::STEP_MS_LATIN;
}

}  // namespace

void DialogueView::initInfo() {
    const int stage = GameInfo::currTroopVO ? GameInfo::currTroopVO->getId() : 0;
    // The two numbers are joined as text: scene 2 with status 1 gives "21". This must happen
    // before createView, which may change the status.
    const std::string key = std::to_string(GameInfo::currScene) + std::to_string(int(FightInfo::gameStatus));
    const auto scenes = PlotInfo::levelStory.getValue(stage);
    auto list = scenes ? scenes->getValue(key) : nullptr;
    if (!list) {
        // Leaves before createView, so a moment without a talk changes neither the HUD nor the
        // battle status.
        close();
        return;
    }
    levelStory_ = std::move(list);
    qv::log::step("talk " + std::to_string(stage) + " " + key + " " + std::to_string(levelStory_->size()));
    textIndex_ = 0;
    playEnd_ = false;
    createView();
}

void DialogueView::createView() {
    // END is kept because endTalk reads it later to choose between the scene's end and going on
    // with the fight.
    if (FightInfo::gameStatus != GameConst::END) FightInfo::gameStatus = GameConst::REDEY;
    showHud(false);

    // The same window comes back at every talk: everything is made anew.
    cancelStep();
    currContent_.clear();
    // Never left empty: typeStep takes the size less one, which would wrap round to a huge number
    // on an empty vector.
    cuts_ = {0};
    portraitRight_ = false;

    const int width = MainConst::APP_WIDTH, height = MainConst::APP_HEIGHT;
    // For a height of 640 this gives 160 + 40 = 200, and the band starts at y 440.
    const int bandHeight = height / 4 + BAND_EXTRA;
    band_ = qv::Container::create();
    band_->graphics().beginFill(0x000000, BAND_ALPHA);
    band_->graphics().drawRect(0, 0, width, bandHeight);
    band_->graphics().endFill();
    band_->setY(height - bandHeight);
    addChild(band_);

    // Over everything, so a tap anywhere on the screen reaches the window.
    auto cover = qv::Container::create();
    cover->graphics().beginFill(0x000000, 0);
    cover->graphics().drawRect(0, 0, width, height);
    cover->graphics().endFill();
    addChild(cover);

    iconImg_ = UIImage::create(GameRes::iconBox(), Point{PORTRAIT_SIZE, PORTRAIT_SIZE});
    iconImg_->setPosition(PORTRAIT_MARGIN, PORTRAIT_Y);
    band_->addChild(iconImg_);
    nameTxt_ = UILabel::create();
    nameTxt_->setFontSize(32);
    nameTxt_->setTextColor(FontInfoConfig::COLOR_VIREGREEN);
    nameTxt_->setPosition(TEXT_X_LEFT, NAME_Y);
    band_->addChild(nameTxt_);
    storyTxt_ = UILabel::create();
    storyTxt_->setMultiline(true);
    storyTxt_->setWidth(width - LINE_INSET);
    storyTxt_->setFontSize(30);
    storyTxt_->setTextColor(FontInfoConfig::COLOR_WHILE);
    storyTxt_->setPosition(TEXT_X_LEFT, LINE_Y);
    band_->addChild(storyTxt_);

    nextStory();
    // The talk may have ended at its first line (a list played before).
    if (!isOpen()) return;
    auto self = std::static_pointer_cast<DialogueView>(shared_from_this());
    EventManager::registerEventListener(self, InputMode::release(), [this](qv::Event& event) { onTap(event); });
}

void DialogueView::nextStory() {
    cancelStep();
    if (!levelStory_ || levelStory_->empty()) {
        endTalk();
        return;
    }
    // Takes its own share of the line before erase drops the one in the list.
    const std::shared_ptr<StoryVO> story = levelStory_->front();
    levelStory_->erase(levelStory_->begin());
    textIndex_ = 0;
    playEnd_ = false;
    // A null entry is used up like a line: the old text stays, and the next tap moves on.
    if (story) showStory(*story);
    else playEnd_ = true;
}

void DialogueView::showStory(const StoryVO& story) {
    const auto role = ResInfo::getRoleVOList().getValue(story.getRoleId());
    if (!role) {
        // Nothing of its own to show: what shows stays, and the next tap moves on.
        playEnd_ = true;
        return;
    }
    // A direction other than 0 or 1 leaves the portrait on the side of the line before.
    if (story.getDirection() == 0) portraitRight_ = false;
    else if (story.getDirection() == 1) portraitRight_ = true;
    const double textX = portraitRight_ ? TEXT_X_RIGHT : TEXT_X_LEFT;
    iconImg_->setX(portraitRight_ ? MainConst::APP_WIDTH - PORTRAIT_SIZE - PORTRAIT_MARGIN : PORTRAIT_MARGIN);
    nameTxt_->setX(textX);
    storyTxt_->setX(textX);

    iconImg_->filePath(AssetsUtil::getUrlByResourceId(role->getIcon(), "png"));
    nameTxt_->setTextContent(role->getRoleName());
    currContent_ = story.getContent();
    cuts_ = characterCuts(currContent_);
    // Needed for a line with no text: typeStep then returns at once without touching the label,
    // and the previous line would stay on show.
    storyTxt_->setTextContent("");
    typeStep();
}

void DialogueView::typeStep() {
    // The call that led here has fired, so its id must not be cancelled later.
    stepCall_ = 0;
    const std::size_t length = cuts_.size() - 1;
    // The end is noticed one step after the last character: a line of three shows text in steps
    // one to three, and the fourth sets playEnd_. A tap in that last gap still counts as
    // completing the line.
    if (textIndex_ >= length) {
        playEnd_ = true;
        return;
    }
    // After a tap playEnd_ is already true, so this jumps straight to the full line.
    textIndex_ = playEnd_ ? length : textIndex_ + 1;
    storyTxt_->setTextContent(std::string_view(currContent_).substr(0, cuts_[textIndex_]));
    // Remembered so that cancelStep asks the same loop that holds the call.
    stepLoop_ = qv::context().loop;
    // The pending call holds no ownership, so it neither keeps the window alive nor runs on one
    // that is gone.
    std::weak_ptr<qv::DisplayObject> weak = weak_from_this();
    stepCall_ = stepLoop_->callLater(stepMs(), [weak] {
        if (auto self = weak.lock()) static_cast<DialogueView&>(*self).typeStep();
    });
}

void DialogueView::onTap(qv::Event&) {
    if (!isOpen()) return;
    if (!playEnd_) {
        // Set before typeStep, which reads it to show the whole line. The one further step this
        // schedules finds the line complete, or is cancelled by the next tap.
        playEnd_ = true;
        cancelStep();
        typeStep();
    } else {
        nextStory();
    }
}

void DialogueView::endTalk() {
    qv::log::step("talk end");
    close();
    // Checked before START is written below, which would erase the sign of a finished scene.
    if (FightInfo::gameStatus == GameConst::END) {
        GameControl::showGameOver();
        return;
    }
    FightInfo::gameStatus = GameConst::START;
    showHud(true);
    if (!GameInfo::roleList) return;
    // Each NPC is started again by hand, its clearTid coming before doNpcAI; actors of other types
    // get no call here.
    for (const auto& actor : GameInfo::roleList->getValues()) {
        if (!actor || actor->type != RoleConst::NPC) continue;
        auto npc = std::dynamic_pointer_cast<Npc>(actor);
        if (!npc) continue;
        npc->clearTid();
        npc->doNpcAI();
    }
}

void DialogueView::cancelStep() {
    if (stepCall_ && stepLoop_) stepLoop_->cancelCall(stepCall_);
    stepCall_ = 0;
}

void DialogueView::dispose() {
    cancelStep();
    // Gives up only this window's share; the list in PlotInfo remains, without the lines already
    // played.
    levelStory_.reset();
}
