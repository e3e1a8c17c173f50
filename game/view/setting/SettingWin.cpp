/*
 * Builds the settings panel and applies each choice at once: sound switches, language, game reset,
 * credits and close. Button presses meet in onClick, which changes the setting first and then
 * rereads it for the caption. A language change goes further, through resetLanguage, to the main
 * menu's captions, the buff list and the language's data files. A reset waits for the player's
 * answer in an alert before onAlterFun deletes the archive and loads the main menu's resources
 * again.
 */
#include "game/view/setting/SettingWin.h"

#include "engine/conf/AssetsConst.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIAlert.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "game/constant/ViewConst.h"
#include "game/control/ArchiveManager.h"
#include "game/control/AssetsControl.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/model/buff/BuffFactory.h"
#include "game/view/main/MainView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"

namespace {

// Gives the text key for a language code; any code other than English or Taiwan Chinese falls back
// to the plain Chinese key.
const char* languageName(const std::string& code) {
    if (code == ResourceUtil::LANGUE_EN) return "TXT_ENGLIST";
    if (code == ResourceUtil::LANGUE_TW_ZH) return "TXT_TW_CHINESE";
    return "TXT_CHINESE";
}

// Steps through a ring: English, Chinese, Taiwan Chinese, then English again. An unknown code also
// leads to English, so the button can always get back into the ring.
std::string nextLanguage(const std::string& code) {
    if (code == ResourceUtil::LANGUE_EN) return ResourceUtil::LANGUE_ZH;
    if (code == ResourceUtil::LANGUE_ZH) return ResourceUtil::LANGUE_TW_ZH;
    return ResourceUtil::LANGUE_EN;
}

}  // namespace

SettingWin::SettingWin() : UIWindow(ViewConst::WIN_SETTING) {}

void SettingWin::createView() {
    addUI();
    auto panel = UICanvas::create();
    auto skin = GameRes::settingBg();
    // Read before the skin is moved into the panel, after which the local pointer can't be relied
    // on.
    const Point size{skin->width() + 50, skin->height() + 110};
    panel->skin(std::move(skin));
    panel->setSize(size);
    // The panel goes in before the buttons: it lies beneath them, and button() centres by the
    // width of the content.
    getUI()->addChild(panel);

    musicBtn = button("musicBtn", 0);
    effectBtn = button("effectBtn", 1);
    languageBtn = button("languageBtn", 2);
    // Set here because setLanguageFont leaves this caption out; onClick sets it again after a
    // change.
    languageBtn->setTxtLabel(ResourceUtil::getLanguageStr(languageName(SettingsConfig::getLangueString())),
                             CAPTION_SIZE);
    resetGameBtn = button("resetGameBtn", 3);
    aboutBtn = button("aboutBtn", 4);

    // The window outlives its buttons: they go with its content at every close.
    closeBtn = UIButton::create({GameRes::closeIcon()}, [this](qv::Event& event) { onClick(event); });
    closeBtn->setName("closeBtn");
    closeBtn->btnType(UIButton::TYPE_GAME);
    closeBtn->skillType(-1);
    getUI()->addChild(closeBtn);
    // Starts half its own width before the panel's right edge and so straddles it: with a panel
    // 500 wide and a button 40 wide, x is 480.
    closeBtn->setPosition(size.x - closeBtn->width() / 2, 50);

    setLanguageFont();
}

// Makes one button of the column. The index counts rows from 0, so index 3 stands three
// BUTTON_STEP below the first. The name must match the one compared in onClick.
std::shared_ptr<UIButton> SettingWin::button(const char* name, int index) {
    auto btn = UIButton::create({GameRes::button_mainIcon(), GameRes::button_mainDownIcon()},
                                [this](qv::Event& event) { onClick(event); });
    btn->setName(name);
    getUI()->addChild(btn);
    btn->setPosition((getUI()->width() - btn->width()) / 2, FIRST_BUTTON_Y + BUTTON_STEP * index);
    return btn;
}

