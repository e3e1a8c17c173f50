// The main menu on the real content: its party in the live scene, its buttons and where
// they lead, and what leaving it keeps.

#include "MainMenuFixture.h"

#include "engine/conf/RoleConst.h"
#include "engine/conf/StorePages.h"
#include "engine/manager/SoundManager.h"
#include "engine/ui/UIButton.h"
#include "game/model/scene/GameScene.h"
#include "game/model/weather/WeatherLayer.h"
#include "game/view/level/LevelsWin.h"

#include <algorithm>
#include <map>

namespace {

// The game runs on its real content from a saved profile to the main menu, and the tests then act
// on it through taps at design points. They follow what the menu builds from the profile (stage,
// party, weather, buttons), where each button leads, and what is released or kept when the menu is
// left and built again. The profile must be saved before the game starts, and the loop has to run
// after a tap for walks, windows and screen changes to finish. A separate test checks the store
// page table without starting the game.
class MainMenuTest : public MainMenuFixture {
protected:
    // The party by its place in the list, the main hero first.
    static std::map<int, std::shared_ptr<Character>> party() {
        // Keyed by place in an ordered map, so at(0) is the main hero and a loop goes in party
        // order. Two heroes sharing a place would collapse into one and show up in the size
        // checks.
        std::map<int, std::shared_ptr<Character>> heroes;
        // The list is gone once the menu has been left; the party then counts as empty.
        if (GameInfo::roleList)
            GameInfo::roleList->forEach([&](const std::string&, std::shared_ptr<Character>& actor) {
                if (actor && actor->type == RoleConst::PLAYER) heroes[actor->roleLoad->getIndex()] = actor;
            });
        return heroes;
    }
    // Cache pictures, and how many of them are disposed.
    static std::pair<std::size_t, std::size_t> cachePictures() {
        // Counts references, so a picture held by both caches or by several frames counts once for
        // each. Comparing two results is what matters, not the totals themselves.
        std::size_t all = 0, disposed = 0;
        const auto count = [&](const std::shared_ptr<qv::BitmapData>& bitmap) {
            if (!bitmap) return;
            ++all;
            if (bitmap->disposed()) ++disposed;
        };
        BitmapInfo::resBdSet.forEach([&](const std::string&, std::shared_ptr<qv::BitmapData>& b) { count(b); });
        BitmapInfo::resBdList.forEach([&](const std::string&, std::shared_ptr<FrameList>& frames) {
            if (frames)
                for (const auto& frame : *frames) count(frame.bitmap);
        });
        return {all, disposed};
    }
};

TEST_F(MainMenuTest, PartyWalksToItsPlacesOnTheNextStagesBattlefieldAndStaysInEnd) {
    saveProfile();
    ASSERT_TRUE(startToMenu());
    ASSERT_TRUE(GameInfo::currTroopVO);
    EXPECT_EQ(GameInfo::currTroopVO->getId(), 16);
    // The scene at the bottom, the weather over it, then the buttons.
    EXPECT_EQ(menu()->childAt(0), menu()->gameScene);
    EXPECT_EQ(menu()->childAt(1), std::static_pointer_cast<qv::DisplayObject>(menu()->weatherLayer));
    const auto heroes = party();
    ASSERT_EQ(heroes.size(), 2u);
    for (const auto& [index, hero] : heroes) {
        SCOPED_TRACE(index);
        EXPECT_EQ(hero->x(), 500);
        // The party stands in a column 40 apart: 400 for the main hero, 440 for the partner.
        EXPECT_EQ(hero->y(), 400 + 40 * index);
    }
    EXPECT_EQ(heroes.at(0)->roleVO->getRoleId(), 11000030);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    EXPECT_TRUE(traced("spawn 1110000300"));
    EXPECT_TRUE(traced("spawn 1110000021"));
}

TEST_F(MainMenuTest, WithEveryStageWonTheMenuStandsOnStageOnesBattlefield) {
    // One past the last stage, so no next stage exists and the menu falls back to stage 1.
    saveProfile([](Json& profile) { profile["levelOpenId"] = 31; });
    ASSERT_TRUE(startToMenu());
    ASSERT_TRUE(GameInfo::currTroopVO);
    EXPECT_EQ(GameInfo::currTroopVO->getId(), 1);
    const int landOfStageOne = ResInfo::getTroopList().getValue(1)->getMapId();
    // If stages 1 and 16 shared a land, the map keys below would match even with the wrong stage
    // chosen.
    ASSERT_NE(landOfStageOne, ResInfo::getTroopList().getValue(16)->getMapId());
    ASSERT_TRUE(LoadInfo::sceneMaps);
    EXPECT_EQ(LoadInfo::sceneMaps->getKeys(), ResInfo::getMapsByType(landOfStageOne).getKeys());
    EXPECT_EQ(party().size(), 2u);
}

TEST_F(MainMenuTest, RatingButtonShowsFromLevelFifteenAndHidingHidesEveryButton) {
    // One level below the threshold, so the rating button starts hidden while the others show.
    saveProfile([](Json& profile) { profile["userVO"]["lv"] = 14; });
    ASSERT_TRUE(startToMenu());
    auto view = menu();
    const std::vector<std::shared_ptr<UIButton>> others{view->playGame, view->settingBtn, view->heroBtn, view->storeBtn};
    for (const auto& button : others) EXPECT_TRUE(button->visible());
    EXPECT_FALSE(view->evaluationBtn->visible());

    UserInfo::userVO->setLv(15);
    // Changing the level does not touch the buttons by itself; this call works out their
    // visibility again.
    view->setViewShow(true);
    EXPECT_TRUE(view->evaluationBtn->visible());
    EXPECT_DOUBLE_EQ(view->evaluationBtn->x(), view->storeBtn->x());  // lined up under the store button
    EXPECT_GT(view->evaluationBtn->y(), 320);

    // Both sides of the threshold, so hiding is shown not to bring the rating button back at 15.
    for (int level : {14, 15}) {
        UserInfo::userVO->setLv(level);
        view->setViewShow(false);
        for (const auto& button : others) EXPECT_FALSE(button->visible()) << level;
        EXPECT_FALSE(view->evaluationBtn->visible()) << level;
    }
}

TEST_F(MainMenuTest, EachButtonLeadsWhereItShould) {
    saveProfile();
    ASSERT_TRUE(startToMenu());
    // Worked out from the running build's own constants, so the test holds for every store and
    // edition.
    const std::string page = StorePages::page(MainConst::OS, MainConst::releaseType);

    struct Case {
        const char* button;
        double x, y;
        const char* shows;  // the window shown, or the screen entered
        // True for a window that opens by growing, and so is still below full scale just after the
        // tap.
        bool zooms;
    };
    for (const Case& c : {Case{"play", 568, 545, ViewConst::WIN_LEVELS, false},
                          Case{"settings", 60, 560, ViewConst::WIN_SETTING, true},
                          Case{"store", 1036, 48, ViewConst::WIN_STORE, false}}) {
        SCOPED_TRACE(c.button);
        tap(c.x, c.y);
        ASSERT_TRUE(ViewManager::getView(c.shows));
        // A tap runs the loop for only 20 ms after the release, which catches the window in
        // mid-growth; after the 500 ms below the scale could no longer tell the two kinds apart.
        EXPECT_EQ(ViewManager::getView(c.shows)->scaleX() < 1, c.zooms);  // growing from the centre
        runFor(500);
        EXPECT_TRUE(ViewManager::viewIsShow(c.shows));
        std::dynamic_pointer_cast<UIWindow>(ViewManager::getView(c.shows))->close();
        // The buttons must be showing again before the next case can tap one.
        menu()->setViewShow(true);
        runFor(100);
    }
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);  // the store paused the scene while it stood

