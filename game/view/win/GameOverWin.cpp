/*
 * Shows the outcome of a stage and carries the player on from it. initInfo clears the previous
 * run's count, has the reward settled, lets createView build the content from UserInfo::rewardVO,
 * and saves last so that the item counts written during the build are included. createView also
 * schedules startCountUp, after which countUp raises experience, gold and score frame by frame
 * until stopCountUp ends it. A button press arrives in onClick, which closes the window and then
 * branches on the button's name.
 */
#include "game/view/win/GameOverWin.h"

#include "engine/ane/AdAdmob.h"
#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/event/EventManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/DateUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "engine/utils/SceneUtil.h"
#include "game/constant/GameConst.h"
#include "game/control/ArchiveManager.h"
#include "game/control/AssetsControl.h"
#include "game/control/GameControl.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/RewardVO.h"
#include "game/model/UserInfo.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/TroopVO.h"
#include "game/model/record/UserVO.h"
#include "game/view/win/RewardItem.h"
#include "platform/core/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"

#include <algorithm>

namespace {

constexpr int kTextSize = 24;
constexpr const char* kColon = "\xEF\xBC\x9A";  // the full-width colon

// Needed because the level caption is built as markup when the difficulty is 2: a raw '<' or '&'
// in a translated string would otherwise be read as a tag or an entity. Working on single bytes
// keeps UTF-8 text intact, since bytes of multi-byte characters never equal these ASCII
// characters.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

std::string text(const char* key) { return ResourceUtil::getLanguageStr(key); }

// One figure of the count-up: grows by the step up to its final value; true once there.
bool countFigure(int& shown, int final, int step) {
    // Comparing with final - step clamps the last stride: shown 95, final 100, step 10 gives 95 >
    // 90, so 100 is stored. That call still returns false; true comes on the next one. A final
    // value at or below shown is taken over at once.
    if (shown < final) {
        shown = shown > final - step ? final : shown + step;
        return false;
    }
    shown = final;
    return true;
}

}  // namespace

// Bounds are exclusive, so 1000 experience steps by 10 and 1001 by 20. The result is never below
// 2, which guarantees that the count-up progresses even with no experience. Gold and score use the
// same step, so their size has no influence on it.
int GameOverWin::stepFor(int exp) {
    if (exp > 50000) return 1000;
    if (exp > 10000) return 200;
    if (exp > 5000) return 100;
    if (exp > 1000) return 20;
    if (exp > 500) return 10;
    if (exp > 200) return 4;
    return 2;
}

// Both tests are needed: the first rejects ids at or past the list's length, the second a missing
// entry for the following id. With 30 stages, id 29 looks up 30, while id 30 fails at once.
bool GameOverWin::hasNextStage(int stageId) {
    auto& stages = ResInfo::getTroopList();
    return stageId < static_cast<int>(stages.getLength()) && stages.getValue(stageId + 1) != nullptr;
}

void GameOverWin::initInfo() {
    if (GameInfo::levelOpenId < 1) GameInfo::levelOpenId = 1;
    // Must precede the rebuild: a count still pending or running from an earlier showing would
    // otherwise go on writing into the new labels.
    stopCountUp();
    plusValue_ = 0;
    exp_ = gold_ = score_ = 0;
    GameControl::setOverRewardInfo();
    createView();
    ArchiveManager::saveArchive();
}