void SettingWin::setLanguageFont() {
    // Nothing to label before the first createView; this one pointer stands for the others.
    if (!musicBtn) return;
    // The captions tell the present state, not what a press would do, so they are set again after
    // each switch.
    musicBtn->setTxtLabel(
        ResourceUtil::getLanguageStr(SoundManager::isCloseMusic() ? "TXT_MUSIC_OFF" : "TXT_MUSIC_ON"), CAPTION_SIZE);
    effectBtn->setTxtLabel(
        ResourceUtil::getLanguageStr(SoundManager::isCloseSoundEffect() ? "TXT_FX_OFF" : "TXT_FX_ON"), CAPTION_SIZE);
    resetGameBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_RESET_GAME"), CAPTION_SIZE);
    aboutBtn->setTxtLabel(ResourceUtil::getLanguageStr("TXT_ABOUT"), CAPTION_SIZE);
}

void SettingWin::onClick(qv::Event& event) {
    const qv::DisplayObject* pressed = event.currentObject();
    if (!pressed) return;
    const std::string name = pressed->name();
    if (name == "musicBtn") {
        SoundManager::isCloseMusic(!SoundManager::isCloseMusic());
        setLanguageFont();
    } else if (name == "effectBtn") {
        SoundManager::isCloseSoundEffect(!SoundManager::isCloseSoundEffect());
        setLanguageFont();
    } else if (name == "languageBtn") {
        // Stored before any text is looked up, so the caption below and everything in
        // resetLanguage already use the new language.
        SettingsConfig::setLangueString(nextLanguage(SettingsConfig::getLangueString()));
        languageBtn->setTxtLabel(ResourceUtil::getLanguageStr(languageName(SettingsConfig::getLangueString())),
                                 CAPTION_SIZE);
        resetLanguage();
    } else if (name == "resetGameBtn") {
        // With no archive there is nothing to delete, so the question is not even asked.
        if (!ArchiveManager::checkHasArchive()) return;
        // The answer may come after the window is gone; the weak pointer lets the callback notice
        // that without keeping the window alive.
        std::weak_ptr<qv::DisplayObject> self = shared_from_this();
        UIAlert::show(ResourceUtil::getLanguageStr("MSG_RESET_INFO"), 1, [this, self] {
            if (!self.expired()) onAlterFun();
        });
    } else if (name == "aboutBtn") {
        // This window closes before the credits open; their back button opens it again.
        close();
        ViewManager::showWin(ViewConst::WIN_ABOUT, true);
    } else if (name == "closeBtn") {
        close(true);
    }
}

// Brings everything that holds text into the language just stored: first the captions on screen,
// then the buff list, and last the record files, which arrive later.
void SettingWin::resetLanguage() {
    setLanguageFont();
    if (auto menu = std::dynamic_pointer_cast<MainView>(ViewManager::getView(ViewConst::VIEW_MAIN))) menu->setTxtInfo();
    BuffFactory::getInstance().initBuffList();
    // Only the language chosen last may fill the records: an earlier change's files that
    // are still on their way are dropped rather than parsed over the newer ones.
    if (languageLoads_) languageLoads_->cancelLoads();
    // A new loader for each change, so that cancelling hits only the earlier files. On two quick
    // presses from English, the Chinese loads are cancelled and the Taiwan Chinese ones go on.
    languageLoads_ = std::make_shared<XmlLoaderManager>();
    for (const auto& [id, file] : {std::pair{AssetsConst::UNIT_ID, "unit.xml"}, std::pair{AssetsConst::ITEM_ID, "item.xml"},
                                   std::pair{AssetsConst::PLOTS_ID, "plots.xml"}})
        languageLoads_->loadXmlFile(id, AssetsUtil::getLangFileUrl(file));
}

// Runs only after the alert's answer. The archive is deleted before the main menu's resources are
// loaded, so that the load starts without the old save.
void SettingWin::onAlterFun() {
    ArchiveManager::delArchive();
    close();
    AssetsControl::loadGameMainRes();
}
