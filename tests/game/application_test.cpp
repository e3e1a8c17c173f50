/*
 * Starts the whole program on the runtime fixture's simulated device, sound, loop and stage, and
 * checks what start-up, the language, the device keys, activation and screen fitting leave behind.
 * The tests work through static state (ViewManager, FightInfo, MainConst, SettingsConfig), so the
 * fixture's destructor sets it back for whatever runs next in the process. Most tests go through
 * startApp; the two plain TESTs call static functions of Quorvane and need no running program.
 */
#include "engine/RuntimeFixture.h"

#include "Quorvane.h"
#include "engine/conf/GameRes.h"
#include "engine/ui/UICanvas.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/conf/SoundRes.h"
#include "engine/ui/UIAlert.h"
#include "game/constant/ViewConst.h"
#include "game/control/AssetsControl.h"
#include "game/model/buff/Buff.h"
#include "game/model/buff/GameBuff.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "platform/builtin/Builtin.h"
#include "platform/display/Bitmap.h"

#include <cmath>

namespace {

class ApplicationTest : public RuntimeFixture {
protected:
    // The game's own texts, as the host installs them.
    ApplicationTest() {
        for (const char* code : {"en", "zh", "tw"}) texts.load(code, qv::builtin::asString(qv::builtin::textBundle(code)));
    }
    // The globals touched here outlive a test, so each goes back by hand to the value a later test
    // expects to find.
    ~ApplicationTest() override {
        // A plain address, compared with app.get() below, so it must not outlive the program it
        // points to.
        GameInfo::quorvane = nullptr;
        FightInfo::gameStatus = GameConst::REDEY;
        UIAlert::showing = false;
        SettingsConfig::effectOpenStutas = true;
        MainConst::APP_WIDTH = 1136;
        MainConst::APP_HEIGHT = 640;
        MainConst::appScaleX = MainConst::appScaleY = 1;
        ViewManager::views.clear();
    }
    std::shared_ptr<Quorvane> startApp(const char* locale = "en-US") {
        // The language has to be set before start, which picks the language code and the logo from
        // it.
        device.setLanguage(locale);
        auto app = std::make_shared<Quorvane>();
        app->start();
        return app;
    }
    // The picture on the screen layer once the entered screen has been added.
    std::shared_ptr<qv::Bitmap> shownLogo() {
        // Gives the loop time to add the entered screen; a look at the layer straight after start
        // could come too early.
        runFor(100);
        auto screens = ViewManager::viewLayer();
        // Exactly one screen is required, so a leftover from an earlier start yields null instead
        // of the wrong picture.
        if (!screens || screens->numChildren() != 1) return nullptr;
        auto view = std::dynamic_pointer_cast<qv::Container>(screens->childAt(0));
        // The path is screen, its first child as a canvas, then the canvas's skin. A missing child
        // or a failed cast ends in null, which the caller's ASSERT reports.
        auto canvas = view && view->numChildren() ? std::dynamic_pointer_cast<UICanvas>(view->childAt(0)) : nullptr;
        return canvas ? std::dynamic_pointer_cast<qv::Bitmap>(canvas->skin()) : nullptr;
    }
};

TEST_F(ApplicationTest, StartUpRunsEveryStep) {
    // The counter is static and goes on across tests, so only its growth by one can be checked.
    const int xmlLoads = AssetsControl::xmlLoads;
    // Emptied first, so that the 20 entries counted below come from this start and not an earlier
    // one.
    GameBuff::buffList.clear();
    auto app = startApp();
    EXPECT_EQ(GameInfo::quorvane, app.get());
    EXPECT_EQ(app->parent(), stage.get());
    EXPECT_EQ(app->childAt(0), app->mainView);
    // Comparing vectors checks the order of registration as well as the names.
    EXPECT_EQ(ViewManager::viewMap.getKeys(),
              (std::vector<std::string>{"InitView", "MainView", "LoadingView", "HeroView", "GameView", "PlotView",
                                        "DialogueView", "GameOverWin", "PauseWin", "SettingWin", "StoreWin",
                                        "LevelsWin", "AboutWin", "HeroUseItemView"}));
    for (const auto& name : ViewManager::viewMap.getKeys()) EXPECT_EQ(ViewManager::getView(name)->viewName, name);
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_INIT);
    EXPECT_EQ(loop.frameRate(), 50);
    EXPECT_EQ(Quorvane::gameStage, stage.get());
    EXPECT_TRUE(device.keptAwake());
    EXPECT_TRUE(device.landscapeLocked());
    EXPECT_EQ(AssetsControl::xmlLoads, xmlLoads + 1);
    EXPECT_EQ(sound.music(), "assets/music/mainMenu.mp3");
    EXPECT_EQ(sound.musicLoops(), qv::SoundSystem::kLoopForever);
    EXPECT_EQ(MapConst::MAP_W, 1980);
    EXPECT_EQ(SoundRes::soundMap.getLength(), 23u);
    // The buff registry: one instance of each kind under its id, in id order.
    ASSERT_EQ(GameBuff::buffList.getLength(), 20u);
    // The keys are decimal strings that run without a gap from YINSHEN_BID to YINSHEN_BID + 19.
    int id = GameBuff::YINSHEN_BID;
    for (const auto& key : GameBuff::buffList.getKeys()) EXPECT_EQ(key, std::to_string(id++));
    for (const auto& buff : GameBuff::buffList.getValues()) EXPECT_NE(buff, nullptr);
    // The desktop build keeps the design screen at scale 1 and full quality.
    EXPECT_EQ(MainConst::APP_WIDTH, 1136);
    EXPECT_EQ(app->mainView->scaleY(), 1);
    EXPECT_EQ(device.renderQuality(), qv::RenderQuality::High);
}

