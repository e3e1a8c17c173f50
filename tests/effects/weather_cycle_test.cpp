// The weather cycle of a layer and the facade's spawning: the run at once and every 100 s,
// its scripted end, pauses, a restart, the switches, the layer's removal, the map types,
// the screen spawned into, and the pictures loaded on first use.

#include "EffectsFixture.h"
#include "engine/utils/MyNumberUtil.h"
#include "game/model/weather/IWeather.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PointerHit.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class WeatherCycleTest : public EffectsFixture {
protected:
    static bool spawning() { return DrawFactory::getInstance().spawning(); }
    // Particles made since the cycle started.
    static int made() { return GameInfo::particleNum; }
};

TEST_F(WeatherCycleTest, ARunStartsAtOnceEndsAtItsScriptedTimeAndComesBackEveryHundredSeconds) {
    cacheAllWeather();
    traceLines();
    MyNumberUtil::Scripted::give({65000});
    auto layer = layerOn(ViewConst::VIEW_GAME);
    EXPECT_EQ(traced, Lines{"weather CLOUD"});
    EXPECT_TRUE(spawning());

    // Clouds come one interval after the start, every 2 s.
    runFor(1999);
    EXPECT_EQ(made(), 0);
    runFor(1);
    EXPECT_EQ(made(), 1);
    EXPECT_EQ(layer->numChildren(), 1u);

    runFor(65000 - 2000 - 1);
    EXPECT_TRUE(spawning());
    runFor(1);
    EXPECT_FALSE(spawning());
    EXPECT_EQ(traced, (Lines{"weather CLOUD", "weather stops"}));
    const int atStop = made();
    EXPECT_EQ(atStop, 32);  // 2 s to 64 s

    runFor(100000 - 65000 - 1);
    EXPECT_EQ(made(), atStop);
    EXPECT_EQ(traced.size(), 2u);
    runFor(1);
    EXPECT_EQ(traced, (Lines{"weather CLOUD", "weather stops", "weather CLOUD"}));
    EXPECT_TRUE(spawning());
}

TEST_F(WeatherCycleTest, APauseStopsSpawningAndTicksButNotTheRunsEndOrTheParticles) {
    cacheAllWeather();
    traceLines();
    MyNumberUtil::Scripted::give({65000});
    auto layer = layerOn(ViewConst::VIEW_GAME);
    runFor(10000);
    ASSERT_EQ(made(), 5);
    auto cloud = layer->childAt(layer->numChildren() - 1);
    const double x = cloud->x();

    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(20000);
    EXPECT_EQ(made(), 5);
    EXPECT_NE(cloud->x(), x);  // the particles move on

    FightInfo::gameStatus = GameConst::START;
    runFor(65000 - 30000 - 1);
    EXPECT_TRUE(spawning());
    runFor(1);
    EXPECT_FALSE(spawning());

    // A tick in a pause starts nothing until the next, 100 s on.
    runFor(30000);
    FightInfo::gameStatus = GameConst::PAUSE;
    runFor(10000);
    FightInfo::gameStatus = GameConst::START;
    runFor(200000 - 105000 - 1);
    EXPECT_EQ(tracedCount("weather CLOUD"), 1);
    EXPECT_FALSE(spawning());
    runFor(1);
    EXPECT_EQ(tracedCount("weather CLOUD"), 2);
    EXPECT_TRUE(spawning());
}

TEST_F(WeatherCycleTest, ARestartStartsANewRunAtOnceKeepsThePhaseAndDropsTheOldStop) {
    traceLines();
    MyNumberUtil::Scripted::give({65000, 80000});
    auto layer = layerOn(ViewConst::VIEW_GAME);
    runFor(30000);
    layer->startDelayTimer();  // a restarted scene
    EXPECT_EQ(tracedCount("weather CLOUD"), 2);
    runFor(40000);  // past the first run's 65 s
    EXPECT_TRUE(spawning());
    EXPECT_EQ(tracedCount("weather stops"), 0);
    runFor(29999);
    EXPECT_EQ(tracedCount("weather CLOUD"), 2);
    runFor(1);  // the cycle's own tick at 100 s, not 130 s
    EXPECT_EQ(tracedCount("weather CLOUD"), 3);
}