void GameOverWin::createView() {
    // Falls back to a default reward, so the rest of the method can read its fields without null
    // checks.
    const auto reward = UserInfo::rewardVO ? UserInfo::rewardVO : std::make_shared<RewardVO>();
    const bool won = FightInfo::fightStatus == GameConst::STAT_VICTORY;
    const int stageId = GameInfo::currTroopVO ? GameInfo::currTroopVO->getId() : 0;

    addUI();
    const auto& ui = getUI();
    auto background = UICanvas::create();
    auto skin = GameRes::winBg();
    // Width is read before the skin is moved into the background, as the pointer can't be used
    // afterwards.
    const double width = skin->width();
    const double height = reward->rewardList.empty() ? HEIGHT_WITHOUT : HEIGHT_WITH_REWARDS;
    background->skin(std::move(skin));
    background->setSize(Point{width, height});
    ui->addChild(background);

    backBtn_ = button("backBtn", "TXT_BACK", 40);
    restartBtn_ = button("restartBtn", "TXT_RESTART", 220);
    // These three exist only for one outcome. Clearing them keeps the accessors from returning
    // controls of an earlier showing: after a defeat nextLevelBtn and evaluateBox are null, after
    // a win storeBtn is.
    nextLevelBtn_.reset();
    storeBtn_.reset();
    evaluateBox_.reset();
    std::string titlePath = "assets/" + SettingsConfig::getLangueString();
    if (!won) {
        titlePath += "/font/font_lose.png";
        storeBtn_ = button("storeBtn", "TXT_STORE", width - 200);
    } else {
        titlePath += "/font/font_win.png";
        nextLevelBtn_ = button("nextLevelBtn", "TXT_NEXT", width - 200);
        // After the last stage the button is still created, only hidden, so nextLevelBtn stays
        // non-null for every win.
        nextLevelBtn_->setVisible(hasNextStage(stageId));
        evaluateBox_ = qv::Container::create();
        evaluateBox_->setPosition(320, 120);
        double x = 0;
        for (int i = 0; i < 3; ++i) {
            // An evaluate of 2 gives two filled stars and one empty; 0 or less gives three empty
            // ones, 3 or more three filled.
            auto star = i < reward->evaluate ? GameRes::starIcon() : GameRes::starNoneIcon();
            star->setX(x);
            x += star->width() + 20;
            evaluateBox_->addChild(star);
        }
        ui->addChild(evaluateBox_);
    }

    levelTxt_ = UILabel::create();
    levelTxt_->setFontSize(kTextSize);
    levelTxt_->setTextColor(FontInfoConfig::COLOR_WHILE);
    const std::string levelText = text("TXT_LEVEL") + " - " + std::to_string(stageId);
    if (GameInfo::gameDifficulty == 2) {
        levelTxt_->sethtmlText("<font color='#FFFFFF' size='24'>" + escapeHtml(levelText) +
                               "</font> <font color='#00FF00' size='24'>(" + escapeHtml(text("TXT_GAME_HARD")) +
                               " X2)</font>");
    } else {
        levelTxt_->setTextContent(levelText);
    }
    levelTxt_->setPosition(90, 40);
    ui->addChild(levelTxt_);

    gameStatImg_ = UIImage::create();
    gameStatImg_->filePath(titlePath);
    gameStatImg_->setPosition(width / 2 - 10, 40);
    ui->addChild(gameStatImg_);

    expTxt_ = label("TXT_EXP", FontInfoConfig::COLOR_GREEN, 90, 80, "0");
    goldTxt_ = label("TXT_GOLD", FontInfoConfig::COLOR_YELLOW, 90, 110, "");
    goldItem_ = GoldItem::create();
    goldItem_->setUserGold(0);
    // Placed at the right edge of the gold caption, so the caption's text must be set before its
    // width is read. The caption ends at the colon because the amount is drawn by goldItem_.
    goldItem_->setPosition(goldTxt_->x() + goldTxt_->width(), goldTxt_->y() - 5);
    ui->addChild(goldItem_);
    killsTxt_ = label("TXT_KILLS", FontInfoConfig::COLOR_WHILE, 90, 140, std::to_string(reward->killCount));
    timeTxt_ = label("TXT_TIME", FontInfoConfig::COLOR_WHILE, 90, 170, DateUtil::getTimerByMSecond(reward->gameTime));
    scoreTxt_ = label("TXT_SCORE", FontInfoConfig::COLOR_WHILE, 90, 200, "0");
    bestScoreTxt_ = label("TXT_BEST_SCORE", FontInfoConfig::COLOR_VIREGREEN, 290, 200,
                          std::to_string(reward->bestScore));

    rewardBox_ = qv::Container::create();
    rewardBox_->setPosition(60, 240);
    ui->addChild(rewardBox_);
    const std::size_t shown = std::min<std::size_t>(reward->rewardList.size(), MAX_REWARDS);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto [itemId, count] = reward->rewardList[i];
        auto item = ResInfo::getEquips().getValue(itemId);
        // An unknown id is skipped, but its slot stays blank because x follows the index: if entry
        // 1 is missing, entry 2 still sits at 180.
        if (!item) continue;
        // The count goes in before the cell receives the item, because the cell writes it into its
        // label at that moment.
        item->setNum(count);
        auto cell = RewardItem::create();
        cell->equipVO(item);
        cell->setX(REWARD_STEP * static_cast<double>(i));
        rewardBox_->addChild(cell);
        if (UserInfo::userVO) UserInfo::userVO->setItemNum(*item, count);
    }

    plusValue_ = stepFor(reward->exp);
    // The loop is remembered so that stopCountUp cancels the call on the same loop that issued its
    // id.
    startLoop_ = qv::context().loop;
    // A weak reference lets the delayed call neither keep the window alive nor reach it after
    // destruction.
    std::weak_ptr<qv::DisplayObject> weak = weak_from_this();
    startCall_ = startLoop_->callLater(COUNT_UP_DELAY_MS, [weak] {
        if (auto self = weak.lock()) static_cast<GameOverWin&>(*self).startCountUp();
    });
}

