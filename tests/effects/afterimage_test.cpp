// The afterimage trail: copies every interval up to and including the end, one trail at a
// time, the facing of the start, pauses, the effects switch, a copy's life, its colour as
// drawn, its placement, a character cleared mid-trail, and the frame cache left alone.

#include "EffectsFixture.h"
#include "battle/TestActors.h"
#include "game/model/UserInfo.h"
#include "game/model/effect/ShadowBlur.h"
#include "platform/display/Event.h"
#include "platform/render/SdlRenderer.h"
#include "game/model/scene/GameScene.h"
#include "game/view/game/GameView.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Drives DrawFactory's trail drawing on the fixture's clock and judges it by the copies that land
// in one layer. A listener on that layer keeps each ShadowBlur and the time it arrived, so a copy
// can still be examined after it has faded and left. A test places a fighter, starts a trail,
// advances the clock and then reads the two lists, which grow until the test clears them. The
// trail's state sits in the DrawShadow singleton, so a second trail replaces the first.
constexpr int kSheet = 81000001;
constexpr int kFrameW = 12;  // frame i is kFrameW + i wide and 16 high, trimmed at (i, 2i)
constexpr std::uint32_t kOpaqueRed = 0xFFFF2020;

class AfterimageTest : public EffectsFixture {
protected:
    AfterimageTest() {
        MapConst::init();
        UserInfo::userVO = UserInfo::newProfile();
        auto list = std::make_shared<FrameList>();
        // Each frame has its own width, so a copy's width tells which frame it was taken from:
        // frame 5 is 17 wide and trimmed at (5, 10).
        for (int i = 0; i < 60; ++i)
            list->push_back(FrameEntry{qv::BitmapData::create(kFrameW + i, 16, kOpaqueRed), i, 2 * i});
        BitmapInfo::resBdList.put(kSheet, list);
        items = qv::Container::create();
        stage->addChild(items);
        items->addEventListener(qv::EventType::ADDED, [this](qv::Event& event) {
            auto* copy = dynamic_cast<ShadowBlur*>(event.targetObject());
            if (!copy) return;
            // The event hands over a raw pointer; the shared one taken here keeps the copy alive
            // once the layer drops it.
            copies.push_back(std::static_pointer_cast<ShadowBlur>(copy->shared_from_this()));
            madeAt.push_back(clock.nowMs());
        });
    }
    ~AfterimageTest() override {
        BitmapInfo::resBdList.clear();
        UserInfo::userVO = UserInfo::newProfile();
    }

    // A fighter standing on the stage, its first frame shown.
    std::shared_ptr<Character> fighter(double x, double y, int facing = RoleConst::RIGHT) {
        auto actor = test_actors::fighter("1110000010", 11000001, RoleConst::PLAYER, x, y, test_actors::sheet(kSheet));
        actor->direction(facing);
        stage->addChild(actor);
        runFor(100);
        return actor;
    }
    // The facing is read once, when the trail starts, while the character itself is passed along
    // so that its later positions can be followed.
    void trail(const std::shared_ptr<Character>& actor, int time, int every) {
        DrawFactory::getInstance().drawDisplayEffect(actor, actor->avatar, items, actor->direction(), time, every);
    }
    // Where the copy's frame shows, in the layer.
    static qv::Rect copyArea(const ShadowBlur& copy) { return copy.boundsIn(copy.parent()); }

    std::shared_ptr<qv::Container> items;
    std::vector<std::shared_ptr<ShadowBlur>> copies;
    std::vector<std::int64_t> madeAt;
};

TEST_F(AfterimageTest, CopiesComeEveryIntervalUpToAndIncludingTheEnd) {
    struct Case {
        int time, every;
        std::size_t count;
    };
    // The count is the whole number of intervals that fit: 500 / 80 gives 6, the last at 480 ms,
    // and 1400 / 80 gives 17. 400 / 50 divides evenly, so its eighth copy falls exactly on the end
    // and shows that the end is included.
    for (const Case& c : std::vector<Case>{{500, 80, 6}, {1400, 80, 17}, {400, 50, 8}}) {
        SCOPED_TRACE(std::to_string(c.time) + " / " + std::to_string(c.every));
        copies.clear();
        madeAt.clear();
        auto actor = fighter(300, 400);
        const std::int64_t start = clock.nowMs();
        trail(actor, c.time, c.every);
        // The extra second outlasts the fading of the last copy, which the empty layer below
        // depends on.
        runFor(c.time + 1000);
        ASSERT_EQ(copies.size(), c.count);
        // The first copy comes one full interval after the start, not at the start itself.
        for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(madeAt[i] - start, c.every * static_cast<int>(i + 1));
        EXPECT_EQ(items->numChildren(), 0u);
        // Done: the trail holds nothing of the character any more.
        EXPECT_EQ(DrawShadow::getInstance().display, nullptr);
        EXPECT_EQ(DrawShadow::getInstance().bd, nullptr);
    }
}