TEST_F(WeatherCycleTest, WithEitherSwitchOffNoCycleRunsAndStoppingIsQuiet) {
    for (bool weatherOn : {false, true}) {
        SCOPED_TRACE(weatherOn ? "effects off" : "weather off");
        SettingsConfig::weatherOpenStutas = weatherOn;
        SettingsConfig::effectOpenStutas = !weatherOn;
        traced.clear();
        traceLines();
        auto layer = layerOn(ViewConst::VIEW_GAME);
        EXPECT_FALSE(layer->cycleRunning());
        EXPECT_FALSE(spawning());
        EXPECT_EQ(layer->tid, 0u);
        layer->stopDelayTimer();
        layer->removeFromParent();
        runFor(200000);
        EXPECT_EQ(traced, Lines{});
        EXPECT_EQ(made(), 0);
    }
    // The facade's own gate on the weather switch.
    SettingsConfig::weatherOpenStutas = false;
    DrawFactory::getInstance().addWeather(WeatherConst::RAIN);
    EXPECT_FALSE(spawning());
}

TEST_F(WeatherCycleTest, LeavingItsParentStopsTheLayerOnceAndCancelsItsStop) {
    traceLines();
    const std::size_t pendingBefore = loop.pendingCallCount();
    auto layer = layerOn(ViewConst::VIEW_GAME);
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore + 1);
    runFor(5000);
    layer->removeFromParent();
    EXPECT_FALSE(layer->cycleRunning());
    EXPECT_FALSE(spawning());
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
    EXPECT_EQ(traced, (Lines{"weather CLOUD", "weather stops"}));

    // Back in and out again: it stays stopped, and says nothing more.
    host(ViewConst::VIEW_GAME)->addChild(layer);
    layer->removeFromParent();
    runFor(200000);
    EXPECT_EQ(traced.size(), 2u);

    // A layer let go of without leaving a parent takes its scheduled stop with it.
    auto dropped = WeatherLayer::create();
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore + 1);
    dropped.reset();
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
}

TEST_F(WeatherCycleTest, TapsPassThroughTheLayerAndItsParticlesToWhatLiesBeneath) {
    cacheAllWeather();
    troopOnMap(MapConst::TYPE_4);  // rain: a batch every 200 ms
    auto screen = host(ViewConst::VIEW_GAME);
    // Something that takes taps, under the layer and a little past the screen's edges.
    auto beneath = qv::Bitmap::create(qv::BitmapData::create(W + 100, H + 100, 0xFF000000));
    screen->addChild(beneath);
    auto layer = layerOn(ViewConst::VIEW_GAME);
    runFor(200);
    ASSERT_EQ(layer->numChildren(), 10u);
    const qv::Rect drop = layer->childAt(0)->boundsIn(screen.get());
    const qv::PointerHit hit =
        qv::findPointerHit(screen, qv::Point{drop.x + drop.width / 2, drop.y + drop.height / 2});
    EXPECT_TRUE(hit.touched);
    EXPECT_EQ(hit.target.get(), beneath.get());
}

TEST_F(WeatherCycleTest, ALayerThatOutlivesItsLoopGoesQuietly) {
    // As the screens held at exit do: the loop is gone before the layer with its pending stop.
    std::shared_ptr<WeatherLayer> kept;
    {
        qv::EventLoop gone(clock);
        ctx.loop = &gone;
        kept = WeatherLayer::create();
        ctx.loop = &loop;
        ASSERT_NE(kept->tid, 0u);
    }
    kept.reset();
}

TEST_F(WeatherCycleTest, EachMapTypePlaysItsKindAndAnyOtherPlaysPetals) {
    const std::vector<std::pair<int, int>> table{
        {0, WeatherConst::FLOWER}, {1, WeatherConst::CLOUD},   {2, WeatherConst::THUNDER},
        {3, WeatherConst::LEAF},   {4, WeatherConst::RAIN},    {5, WeatherConst::SNOW},
        {6, WeatherConst::BLISTER}, {7, WeatherConst::FLOWER}, {8, WeatherConst::FLOWER},
        {-1, WeatherConst::FLOWER}};
    WeatherFactory& factory = WeatherFactory::getInstance();
    for (const auto& [mapType, kind] : table) EXPECT_EQ(factory.getMapWeatherId(mapType), kind) << mapType;

    for (int kind = WeatherConst::RAIN; kind <= WeatherConst::FLOWER; ++kind) {
        ASSERT_NE(factory.createWeather(kind), nullptr);
        EXPECT_EQ(factory.createWeather(kind), factory.createWeather(kind));
    }
    EXPECT_EQ(factory.createWeather(0), nullptr);
    EXPECT_EQ(factory.createWeather(8), nullptr);

    // Without a current troop the cycle plays map type 0.
    traceLines();
    GameInfo::currTroopVO.reset();
    layerOn(ViewConst::VIEW_GAME);
    EXPECT_EQ(traced, Lines{"weather FLOWER"});
}

