/*
 * Shows one modal box at a time and keeps its state in file-level variables shared by static
 * methods. show builds the window, stores the callbacks and hands the window to ViewManager; a
 * button press, or the countdown reaching 0, then leads to doClose, which stops the timer, closes
 * the window and runs the callback chosen by the answer. The showing flag turns away a second box
 * in between. showPopMsg uses none of this state and puts a label straight on the main view.
 */
#include "engine/ui/UIAlert.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWindow.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "engine/utils/SceneUtil.h"
#include "platform/core/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

namespace {

constexpr double kBoxHeight = 300;
constexpr double kTextInset = 60;
constexpr double kTickMs = 1000;

// The box on show (or the last one), its two labels, its callbacks and countdown.
std::shared_ptr<UIWindow> box_;
std::shared_ptr<UILabel> textLabel_;
std::shared_ptr<UILabel> countdownLabel_;
UIAlert::Callback yes_;
UIAlert::Callback no_;
int countdown_ = 0;
// Made once and shared by every box (again only when the loop it ran on has ended).
std::unique_ptr<qv::Timer> timer_;
// Kept only to compare addresses in startTimer; it is not used to reach the loop.
qv::EventLoop* timerLoop_ = nullptr;

std::shared_ptr<UIButton> answerButton(const char* name, const char* textKey) {
    auto button = UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()}, UIButton::ClickCallback(UIAlert::onClick));
    button->setName(name);
    button->setTxtLabel(ResourceUtil::getLanguageStr(textKey), 22);
    return button;
}

}  // namespace

void UIAlert::show(const std::string& text, int kind, Callback yes, Callback no, int countdown, int width, bool html) {
    if (showing) return;

    box_ = std::make_shared<UIWindow>();
    auto background = UICanvas::create();
    background->skin(GameRes::alertBg());
    background->setSize(Point{static_cast<double>(width), kBoxHeight});
    box_->addChild(background);

    // The box grows with a text taller than its background: each piece is placed on the
    // box's size measured after the pieces before it.
    textLabel_ = UILabel::create();
    textLabel_->setMultiline(true);
    // The inset is taken off both sides: the default width of 600 leaves 600 - 2 * 60 = 480 for
    // the text to wrap in.
    textLabel_->setWidth(width - 2 * kTextInset);
    textLabel_->setTextColor(FontInfoConfig::COLOR_BLACK);
    textLabel_->setFontSize(30);
    textLabel_->setFontWeight(true);
    if (html) textLabel_->sethtmlText(text);
    else textLabel_->setTextContent(text);
    box_->addChild(textLabel_);
    textLabel_->setPosition((box_->width() - textLabel_->width()) / 2, kTextInset);

    countdownLabel_ = UILabel::create();
    countdownLabel_->setTextColor(FontInfoConfig::COLOR_RED);
    countdownLabel_->setFontSize(28);
    countdownLabel_->setFontWeight(false);
    box_->addChild(countdownLabel_);
    countdownLabel_->setPosition(box_->width() - 70, box_->height() - 70);

    auto row = qv::Container::create();
    if (kind == 0) {
        row->addChild(answerButton("okBtn", "TXT_OK"));
    } else if (kind == 1) {
        row->addChild(answerButton("yesBtn", "TXT_YES"));
        row->addChild(answerButton("noBtn", "TXT_NO"))->setX(200);
    }
    box_->addChild(row);
    // The row is measured with its buttons already in it, so one button and two are both centred.
    row->setPosition((box_->width() - row->width()) / 2, box_->height() - 90);

    yes_ = std::move(yes);
    no_ = std::move(no);

    ViewManager::showWin("", true, box_, false);
    showing = true;

    // Zero or less means no time limit: the countdown label gets no text and the timer is not
    // started.
    if (countdown > 0) {
        countdown_ = countdown;
        countdownLabel_->setTextContent(std::to_string(countdown_));
        startTimer();
    }
}

void UIAlert::startTimer() {
    qv::EventLoop* loop = qv::context().loop;
    // A timer is bound to the loop given to its constructor, so another loop in the context needs
    // a new timer.
    if (!timer_ || timerLoop_ != loop) {
        timer_ = std::make_unique<qv::Timer>(*loop, kTickMs, [] { onTick(); });
        timerLoop_ = loop;
    }
    timer_->reset();
    timer_->start();
    // An equal address does not prove it is the same loop, since a new one can be placed where the
    // old one was; this second check catches that.
    if (!timer_->running()) {  // made on a loop that has ended since
        timer_ = std::make_unique<qv::Timer>(*loop, kTickMs, [] { onTick(); });
        timer_->start();
    }
}

void UIAlert::onTick() {
    // With a countdown of 3 the label shows 3, 2, 1, and the third tick reaches 0 and answers No.
    --countdown_;
    if (countdownLabel_) countdownLabel_->setTextContent(std::to_string(countdown_));
    if (countdown_ <= 0) doClose(NO);
}

void UIAlert::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    const std::string name = pressed ? pressed->name() : std::string();
    // Only the yes and no names are told apart; okBtn, like a missing object, falls through to OK.
    if (name == "yesBtn") doClose(YES);
    else if (name == "noBtn") doClose(NO);
    else doClose(OK);
}

void UIAlert::doClose(int answer) {
    // box_ is kept after a close, so this stops only calls made before the first box or after
    // reset; a repeated call finds both callbacks empty.
    if (!box_) return;
    if (timer_) timer_->stop();
    box_->close(false);
    // Cleared before the callback runs, or a show made inside it would be turned away.
    showing = false;
    // Both callbacks are forgotten before the chosen one runs, so that a callback may open
    // the next box with callbacks of its own.
    Callback yes = std::move(yes_);
    Callback no = std::move(no_);
    yes_ = nullptr;
    no_ = nullptr;
    const Callback& chosen = answer == NO ? no : yes;
    if (chosen) chosen();
}

void UIAlert::showPopMsg(const std::string& text, bool html, int time) {
    const auto& mainView = ViewManager::mainView();
    if (!mainView) return;
    auto label = UILabel::create();
    label->setTextColor(FontInfoConfig::COLOR_WHILE);
    label->setFontSize(24);
    label->setFontWeight(true);
    if (html) label->sethtmlText(text);
    else label->setTextContent(text);
    // Uses the label's measured width, so the text and font have to be set before this.
    const double x = MainConst::APP_WIDTH / 2.0 - label->width() / 2;
    label->setPosition(x, 150);
    mainView->addChild(label);
    label->setAlpha(1);
    // The label moves from y 150 to 0 at the same x. The lambda's own pointer keeps it alive until
    // it is cleared.
    GameEffectUtil::toMove(label, Point{x, 0}, time, 0.5, true, [label] { SceneUtil::clearDisplay(label.get()); });
}

// Unlike doClose, this drops the callbacks without running either, and it releases the timer so
// that the next countdown makes one on the loop then current.
void UIAlert::reset() {
    if (box_) box_->close(false);
    box_.reset();
    textLabel_.reset();
    countdownLabel_.reset();
    yes_ = nullptr;
    no_ = nullptr;
    countdown_ = 0;
    showing = false;
    timer_.reset();
    timerLoop_ = nullptr;
}