TEST_F(AfterimageTest, ANewTrailTakesOverAtOnce) {
    auto first = fighter(300, 400);
    auto second = fighter(800, 450);
    trail(first, 500, 80);
    runFor(100);
    trail(second, 500, 80);
    runFor(1500);
    // The first trail makes a copy at 80 ms and is replaced at 100 ms; the second makes six, from
    // 180 to 580 ms. Had the first gone on, there would be more.
    ASSERT_EQ(copies.size(), 7u);
    EXPECT_EQ(madeAt[0], madeAt[1] - 100);  // the first's one copy, then the second's at 80 ms
    EXPECT_LT(copies[0]->x(), 400);
    for (std::size_t i = 1; i < copies.size(); ++i) EXPECT_GT(copies[i]->x(), 700) << i;
}

TEST_F(AfterimageTest, ACopyIsTheFrameAtTheCharactersPlaceAsItFacedAtTheStart) {
    for (int facing : {RoleConst::RIGHT, RoleConst::LEFT}) {
        SCOPED_TRACE(facing == RoleConst::LEFT ? "left" : "right");
        copies.clear();
        auto actor = fighter(301, 400, facing);
        actor->removeTimer();  // one frame throughout
        trail(actor, 400, 50);
        runFor(50);
        actor->direction(facing == RoleConst::LEFT ? RoleConst::RIGHT : RoleConst::LEFT);  // it turns
        // The turn and the move both fall between the two copies: the second must show at the new
        // place, yet keep the facing from the start.
        actor->setX(341);
        runFor(50);
        ASSERT_EQ(copies.size(), 2u);
        for (const auto& copy : copies) {
            const qv::Rect area = copyArea(*copy);
            const int w = copy->bitmapData()->width();
            // Half the width is rounded down, so a frame 13 wide at x 301 has its left edge at
            // 295. The area is compared rather than the copy's own x, because mirroring flips the
            // picture about its origin while the area it covers stays the same.
            const double left = (copy == copies[0] ? 301 : 341) - std::floor(w / 2.0);
            EXPECT_EQ(area.x, left);
            EXPECT_EQ(area.width, w);
            EXPECT_EQ(copy->y(), 400 + actor->avatar->y());
            EXPECT_EQ(copy->scaleX(), facing == RoleConst::LEFT ? -1 : 1);
        }
        // Lets the trail end before the next facing. Otherwise it would still add copies while the
        // next fighter's first frame is awaited, after the list was cleared.
        runFor(1000);
    }
}

TEST_F(AfterimageTest, ACopyHoldsHalfVisibleFadesAndGoesWithItsPicture) {
    auto actor = fighter(300, 400);
    // A length equal to the interval gives exactly one copy.
    trail(actor, 80, 80);
    runFor(80);
    ASSERT_EQ(copies.size(), 1u);
    auto copy = copies[0];
    // Held separately so that its disposal can be checked after the copy has left the layer.
    auto picture = copy->bitmapData();
    EXPECT_EQ(copy->alpha(), 0.5);
    runFor(200);
    EXPECT_EQ(copy->alpha(), 0.5);
    runFor(250);
    EXPECT_LT(copy->alpha(), 0.5);
    EXPECT_GT(copy->alpha(), 0.1);
    // This is 700 ms after the copy was made: it held its alpha at 200 ms and was partly faded at
    // 450 ms.
    runFor(250);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_TRUE(picture->disposed());
    copies.clear();
    copy.reset();

    // The frames of the cache are neither released nor changed by the copies.
    auto frame = actor->avatar->bitmapData();
    EXPECT_FALSE(frame->disposed());
    EXPECT_EQ(frame->getPixel(0, 0), kOpaqueRed);
    // The avatar may have moved on to another frame since the copy was made, so the count of
    // released pictures covers the rest of the cache.
    EXPECT_EQ(BitmapInfo::TestAccess::releasedCount(), 0u);
}

