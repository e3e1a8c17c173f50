// The settings and the credits, pressed through the stage.

#include "MenusFixture.h"

#include "engine/conf/MainConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/manager/SoundManager.h"
#include "game/control/ArchiveManager.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/model/buff/Buff.h"
#include "game/model/buff/BuffFactory.h"
#include "game/model/buff/GameBuff.h"
#include "game/model/PlotInfo.h"
#include "game/view/setting/SettingWin.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWindow.h"
#include "engine/utils/ResourceUtil.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// The window sits centred on a 1136 by 640 screen, so its buttons share the middle column, 1136 /
// 2 = 568. The rows below start at 120 and lie 90 apart; moving a button in the window means
// moving its constant here.
constexpr double kX = 568;
constexpr double kMusicY = 120, kEffectsY = 210, kLanguageY = 300, kResetY = 390, kAboutY = 480;

// Reads a real content file from the source tree, not a made-up one. A file that cannot be opened
// gives an empty string and no error, so a wrong path shows up later as missing records or texts.
std::string contentFile(const std::string& relative) {
    std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "/content/assets/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsTest : public MenusFixture {
protected:
    // Registers three files for each of three languages before the menu is entered, so a language
    // press finds what it asks for. The language is set to "en" first because the tests count
    // presses from there: en, zh, tw, en.
    SettingsTest() {
        for (const char* code : {"en", "zh", "tw"})
            for (const char* file : {"unit.xml", "item.xml", "plots.xml"})
                assets.addText(std::string("assets/") + code + "/conf/" + file,
                               contentFile(std::string(code) + "/conf/" + file));
        SettingsConfig::setLangueString("en");
        enterMenu();
        openSettings();
    }
    // The language, the story and the two visual switches are static and outlive the fixture;
    // without this the next test would start from whatever this one left.
    ~SettingsTest() override {
        SettingsConfig::setLangueString("zh");
        PlotInfo::openingStory.clear();
        SettingsConfig::effectOpenStutas = SettingsConfig::weatherOpenStutas = true;
    }
    void openSettings() {
        // The 500 ms let the zoom-in finish. Until the window is at full scale its buttons are not
        // yet at the positions the constants above give.
        ViewManager::showWin(ViewConst::WIN_SETTING, true, nullptr, true);
        runFor(500);
    }
    static bool settingsOpen() { return ViewManager::viewIsShow(ViewConst::WIN_SETTING); }
    // Gives null when the registered view is not a SettingWin. The tests dereference the result
    // directly, so call it once the window has been shown.
    static std::shared_ptr<SettingWin> settings() {
        return std::dynamic_pointer_cast<SettingWin>(ViewManager::getView(ViewConst::WIN_SETTING));
    }
    // rfind with position 0 is a starts-with test, so this counts load lines whatever path
    // follows. The tests that use it call traceLines() first.
    int loadLines() const {
        return static_cast<int>(std::count_if(traced.begin(), traced.end(),
                                              [](const std::string& line) { return line.rfind("load ", 0) == 0; }));
    }
    // A prefix match lets a test be as strict as it needs: "playEffect" accepts whichever effect
    // was played, while "playMusic assets/music/mainMenu.mp3" pins the track. Calls pile up until
    // sound.clearCalls(), so clear them before the press being judged.
    bool soundCalled(std::string_view prefix) const {
        return std::any_of(sound.calls().begin(), sound.calls().end(),
                           [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }
};

TEST_F(SettingsTest, MusicOffAndOnRestartsTheMenuTrackFromItsBeginning) {
    traceLines();
    // Music must be on for the first tap to turn it off. The log is cleared afterwards so that
    // nothing recorded while opening it counts as a result of the tap.
    SoundManager::openMusic();
    sound.clearCalls();
    tap(kX, kMusicY);
    EXPECT_TRUE(SoundManager::isCloseMusic());
    EXPECT_TRUE(soundCalled("stopMusic"));
    sound.clearCalls();
    tap(kX, kMusicY);
    EXPECT_FALSE(SoundManager::isCloseMusic());
    EXPECT_TRUE(soundCalled("playMusic assets/music/mainMenu.mp3")) << ::testing::PrintToString(sound.calls());
    EXPECT_TRUE(tracedHas("music off"));
    EXPECT_TRUE(tracedHas("music on"));
}

TEST_F(SettingsTest, EffectsSwitchClicksOnlyWhenTurnedOnAndLeavesVisualsAlone) {
    // Weather is off while the effects switch ends up on, so a switch that copied its own state
    // into the visual flags would turn weather to true and fail below.
    SettingsConfig::weatherOpenStutas = false;
    sound.clearCalls();
    tap(kX, kEffectsY);
    EXPECT_TRUE(SoundManager::isCloseSoundEffect());
    // Turning effects off is silent. As no effect has been recorded up to here, the log needs no
    // clearing, and a playEffect found later comes from the second tap.
    EXPECT_FALSE(soundCalled("playEffect"));
    tap(kX, kEffectsY);
    EXPECT_FALSE(SoundManager::isCloseSoundEffect());
    EXPECT_TRUE(soundCalled("playEffect"));
    EXPECT_TRUE(SettingsConfig::effectOpenStutas);
    EXPECT_FALSE(SettingsConfig::weatherOpenStutas);
    EXPECT_TRUE(settingsOpen());
}

TEST_F(SettingsTest, ThreeLanguagePressesComeBackAfterThreeReloadsOfThreeFiles) {
    traceLines();
    std::vector<std::string> codes, playLabels, buffNames;
    // Ordered by the language each press arrives at, not the one it leaves: press 0 goes from en
    // to zh and so expects TXT_CHINESE.
    const char* const languageNames[] = {"TXT_CHINESE", "TXT_TW_CHINESE", "TXT_ENGLIST"};
    for (int press = 0; press < 3; ++press) {
        tap(kX, kLanguageY);
        codes.push_back(SettingsConfig::getLangueString());
        // The new language's name, from the new language's texts.
        EXPECT_EQ(settings()->languageBtn->txtLalel()->text(), ResourceUtil::getLanguageStr(languageNames[press]));
        // Read before deliverAll() below, and through a newly created buff, so the name comes from
        // the registry as it stands right after the press.
        buffNames.push_back(BuffFactory::getInstance().createBuff(GameBuff::WUDI_BID)->buffName);
        EXPECT_EQ(menu()->playGame->txtLalel()->text(), ResourceUtil::getLanguageStr("TXT_PLAY"));
        playLabels.push_back(menu()->playGame->txtLalel()->text());
        deliverAll();
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"zh", "tw", "en"}));
    // The buff registry is made anew in each language.
    EXPECT_EQ(buffNames[0], "无敌");
    EXPECT_EQ(buffNames[2], "Invincible");
    // Three presses times three files: unit, item and plots for zh, tw and en in turn.
    EXPECT_EQ(loadLines(), 9);
    EXPECT_TRUE(tracedHas("load assets/tw/conf/plots.xml"));
    // The menu relabels under the open window, in three different texts.
    EXPECT_NE(playLabels[0], playLabels[2]);
    EXPECT_NE(playLabels[1], playLabels[2]);
    EXPECT_TRUE(settingsOpen());
    ASSERT_FALSE(PlotInfo::openingStory.empty());
    // The zh and tw stories were parsed before this one, so an English line at the front shows
    // that a reload replaces the story and does not append to it.
    EXPECT_EQ(PlotInfo::openingStory.front()->getContent().rfind("For a thousand years", 0), 0u);
}

