#pragma once
// The settings: music and sound effects on or off, the language cycled through English,
// simplified and traditional Chinese, the profile reset behind a Yes/No box, and the way
// to the credits. Nothing set here is saved.

#include "engine/ui/UIWindow.h"

#include <memory>

class UIButton;
class XmlLoaderManager;

class SettingWin : public UIWindow {
public:
    SettingWin();
    void initInfo() override { createView(); }
    void createView() override;
    void onClick(qv::Event& event) override;

    static constexpr int CAPTION_SIZE = 30;
    static constexpr int FIRST_BUTTON_Y = 50;
    static constexpr int BUTTON_STEP = 90;

    std::shared_ptr<UIButton> musicBtn, effectBtn, languageBtn, resetGameBtn, aboutBtn, closeBtn;

private:
    std::shared_ptr<UIButton> button(const char* name, int index);
    void setLanguageFont();
    void resetLanguage();
    void onAlterFun();

    // The reload of the language chosen last; a newer change cancels its loads.
    std::shared_ptr<XmlLoaderManager> languageLoads_;
};