    const auto& rating = *menu()->evaluationBtn;
    // The tap point is taken from the button's own place and size, since its position depends on
    // the store button.
    tap(rating.x() + rating.width() / 2, rating.y() + rating.height() / 2);
    EXPECT_EQ(device.openedUrls(), std::vector<std::string>{page});
    EXPECT_TRUE(traced("open " + page));

    // Comes last because it leaves the menu, and with it the buttons the other cases need.
    tap(866, 48);  // heroes
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_HERO);
}

TEST_F(MainMenuTest, AGroundTapWalksTheMainHeroThereWithAWayPointMarker) {
    saveProfile();
    ASSERT_TRUE(startToMenu());
    auto main = party().at(0);
    auto partner = party().at(1);
    // Taken before the tap, because the marker joins the same layer as the heroes and can only be
    // told by the count.
    const std::size_t before = menu()->gameScene->roleLayer->numChildren();
    tap(800, 420);
    EXPECT_GT(menu()->gameScene->roleLayer->numChildren(), before);  // the marker
    // Time for the walk of 300 from the hero's place at 500; the marker is checked before it, just
    // after the tap.
    runFor(6000);
    EXPECT_NEAR(main->x(), 800, 1);
    EXPECT_NEAR(main->y(), 420, 1);
    EXPECT_GT(partner->x(), 500);  // the partner followed
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
}

TEST_F(MainMenuTest, LeavingClearsThePartyAndDisposesNoCachePicture) {
    saveProfile();
    ASSERT_TRUE(startToMenu());
    // Both the total and the disposed count are kept, so the comparison after leaving catches a
    // picture that was removed as well as one that was disposed.
    const auto before = cachePictures();
    ASSERT_GT(before.first, 0u);
    EXPECT_EQ(before.second, 0u);
    // Weak pointers, since strong ones would keep the heroes alive and the check further down
    // could never pass.
    std::vector<std::weak_ptr<Character>> heroes;
    for (const auto& [index, hero] : party()) heroes.push_back(hero);

    tap(866, 48);  // heroes
    ASSERT_EQ(ViewManager::currViewName, ViewConst::VIEW_HERO);
    EXPECT_EQ(cachePictures(), before);
    EXPECT_FALSE(GameInfo::roleList);
    EXPECT_FALSE(FightInfo::mainHero);
    EXPECT_FALSE(menu()->gameScene);
    // Relabelling or showing a menu that is not on show builds nothing.
    menu()->setTxtInfo();
    menu()->setViewShow(true);
    EXPECT_EQ(menu()->numChildren(), 0u);
    // Steps and heartbeats already scheduled may still hold a hero, so they get time to run out
    // before the pointers are checked.
    runFor(3000);
    for (const auto& hero : heroes) EXPECT_TRUE(hero.expired());  // no follow step or heartbeat holds one

    tap(120, 582);  // the hero screen's way back
    ASSERT_TRUE(runUntil(5000, [] { return menu()->parent() && menu()->playGame; }));
    // The rebuilt party walks in again, as after the first start.
    runFor(3000);
    EXPECT_EQ(party().size(), 2u);
}