TEST_F(AfterimageTest, ATrailGoesOnThroughAPauseAndNothingComesWithEffectsOff) {
    auto actor = fighter(300, 400);
    FightInfo::gameStatus = GameConst::PAUSE;
    trail(actor, 400, 50);
    runFor(1200);
    EXPECT_EQ(copies.size(), 8u);
    EXPECT_EQ(items->numChildren(), 0u);

    FightInfo::gameStatus = GameConst::START;
    SettingsConfig::effectOpenStutas = false;
    trail(actor, 400, 50);
    runFor(1200);
    // The list is not cleared between the parts of this test, so an unchanged 8 means that nothing
    // was added.
    EXPECT_EQ(copies.size(), 8u);
    // Nor without a picture or a layer.
    SettingsConfig::effectOpenStutas = true;
    DrawFactory::getInstance().drawDisplayEffect(actor, nullptr, items, RoleConst::RIGHT, 400, 50);
    DrawFactory::getInstance().drawDisplayEffect(actor, actor->avatar, nullptr, RoleConst::RIGHT, 400, 50);
    runFor(1200);
    EXPECT_EQ(copies.size(), 8u);
}

TEST_F(AfterimageTest, ACharacterClearedMidTrailLeavesItsLastFrameAtItsLastPlace) {
    auto actor = fighter(300, 400);
    trail(actor, 1400, 80);
    runFor(160);
    // Taken at 160 ms, the moment of the second copy and just before the clearing, as the
    // reference for every later copy.
    const int lastWidth = actor->avatar->bitmapData()->width();
    const double lastY = copies.back()->y();
    actor->clearCharacter();
    std::weak_ptr<Character> gone = actor;
    // Drops the test's own reference, so that the weak pointer can show whether the trail still
    // holds the character.
    actor.reset();
    runFor(400);
    ASSERT_GT(copies.size(), 3u);
    EXPECT_EQ(copies.back()->bitmapData()->width(), lastWidth);
    EXPECT_EQ(copies.back()->y(), lastY);
    EXPECT_EQ(copies.back()->x(), 300 - std::floor(lastWidth / 2.0));
    runFor(2000);
    // 1400 / 80 gives 17, so clearing the character does not cut the trail short.
    EXPECT_EQ(copies.size(), 17u);
    EXPECT_TRUE(gone.expired());  // the ended trail let go of it
}

TEST_F(AfterimageTest, ASprintLeavesItsTrailInTheBattleScenesItemLayer) {
    auto battle = std::make_shared<GameView>();
    battle->createView();
    // Puts the recorded layer in place of the view's own before the sprint, so the listener sees
    // the copies.
    battle->gameScene->itemLayer = items;
    ViewManager::viewMap.put(ViewConst::VIEW_GAME, battle);
    auto actor = fighter(600, 400);
    JoyStickReport left;
    left.power = 1;
    left.direction = Point{-1, 0};
    actor->doSprint(left);
    runFor(1000);
    ASSERT_EQ(copies.size(), 8u);
    // The fighter was created facing right, so the mirrored copy shows that the sprint turned it
    // left before the trail took its facing.
    EXPECT_EQ(copies[0]->scaleX(), -1);
}

TEST_F(AfterimageTest, OverBlackAnOpaquePixelOfTheFrameShowsTheTrailColourAtHalfStrength) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("trail", 0, 0, W, H, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = qv::createSdlRenderer(window, "software");
    ASSERT_NE(sdl, nullptr);
    {
        // The inner scope ends this wrapper before the SDL renderer it draws with is destroyed.
        qv::SdlRenderer renderer(sdl);
        renderer.setClearColor(0x000000);
        auto actor = fighter(300, 400);
        // Hides the fighter so that its own picture cannot cover or mix with the copy at the
        // sampled pixel.
        actor->setVisible(false);
        trail(actor, 80, 80);
        runFor(80);
        ASSERT_EQ(copies.size(), 1u);
        const qv::Rect area = copyArea(*copies[0]);
        renderer.draw(*stage);
        const qv::PixelBuffer out = renderer.readPixels();
        const std::uint32_t pixel = out.at(static_cast<int>(area.x) + 2, static_cast<int>(area.y) + 2);
        // At alpha 0.5 over black each channel is halved: 0x93 is 147, so red should be near 73.5.
        // The frame's own red would give about 127, so this also shows that the colour was
        // replaced. The tolerance allows for rounding.
        EXPECT_NEAR((pixel >> 16) & 0xFF, 0x93 / 2.0, 1.5);
        EXPECT_NEAR((pixel >> 8) & 0xFF, 0x35 / 2.0, 1.5);
        EXPECT_NEAR(pixel & 0xFF, 0xFD / 2.0, 1.5);
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