std::shared_ptr<UIButton> GameOverWin::button(const char* name, const char* textKey, double x) {
    auto btn = UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                                [this](qv::Event& event) { onClick(event); });
    btn->setName(name);
    btn->setTxtLabel(text(textKey), 22);
    // The vertical position is derived from the content's current height, which is why createView
    // adds the background before any button.
    btn->setPosition(x, getUI()->height() - BUTTON_FROM_BOTTOM);
    getUI()->addChild(btn);
    return btn;
}

std::shared_ptr<UILabel> GameOverWin::label(const char* textKey, std::uint32_t color, double x, double y,
                                            const std::string& content) {
    auto lbl = UILabel::create();
    lbl->setFontSize(kTextSize);
    lbl->setTextColor(color);
    lbl->setTextContent(text(textKey) + kColon + content);
    lbl->setPosition(x, y);
    getUI()->addChild(lbl);
    return lbl;
}

void GameOverWin::startCountUp() {
    // The delayed call has now fired, so its id is dropped and stopCountUp won't try to cancel it.
    startCall_ = 0;
    // The window may have been closed during the delay; then no per-frame listener is installed.
    if (!isOpen() || !getUI()) return;
    counter_ = qv::Container::create();
    getUI()->addChild(counter_);
    EventManager::registerEventListener(counter_, EventManager::ENTER_FRAME, [this](qv::Event&) { countUp(); });
}

void GameOverWin::countUp() {
    const auto reward = UserInfo::rewardVO;
    if (!reward) {
        stopCountUp();
        return;
    }
    // Each figure advances in its own statement; chaining the calls with && would hold gold and
    // score back until experience had finished. With 1200 experience the step is 20, so 1200 is
    // reached on frame 60 and reported done on frame 61.
    const bool expDone = countFigure(exp_, reward->exp, plusValue_);
    const bool goldDone = countFigure(gold_, reward->gold, plusValue_);
    const bool scoreDone = countFigure(score_, reward->score, plusValue_);
    expTxt_->setTextContent(text("TXT_EXP") + kColon + std::to_string(exp_));
    goldItem_->setUserGold(gold_);
    scoreTxt_->setTextContent(text("TXT_SCORE") + kColon + std::to_string(score_));
    if (expDone && goldDone && scoreDone) stopCountUp();
}

// Handles both phases, the call still waiting and the listener already running, and does nothing
// when neither exists, so it can be repeated. countUp calls it from inside the listener that it
// removes.
void GameOverWin::stopCountUp() {
    if (startCall_ && startLoop_) startLoop_->cancelCall(startCall_);
    startCall_ = 0;
    if (counter_) SceneUtil::removeDisplay(counter_.get());
    counter_.reset();
}

void GameOverWin::dispose() { stopCountUp(); }

void GameOverWin::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (!pressed) return;
    // The name is copied before close(), since closing discards the content that the pressed
    // button belongs to.
    const std::string name = pressed->name();
    close();
    if (name == "backBtn") {
        GameControl::exitGame();
        ViewManager::enterView(ViewConst::VIEW_HERO);
    } else if (name == "restartBtn") {
        GameControl::reStartGame();
        AdAdmob::getInstance()->hideBanner();
    } else if (name == "nextLevelBtn") {
        // The id is taken before exitGame, so the choice of the next stage doesn't depend on what
        // leaving does to currTroopVO. The new stage is stored before its resources are requested,
        // as that call takes it as argument.
        const int stageId = GameInfo::currTroopVO ? GameInfo::currTroopVO->getId() : 0;
        GameControl::exitGame();
        GameInfo::currTroopVO = ResInfo::getTroopList().getValue(stageId + 1);
        AssetsControl::loadGameFightRes(GameInfo::currTroopVO);
        AdAdmob::getInstance()->showAdmob();
    } else if (name == "storeBtn") {
        GameControl::exitGame();
        AssetsControl::loadGameMainRes();
        ViewManager::showWin(ViewConst::WIN_STORE, true);
        AdAdmob::getInstance()->hideBanner();
    }
}