TEST_F(MainMenuTest, AConfirmedResetEndsOnANewMenuOfTheSingleHeroOnStageOnesBattlefield) {
    saveProfile();
    ASSERT_TRUE(startToMenu());
    // Set before the reset to show that the difficulty outlives it, as the music switch does.
    GameInfo::gameDifficulty = 2;
    tap(60, 560);  // settings
    runFor(500);
    tap(568, 120);  // music off
    tap(568, 390);  // reset
    tap(468, 408);  // Yes
    // The old menu may still meet the last two conditions, so the wait also asks for the trace
    // line of the new profile.
    ASSERT_TRUE(runUntil(5000, [this] { return traced("profile new") && menu()->parent() && menu()->playGame; }));
    runFor(3000);
    const auto heroes = party();
    // The partner belonged to the old profile; only the main hero is left.
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes.at(0)->roleVO->getRoleId(), 11000030);
    EXPECT_EQ(GameInfo::currTroopVO->getId(), 1);
    EXPECT_EQ(LoadInfo::sceneMaps->getKeys(),
              ResInfo::getMapsByType(ResInfo::getTroopList().getValue(1)->getMapId()).getKeys());
    EXPECT_FALSE(menu()->evaluationBtn->visible());  // a new profile's level
    EXPECT_TRUE(SoundManager::isCloseMusic());
    EXPECT_EQ(SettingsConfig::getLangueString(), "en");
    EXPECT_EQ(GameInfo::gameDifficulty, 2);

    tap(568, 545);  // play
    // The difficulty is still 2 here, so this is the limit the chooser takes in hard mode.
    EXPECT_EQ(LevelsWin::levelOpenId, 1);
}

TEST_F(MainMenuTest, TheMenuPlaysTheWeatherOfItsLandAndNoneWithTheEffectsOff) {
    saveProfile();
    ASSERT_TRUE(startToMenu());
    // Counts afresh at each call, so the same lambda serves before and after the menu is rebuilt.
    const auto weatherLines = [this] { return std::count(trace.begin(), trace.end(), "weather SNOW"); };
    EXPECT_EQ(weatherLines(), 1);  // stage 16 lies on the snowfield
    EXPECT_TRUE(menu()->weatherLayer->cycleRunning());
    EXPECT_GT(menu()->weatherLayer->numChildren(), 0u);

    tap(866, 48);  // heroes, then back to a new menu with the effects off
    runFor(200);
    // Switched off while the hero screen stands, so the next menu is built with the effects
    // already off.
    SettingsConfig::effectOpenStutas = false;
    tap(120, 582);
    ASSERT_TRUE(runUntil(5000, [] { return menu()->parent() && menu()->playGame; }));
    runFor(5000);
    // Still the one line of the first menu: the second traced no weather in its 5000 ms.
    EXPECT_EQ(weatherLines(), 1);
    EXPECT_FALSE(menu()->weatherLayer->cycleRunning());
    EXPECT_EQ(menu()->weatherLayer->numChildren(), 0u);
}

// One page for each store build (1 iOS, 2 Android, 3 Amazon) and edition (1 free, 2 full),
// each the build setting of its pair; none for anything else.
TEST(StorePagesTest, EachStoreAndEditionOpensItsOwnBuildSetting) {
    struct Case {
        int os, edition;
        const char* page;
    };
    // The last four cases step just outside each range, os 0 and 4 and edition 0 and 3, each
    // paired with a valid other value so that one bad number is enough.
    for (const Case& c : {Case{1, 1, QUORVANE_STORE_PAGE_IOS_FREE}, Case{1, 2, QUORVANE_STORE_PAGE_IOS_FULL},
                          Case{2, 1, QUORVANE_STORE_PAGE_ANDROID_FREE}, Case{2, 2, QUORVANE_STORE_PAGE_ANDROID_FULL},
                          Case{3, 1, QUORVANE_STORE_PAGE_AMAZON_FREE}, Case{3, 2, QUORVANE_STORE_PAGE_AMAZON_FULL},
                          Case{0, 1, ""}, Case{4, 2, ""}, Case{1, 0, ""}, Case{2, 3, ""}})
        EXPECT_EQ(StorePages::page(c.os, c.edition), c.page) << c.os << " " << c.edition;
}

}  // namespace