TEST_F(SettingsTest, FilesOfAnEarlierLanguageChangeArrivingLastAreNotParsed) {
    assets.holdDeliveries(true);
    tap(kX, kLanguageY);  // to zh, its files held
    tap(kX, kLanguageY);  // to tw
    ASSERT_EQ(SettingsConfig::getLangueString(), "tw");
    // The files arrive in the reverse of the order they were asked for: tw, the current language,
    // first and the outdated zh ones last. If late files were still parsed, the records would end
    // up in zh.
    for (const char* file : {"unit.xml", "item.xml", "plots.xml"}) assets.deliver(std::string("assets/tw/conf/") + file);
    for (const char* file : {"unit.xml", "item.xml", "plots.xml"}) assets.deliver(std::string("assets/zh/conf/") + file);
    assets.holdDeliveries(false);
    runFor(50);

    // Every record in the language chosen last.
    auto twRecords = [&] {
        resetPictureState();
        for (const char* file : {"unit.xml", "item.xml", "plots.xml"}) {
            const std::string path = std::string("assets/tw/conf/") + file;
            // The first letter of the file name picks the type number handed to the parser:
            // unit.xml gives 4, item.xml 9 and plots.xml 10. A further file in the list would need
            // its own case, as everything else falls through to 10.
            XmlLoaderManager::parseXmlFile(file[0] == 'u' ? 4 : file[0] == 'i' ? 9 : 10, path,
                                           contentFile(std::string("tw/conf/") + file));
        }
    };
    // These are copies, taken before twRecords() parses the tw files again and replaces the
    // records they came from. The comparison is then between what the late files left behind and a
    // plain tw parse.
    const std::string hero = ResInfo::getRoleVOList().getValue(11000030)->getRoleName();
    const std::string item = ResInfo::getEquips().getValue(25500001)->getName();
    const std::string story = PlotInfo::openingStory.front()->getContent();
    twRecords();
    EXPECT_EQ(hero, ResInfo::getRoleVOList().getValue(11000030)->getRoleName());
    EXPECT_EQ(item, ResInfo::getEquips().getValue(25500001)->getName());
    EXPECT_EQ(story, PlotInfo::openingStory.front()->getContent());
}