TEST_F(ApplicationTest, LogoFollowsTheDeviceLanguage) {
    // Only zh-CN and zh-TW lead to the Chinese logo; zh-HK falls back to English texts and logo.
    const struct { const char* locale; const char* code; bool english; } cases[] = {
        {"en-US", "en", true}, {"zh-CN", "zh", false}, {"zh-TW", "tw", false}, {"zh-HK", "en", true},
    };
    for (const auto& c : cases) {
        // Each case starts another program in the same process; without the reset, screens of the
        // last one could stay registered.
        ViewManager::reset();
        auto app = startApp(c.locale);
        EXPECT_EQ(SettingsConfig::getLangueString(), c.code);
        auto logo = shownLogo();
        ASSERT_NE(logo, nullptr) << c.locale;
        auto expected = c.english ? GameRes::enLogo() : GameRes::zhLogo();
        // Compares the pixels themselves, so it does not matter whether both sides share one
        // bitmap object.
        EXPECT_EQ(logo->bitmapData()->pixels().pixels, expected->bitmapData()->pixels().pixels) << c.locale;
        const double width = c.english ? 632 : 850;
        EXPECT_DOUBLE_EQ(logo->width(), width) << c.locale;
        // The logo's parent carries the centring: (1136 - 632) / 2 = 252 for the English picture,
        // (1136 - 850) / 2 = 143 for the Chinese one.
        EXPECT_DOUBLE_EQ(logo->parent()->x(), (1136 - width) / 2) << c.locale;
    }
}

TEST_F(ApplicationTest, BackAndHomeEndTheProgramAtOnce) {
    for (auto key : {qv::DeviceKey::Back, qv::DeviceKey::Home}) {
        // A fresh loop for each key: a quit requested by Back cannot pass for one requested by
        // Home, and the fixture's own loop is never told to quit.
        qv::EventLoop ownLoop(clock);
        ctx.loop = &ownLoop;
        ViewManager::reset();
        auto app = startApp();
        ViewManager::enterView(ViewConst::VIEW_GAME);
        // A running fight on the game screen, to show that the keys end the program even then,
        // without a pause first.
        FightInfo::gameStatus = GameConst::START;
        device.pressKey(key);
        EXPECT_TRUE(ownLoop.quitRequested());
        ViewManager::reset();
        // The context must point back to the fixture's loop before ownLoop is destroyed at the end
        // of the pass.
        ctx.loop = &loop;
    }
}

