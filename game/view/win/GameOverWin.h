#pragma once
// The result of a stage: the settlement shown with its title, stars, counted-up figures,
// kills, time, best score and reward items; the rewards handed into the stocks and the
// profile saved once; then back, restart, the next stage after a win or the store after a
// defeat.

#include "engine/ui/UIWindow.h"
#include "game/constant/ViewConst.h"
#include "platform/loop/EventLoop.h"

#include <memory>
#include <vector>

class GoldItem;
class RewardItem;
class UIButton;
class UIImage;
class UILabel;

class GameOverWin : public UIWindow {
public:
    static constexpr int HEIGHT_WITH_REWARDS = 430;
    static constexpr int HEIGHT_WITHOUT = 350;
    static constexpr int BUTTON_FROM_BOTTOM = 85;
    static constexpr int MAX_REWARDS = 5;
    static constexpr int REWARD_STEP = 90;
    static constexpr int COUNT_UP_DELAY_MS = 400;

    GameOverWin() : UIWindow(ViewConst::WIN_GAMEOVER) {}

    // Settles the stage, builds the content with the hand-out, then saves once.
    void initInfo() override;
    void createView() override;
    void onClick(qv::Event& event) override;
    // Stops the count-up, its pending start included.
    void dispose() override;

    // The count-up step for that much experience.
    static int stepFor(int exp);
    // Whether Next has a stage to lead to after this one.
    static bool hasNextStage(int stageId);

    int plusValue() const { return plusValue_; }
    const std::shared_ptr<UIButton>& backBtn() const { return backBtn_; }
    const std::shared_ptr<UIButton>& restartBtn() const { return restartBtn_; }
    const std::shared_ptr<UIButton>& nextLevelBtn() const { return nextLevelBtn_; }
    const std::shared_ptr<UIButton>& storeBtn() const { return storeBtn_; }
    const std::shared_ptr<UILabel>& levelTxt() const { return levelTxt_; }
    const std::shared_ptr<UILabel>& expTxt() const { return expTxt_; }
    const std::shared_ptr<UILabel>& goldTxt() const { return goldTxt_; }
    const std::shared_ptr<UILabel>& scoreTxt() const { return scoreTxt_; }
    const std::shared_ptr<UILabel>& timeTxt() const { return timeTxt_; }
    const std::shared_ptr<UIImage>& gameStatImg() const { return gameStatImg_; }
    const std::shared_ptr<GoldItem>& goldItem() const { return goldItem_; }
    const std::shared_ptr<qv::Container>& evaluateBox() const { return evaluateBox_; }
    const std::shared_ptr<qv::Container>& rewardBox() const { return rewardBox_; }

private:
    std::shared_ptr<UIButton> button(const char* name, const char* textKey, double x);
    std::shared_ptr<UILabel> label(const char* textKey, std::uint32_t color, double x, double y,
                                   const std::string& content);
    void startCountUp();
    void countUp();
    void stopCountUp();

    std::shared_ptr<UIButton> backBtn_, restartBtn_, nextLevelBtn_, storeBtn_;
    std::shared_ptr<UILabel> levelTxt_, expTxt_, goldTxt_, killsTxt_, timeTxt_, scoreTxt_, bestScoreTxt_;
    std::shared_ptr<UIImage> gameStatImg_;
    std::shared_ptr<GoldItem> goldItem_;
    std::shared_ptr<qv::Container> evaluateBox_, rewardBox_;
    // Carries the per-frame listener of a running count-up; removing it stops the count.
    std::shared_ptr<qv::Container> counter_;

    int exp_ = 0, gold_ = 0, score_ = 0;
    int plusValue_ = 0;
    qv::CallId startCall_ = 0;
    qv::EventLoop* startLoop_ = nullptr;
};