TEST_F(SettingsTest, ResetAsksOnlyWithASaveAndNoChangesNothing) {
    tap(kX, kResetY);
    EXPECT_FALSE(UIAlert::isShow());
    EXPECT_TRUE(settingsOpen());

    ASSERT_TRUE(ArchiveManager::saveArchive());
    // Changed in memory after the save. A reset would bring it back to 1, so 7 surviving shows
    // that No left the running profile alone.
    GameInfo::levelOpenId = 7;
    tap(kX, kResetY);
    EXPECT_TRUE(UIAlert::isShow());
    tap(668, 408);  // No
    EXPECT_FALSE(UIAlert::isShow());
    EXPECT_TRUE(settingsOpen());
    EXPECT_TRUE(ArchiveManager::checkHasArchive());
    EXPECT_EQ(GameInfo::levelOpenId, 7);
}

TEST_F(SettingsTest, ResetYesClearsTheProfileAndKeepsTheSwitchesLanguageAndMode) {
    traceLines();
    ASSERT_TRUE(ArchiveManager::saveArchive());
    GameInfo::levelOpenId = 7;
    GameInfo::gameDifficulty = 2;
    tap(kX, kMusicY);  // music off
    tap(kX, kLanguageY);  // zh
    deliverAll();
    tap(kX, kResetY);
    tap(468, 408);  // Yes
    EXPECT_TRUE(tracedHas("profile reset"));
    EXPECT_FALSE(settingsOpen());
    // Tolerates an archive that still exists after the reset, as long as the open level is back at
    // 1.
    EXPECT_FALSE(ArchiveManager::checkHasArchive() && GameInfo::levelOpenId != 1);
    EXPECT_EQ(GameInfo::levelOpenId, 1);
    EXPECT_TRUE(SoundManager::isCloseMusic());
    EXPECT_EQ(SettingsConfig::getLangueString(), "zh");
    EXPECT_EQ(GameInfo::gameDifficulty, 2);
}

TEST_F(SettingsTest, PanelIsTheStretchedBackgroundCentredOnTheScreen) {
    const auto& window = *settings();
    const auto& panel = *window.getUI()->childAt(0);
    EXPECT_DOUBLE_EQ(panel.width(), 470);
    EXPECT_DOUBLE_EQ(panel.height(), 570);
    EXPECT_DOUBLE_EQ(window.scaleX(), 1);  // the zoom-in is over
    const Point corner = panel.localToGlobal({0, 0});
    // The centring worked out: (1136 - 470) / 2 = 333, and (640 - 570) / 2 = 35 for y. The scale
    // is checked first because localToGlobal would include an unfinished zoom.
    EXPECT_DOUBLE_EQ(corner.x, 333);
    EXPECT_DOUBLE_EQ(corner.y, 35);
}

TEST_F(SettingsTest, CreditsHideTheMenuButtonsAndLeadBackToTheSettings) {
    tap(kX, kAboutY);
    EXPECT_FALSE(settingsOpen());
    EXPECT_TRUE(ViewManager::viewIsShow(ViewConst::WIN_ABOUT));
    EXPECT_FALSE(menu()->playGame->visible());
    {
        // Over its own dimmed screen: the window covers the whole screen from (0, 0).
        const auto& credits = *ViewManager::getView(ViewConst::WIN_ABOUT);
        EXPECT_DOUBLE_EQ(credits.x(), 0);
        EXPECT_DOUBLE_EQ(credits.y(), 0);
        const auto& canvas = static_cast<const qv::Container&>(*static_cast<const UIWindow&>(credits).getUI()->childAt(0));
        EXPECT_DOUBLE_EQ(canvas.width(), 1136);
        EXPECT_DOUBLE_EQ(canvas.height(), 640);
        // Collects the label texts in child order and skips children of other types, so the
        // comparison below covers wording, order and number of lines together.
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < canvas.numChildren(); ++i)
            if (auto label = std::dynamic_pointer_cast<UILabel>(canvas.childAt(i))) lines.push_back(label->text());
        std::vector<std::string> expected;
        for (const char* key : {"TXT_GAME_TITLE", "TXT_GAME_DESIGNER", "TXT_NAME1", "TXT_POGRAMMER", "TXT_NAME1",
                                "TXT_THANKS", "TXT_NAME2", "TXT_NAME3", "TXT_NAME4", "TXT_NAME5"})
            expected.push_back(ResourceUtil::getLanguageStr(key));
        // The three bytes are the UTF-8 form of the fullwidth colon, U+FF1A. With this line eleven
        // are expected, TXT_NAME1 standing twice among them.
        expected.push_back(ResourceUtil::getLanguageStr("TXT_QQGROUP") + "\xEF\xBC\x9A" + MainConst::COMMUNITY_GROUP);
        EXPECT_EQ(lines, expected);
    }
    tap(568, 569);  // back
    EXPECT_FALSE(ViewManager::viewIsShow(ViewConst::WIN_ABOUT));
    EXPECT_TRUE(menu()->playGame->visible());
    EXPECT_TRUE(settingsOpen());
    // The settings have just been shown again; waiting out their zoom-in puts the close button
    // where the next tap lands.
    runFor(500);
    tap(763, 85);  // close, with the zoom-out
    // Closing takes time as well: the window still counts as shown right after the tap and is gone
    // once the zoom-out has run.
    EXPECT_TRUE(settingsOpen());
    runFor(500);
    EXPECT_FALSE(settingsOpen());
}

}  // namespace
