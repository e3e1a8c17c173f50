/*
 * Puts the game's root container on the stage, ties the device's key and activation events to it
 * and brings the game up in one fixed sequence. Control enters through start(), which hands over
 * to init(); after that the object only answers callbacks. A touch screen's fit is computed by a
 * static function without side effects, and a separate step writes it to the shared settings, the
 * main view and the device.
 */
#include "Quorvane.h"

#include "engine/ane/AdAdmob.h"
#include "engine/conf/MainConst.h"
#include "engine/conf/MapConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/conf/SoundRes.h"
#include "engine/manager/DisposeHooks.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/ui/UIAlert.h"
#include "engine/ui/UIButton.h"
#include "engine/utils/FrameRateUtil.h"
#include "game/constant/GameConst.h"
#include "game/constant/ViewConst.h"
#include "game/control/AssetsControl.h"
#include "game/model/buff/BuffFactory.h"
#include "game/model/FightInfo.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "game/view/BattleView.h"
#include "game/view/ViewList.h"
#include "platform/core/Context.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

Quorvane::Quorvane() = default;

void Quorvane::start() {
    qv::Context& ctx = qv::context();
    // The stage is already top-left aligned and fitted to the window by the runtime.
    ctx.stage->addChild(std::static_pointer_cast<Quorvane>(shared_from_this()));
    if (qv::Device* device = ctx.device) {
        // The three listeners capture a plain this, so the object must live as long as the device
        // can call them.
        device->setOnKey([this](qv::DeviceKey key) { onKeyDown(key); });
        device->setOnActivate([this] { onActive(); });
        device->setOnDeactivate([this] { onDeactivate(); });
        device->lockLandscape();
    }
    init();
}

void Quorvane::init() {
    qv::Context& ctx = qv::context();
    // A plain pointer that owns nothing: it is valid only while some shared_ptr keeps this object
    // alive.
    GameInfo::quorvane = this;

    ViewList::install();
    DisposeHooks::install();
    // Skill buttons hand the main hero to their callbacks; the toolkit can't see the battle.
    UIButton::mainHeroSource = [] { return FightInfo::mainHero; };
    // Gold changes show on the battle HUD's top bar while the battle is the screen.
    UserInfo::onGoldChanged = BattleView::showUserGold;
    ViewManager::initViews();
    // The layers are built before any fit is applied, because applyFit() skips the scaling while
    // mainView is null.
    mainView = ViewManager::initLayers(*this);

    if (kFitsTouchScreens && ctx.device && ctx.device->hasTouch()) {
        const qv::ScreenSize screen = ctx.device->resolution();
        applyFit(fitForTouchScreen(MainConst::OS, screen.width, screen.height));
    }

    SettingsConfig::initLanguage();

    FrameRateUtil::setFrameRate(MainConst::FPS);
    gameStage = ctx.stage;

    keepAwake(true);

    ViewManager::enterView(ViewConst::VIEW_INIT);
    // Its files arrive on later turns of the loop, after every step below.
    AssetsControl::loadGameXml();
    SoundManager::playBgMusic(SoundManager::gameMusicFile);
    initUserInfo();
    SoundRes::initSoundMap();
    BuffFactory::getInstance().initBuffList();
    if (MainConst::releaseType == 1) addAdmob();
}

void Quorvane::initUserInfo() {
    UserInfo::initUserVO();
    MapConst::init();
}

void Quorvane::keepAwake(bool on) {
    if (qv::Device* device = qv::context().device) device->keepAwake(on);
}

void Quorvane::addAdmob() {
    auto admob = AdAdmob::getInstance();
    addChild(admob);
    const AdUnitIds ids = AdUnitIds::forStoreBuild(MainConst::OS);
    if (!ids.banner.empty()) admob->init(ids.banner, ids.interstitial);
}

void Quorvane::onKeyDown(qv::DeviceKey key) {
    // Back and Home end the program at once, without a question and without saving.
    if (key == qv::DeviceKey::Back || key == qv::DeviceKey::Home) qv::context().loop->quit(0);
}

void Quorvane::onActive() {
    // The level is stored first, then the transform is set on the game's channel; onDeactivate()
    // keeps the same order.
    SoundManager::musicVol = 0.5;
    SoundManager::setSoundMusicTransform(SoundManager::gameChannel);
}

void Quorvane::onDeactivate() {
    SoundManager::musicVol = 0;
    SoundManager::setSoundMusicTransform(SoundManager::gameChannel);
    // Only a running battle gets the pause window: on another screen, outside START or under an
    // open alert nothing is shown.
    if (ViewManager::currViewName == ViewConst::VIEW_GAME && FightInfo::gameStatus == GameConst::START &&
        !UIAlert::isShow())
        ViewManager::showWin(ViewConst::WIN_PAUSE, true);
}

bool Quorvane::onOrientationChange(std::string_view orientation) {
    return orientation != "default" && orientation != "upsideDown";
}

// Build 1 changes the design size and leaves the scales at 1; the other builds keep 1136 × 640 and
// let the scales carry the difference.
DisplayFit Quorvane::fitForTouchScreen(int os, int horizontal, int vertical) {
    DisplayFit fit;
    if (horizontal <= 0 || vertical <= 0) return fit;  // no screen reported: keep the design screen
    if (os == 1) {
        // The device's screen becomes the design screen, turned to landscape.
        fit.appWidth = vertical;
        fit.appHeight = horizontal;
        // Both limits must hold: a reported 640 × 960 becomes 960 × 640 and counts as small, while
        // 640 × 1136 becomes 1136 × 640 and does not.
        fit.lowQuality = fit.appWidth <= 960 && fit.appHeight <= 640;
        return fit;
    }
    fit.screenWidth = horizontal;
    fit.screenHeight = vertical;
    // The two pairs of scales are reciprocals: a 2272 × 1280 screen gives 0.5 here and 2 for the
    // main view. Each axis is scaled on its own, so a screen of another shape is stretched.
    // Writing 1136.0 keeps the division out of integers.
    fit.appScaleX = 1136.0 / horizontal;
    fit.appScaleY = 640.0 / vertical;
    fit.mainViewScaleX = horizontal / 1136.0;
    fit.mainViewScaleY = vertical / 640.0;
    fit.lowQuality = horizontal <= 960;
    return fit;
}

void Quorvane::applyFit(const DisplayFit& fit) {
    MainConst::APP_WIDTH = fit.appWidth;
    MainConst::APP_HEIGHT = fit.appHeight;
    MainConst::appScaleX = fit.appScaleX;
    MainConst::appScaleY = fit.appScaleY;
    MainConst::screenRect = Point{static_cast<double>(fit.screenWidth), static_cast<double>(fit.screenHeight)};
    if (mainView) {
        mainView->setScaleX(fit.mainViewScaleX);
        mainView->setScaleY(fit.mainViewScaleY);
    }
    // This works one way: a later fit without lowQuality does not turn quality or effects back up.
    // The effects go off even when there is no device.
    if (fit.lowQuality) {
        if (qv::Device* device = qv::context().device) device->setRenderQuality(qv::RenderQuality::Low);
        SettingsConfig::effectOpenStutas = false;
    }
}
