/*
 * Lays out the credits from a table of lines, adds the community group line and a back button, and
 * hides the main menu's buttons meanwhile. Everything goes into the window's content from addUI,
 * with the dimming cover first so that the text lies over it. The back button reverses the way in:
 * it closes this window, brings the menu's buttons back and opens the settings.
 */
#include "game/view/setting/AboutWin.h"

#include "engine/conf/FontInfoConfig.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/MainConst.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/view/ScreenCover.h"
#include "game/view/main/MainView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"

namespace {

// One line of the credits: its distance from the top of the screen, the language key of its text,
// and its look. There is no horizontal position, because createView centres each line by its
// measured width.
struct CreditLine {
    double top;
    const char* key;
    int size;
    std::uint32_t color;
    bool bold;
};

// The designer and the programmer are the same person.
constexpr CreditLine kCredits[] = {
    {30, "TXT_GAME_TITLE", 38, FontInfoConfig::COLOR_GOLD_YELLOW, true},
    {90, "TXT_GAME_DESIGNER", 34, FontInfoConfig::COLOR_YELLOW, true},
    {140, "TXT_NAME1", 24, FontInfoConfig::COLOR_WHILE, false},
    {190, "TXT_POGRAMMER", 34, FontInfoConfig::COLOR_YELLOW, true},
    {240, "TXT_NAME1", 24, FontInfoConfig::COLOR_WHILE, false},
    {290, "TXT_THANKS", 34, FontInfoConfig::COLOR_YELLOW, true},
    {340, "TXT_NAME2", 24, FontInfoConfig::COLOR_WHILE, false},
    {370, "TXT_NAME3", 24, FontInfoConfig::COLOR_WHILE, false},
    {400, "TXT_NAME4", 24, FontInfoConfig::COLOR_WHILE, false},
    {430, "TXT_NAME5", 24, FontInfoConfig::COLOR_WHILE, false},
};

// Harmless when no main view exists: the cast gives null and the call is skipped.
void showMenuButtons(bool show) {
    if (auto menu = std::dynamic_pointer_cast<MainView>(ViewManager::getView(ViewConst::VIEW_MAIN)))
        menu->setViewShow(show);
}

}  // namespace

AboutWin::AboutWin() : UIWindow(ViewConst::WIN_ABOUT) {}

void AboutWin::createView() {
    // Comes first, as getUI() is used as the parent of everything below.
    addUI();
    auto canvas = UICanvas::create();
    canvas->addChild(screenCover(0.5));
    getUI()->addChild(canvas);

    auto line = [&](const std::string& text, double top, int size, std::uint32_t color, bool bold) {
        auto label = UILabel::create();
        label->setFontSize(size);
        label->setTextColor(color);
        label->setFontWeight(bold);
        label->setTextContent(text);
        // Measured after font and text are set; a text 200 wide on a screen 1000 wide starts at
        // 400.
        label->setPosition((MainConst::APP_WIDTH - label->textWidth()) / 2.0, top);
        canvas->addChild(label);
    };
    for (const CreditLine& credit : kCredits)
        line(ResourceUtil::getLanguageStr(credit.key), credit.top, credit.size, credit.color, credit.bold);
    // Kept out of the table because its text is put together at run time from a caption and a
    // constant. Its top of 470 leaves 40 below the last table line at 430.
    line(ResourceUtil::getLanguageStr("TXT_QQGROUP") + "\xEF\xBC\x9A" + MainConst::COMMUNITY_GROUP, 470, 30,
         FontInfoConfig::COLOR_GREEN, false);

    // The window outlives its button: it goes with the content at every close.
    backBtn = UIButton::create({GameRes::button_mainIcon(), GameRes::button_mainDownIcon()},
                               [this](qv::Event& event) { onClick(event); });
    backBtn->setName("backBtn");
    backBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_BACK"), 30);
    getUI()->addChild(backBtn);
    // Placed after the skins are in, since centring needs the button's width.
    backBtn->setPosition((MainConst::APP_WIDTH - backBtn->width()) / 2, MainConst::APP_HEIGHT - 106);

    showMenuButtons(false);
}

// Reacts to the back button alone. The menu's buttons, hidden by createView, have to be shown
// again here, as nothing else in this class does so.
void AboutWin::onClick(qv::Event& event) {
    if (!event.currentObject() || event.currentObject()->name() != "backBtn") return;
    close();
    showMenuButtons(true);
    ViewManager::showWin(ViewConst::WIN_SETTING, true, nullptr, true);
}