TEST_F(WeatherCycleTest, OnlyTheLayerOfTheMainMenuOrTheBattleViewShowingGetsParticles) {
    cacheAllWeather();
    troopOnMap(MapConst::TYPE_4);  // rain, every 200 ms
    auto battle = layerOn(ViewConst::VIEW_GAME);
    ViewManager::currViewName = ViewConst::VIEW_HERO;
    runFor(1000);
    EXPECT_EQ(made(), 0);
    EXPECT_TRUE(spawning());

    // One spawn timer serves the layer of whichever screen shows.
    auto menu = layerOn(ViewConst::VIEW_MAIN);
    ViewManager::currViewName = ViewConst::VIEW_MAIN;
    runFor(200);
    EXPECT_EQ(menu->numChildren(), 10u);
    EXPECT_EQ(battle->numChildren(), 0u);
    ViewManager::currViewName = ViewConst::VIEW_GAME;
    runFor(200);
    EXPECT_EQ(battle->numChildren(), 10u);
}

TEST_F(WeatherCycleTest, APictureLoadsOnFirstUseUnderTheTextJoinOfPrefixAndIndex) {
    EXPECT_EQ(DrawFactory::weatherKey(10), "900210");
    EXPECT_EQ(DrawFactory::particleKey(7), "90017");
    fileForWeather(10, 30, 12);
    troopOnMap(MapConst::TYPE_3);  // leaves
    MyNumberUtil::Scripted::give({70000, 10});  // the run's length, then the first batch's picture
    auto layer = layerOn(ViewConst::VIEW_GAME);
    runFor(200);
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_EQ(assets.requested(), std::vector<std::string>{weatherPath(10)});
    deliverAll();
    ASSERT_NE(BitmapInfo::getResBd("900210"), nullptr);
    EXPECT_EQ(BitmapInfo::getResBd("900210")->width(), 30);
    EXPECT_EQ(BitmapInfo::getResBd(9012), nullptr);

    MyNumberUtil::Scripted::give({10});
    runFor(200);
    EXPECT_EQ(layer->numChildren(), 4u);
    EXPECT_EQ(assets.requested().size(), 1u);
}

TEST_F(WeatherCycleTest, AFailedLoadLeavesNoPictureAndTheNextSpawnTriesAgain) {
    assets.addFailure(weatherPath(11), "unreadable");
    troopOnMap(MapConst::TYPE_4);
    auto layer = layerOn(ViewConst::VIEW_GAME);
    runFor(200);
    deliverAll();
    EXPECT_EQ(BitmapInfo::getResBd(DrawFactory::weatherKey(11)), nullptr);
    runFor(400 - clock.nowMs());
    deliverAll();
    EXPECT_EQ(assets.requested(), (std::vector<std::string>{weatherPath(11), weatherPath(11)}));
    EXPECT_EQ(layer->numChildren(), 0u);
}

TEST_F(WeatherCycleTest, OverlappingLoadsKeepTheLastPictureAndTheEarlierOneStaysShowable) {
    fileForWeather(11);
    assets.holdDeliveries(true);
    troopOnMap(MapConst::TYPE_4);
    auto layer = layerOn(ViewConst::VIEW_GAME);
    runFor(400);
    ASSERT_EQ(assets.pendingCount(), 2u);
    ASSERT_TRUE(assets.deliverNext());
    auto first = BitmapInfo::getResBd(DrawFactory::weatherKey(11));
    ASSERT_NE(first, nullptr);
    runFor(200);
    ASSERT_EQ(layer->numChildren(), 10u);

    ASSERT_TRUE(assets.deliverNext());
    runFor(1);
    auto last = BitmapInfo::getResBd(DrawFactory::weatherKey(11));
    EXPECT_NE(last, first);
    EXPECT_FALSE(first->disposed());
    EXPECT_EQ(first->width(), 20);
    auto* drop = dynamic_cast<qv::Bitmap*>(layer->childAt(0).get());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->bitmapData(), first);
}

}  // namespace