TEST_F(ApplicationTest, DeactivationPausesOnlyARunningFightWithoutAMessageBox) {
    auto app = startApp();
    // Only the first row pauses; every other row breaks one condition: the status is not START, a
    // message box shows, or another screen is current.
    const struct { const char* screen; int status; bool alert; bool pauses; } cases[] = {
        {"GameView", GameConst::START, false, true},  {"GameView", GameConst::REDEY, false, false},
        {"GameView", GameConst::PAUSE, false, false}, {"GameView", GameConst::END, false, false},
        {"GameView", GameConst::START, true, false},  {"MainView", GameConst::START, false, false},
    };
    for (const auto& c : cases) {
        ViewManager::enterView(c.screen);
        // Set after entering the screen and anew in each case, so a status left by the last case
        // or by closing its window has no effect.
        FightInfo::gameStatus = c.status;
        UIAlert::showing = c.alert;
        device.deactivate();
        // The music is muted in every case, whether or not the fight pauses.
        EXPECT_DOUBLE_EQ(sound.musicVolume(), 0);
        EXPECT_EQ(ViewManager::viewIsShow(ViewConst::WIN_PAUSE), c.pauses) << c.screen << " " << c.status;
        if (c.pauses) {
            EXPECT_EQ(FightInfo::gameStatus, GameConst::PAUSE);
        }
        device.activate();
        EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.5);
        // Reactivating leaves an opened pause window for the player to close.
        EXPECT_EQ(ViewManager::viewIsShow(ViewConst::WIN_PAUSE), c.pauses);
        // Closed here so that the next case does not find the window already showing.
        if (auto pause = std::dynamic_pointer_cast<UIWindow>(ViewManager::getView(ViewConst::WIN_PAUSE))) pause->close();
    }
}

TEST_F(ApplicationTest, MusicSwitchedOffStaysSilentAcrossActivation) {
    auto app = startApp();
    // Despite its name this call is a switch, not a question: true turns the music off.
    SoundManager::isCloseMusic(true);
    device.deactivate();
    device.activate();
    EXPECT_EQ(sound.music(), "");
}

TEST(DisplayFitTest, TouchScreensByStoreBuild) {
    // The main view's scales are screen size over design size, the app scales their inverse: 852 x
    // 480 gives 852 / 1136 = 480 / 640 = 0.75 and 4 / 3. Rows with os 1 swap the two sides instead
    // and keep scale 1. Widths of 960 and 852 lower the quality, 961 does not.
    const struct {
        int os, h, v;
        int appW, appH;
        double scaleX, scaleY, appScaleX, appScaleY;
        bool low;
    } cases[] = {
        {1, 640, 960, 960, 640, 1, 1, 1, 1, true},
        {1, 640, 1136, 1136, 640, 1, 1, 1, 1, false},
        {2, 1136, 720, 1136, 640, 1, 1.125, 1, 640.0 / 720, false},
        {3, 852, 480, 1136, 640, 0.75, 0.75, 4.0 / 3, 4.0 / 3, true},
        {2, 961, 600, 1136, 640, 961.0 / 1136, 600.0 / 640, 1136.0 / 961, 640.0 / 600, false},
    };
    for (const auto& c : cases) {
        const DisplayFit fit = Quorvane::fitForTouchScreen(c.os, c.h, c.v);
        EXPECT_EQ(fit.appWidth, c.appW) << c.os << " " << c.h;
        EXPECT_EQ(fit.appHeight, c.appH);
        EXPECT_DOUBLE_EQ(fit.mainViewScaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(fit.mainViewScaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(fit.appScaleX, c.appScaleX);
        EXPECT_DOUBLE_EQ(fit.appScaleY, c.appScaleY);
        EXPECT_EQ(fit.lowQuality, c.low) << c.os << " " << c.h;
    }
}

TEST_F(ApplicationTest, SmallScreenFitLowersQualityAndTurnsEffectsOff) {
    auto app = startApp();
    // Applied after start, which has already set scale 1 and high quality, so the values below
    // come from this fit.
    app->applyFit(Quorvane::fitForTouchScreen(2, 852, 480));
    EXPECT_DOUBLE_EQ(app->mainView->scaleX(), 0.75);
    EXPECT_EQ(device.renderQuality(), qv::RenderQuality::Low);
    EXPECT_FALSE(SettingsConfig::effectOpenStutas);
    // The rectangle's x holds the screen's width here, not a position.
    EXPECT_EQ(MainConst::screenRect.x, 852);
}

TEST(OrientationTest, PortraitIsRefused) {
    EXPECT_FALSE(Quorvane::onOrientationChange("default"));
    EXPECT_FALSE(Quorvane::onOrientationChange("upsideDown"));
    EXPECT_TRUE(Quorvane::onOrientationChange("rotatedLeft"));
    EXPECT_TRUE(Quorvane::onOrientationChange("rotatedRight"));
    // An unrecognised name is let through; the refusal covers the two upright names above.
    EXPECT_TRUE(Quorvane::onOrientationChange("unknown"));
}

}  // namespace
