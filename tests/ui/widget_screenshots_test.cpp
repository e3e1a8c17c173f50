// One picture of each widget, drawn headless by the SDL renderer (software, on whatever
// video driver the environment names: the dummy one under ctest) into the test's temp
// folder, for a person to look at, and compared with its reference in tests/ui/reference/
// (render/ReferencePicture.h tells how to regenerate them).
#include "UiFixture.h"
#include "render/ReferencePicture.h"

#include "engine/conf/GameRes.h"
#include "engine/ui/BloodBar.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/JoyStick.h"
#include "engine/ui/PagePointBar.h"
#include "engine/ui/UIAlert.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlideBox.h"
#include "engine/utils/ResourceUtil.h"
#include "mobile/ui/container/ScrollableContainer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Adds a hidden 1136 by 640 window and a software renderer to the UI fixture, so a stage that the
// tests have built, pressed and dragged can be drawn and read back as pixels. The single test
// below runs its scenes one after another on the same window and stage, so each scene depends on
// clearStage() having removed what the one before it left.
class WidgetScreenshotTest : public UiFixture {
protected:
    // A failed ASSERT here ends SetUp at once. GoogleTest then skips the test body but still runs
    // TearDown, which is why the window and the renderer start as null and are tested before they
    // are destroyed.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("widgets", 0, 0, 1136, 640, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        sdl = qv::createSdlRenderer(window, "software");
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<qv::SdlRenderer>(sdl);
        // shoot() takes this same colour for the background. Change it in both places, or an empty
        // stage would count as a drawn one.
        renderer->setClearColor(0x2A3340);
        folder = std::filesystem::path(::testing::TempDir()) / "quorvane_widgets";
        // The English captions, as the player sees them.
        std::ifstream bundle(std::string(QUORVANE_SOURCE_DIR) + "/content/texts/en.json");
        std::stringstream json;
        json << bundle.rdbuf();
        ASSERT_TRUE(texts.load("en", json.str()));
        texts.setLanguage("en");
        // The language is kept in ResourceUtil, outside the fixture, so the old value is read
        // before it is replaced and TearDown puts it back for the tests that follow.
        previousLanguage = ResourceUtil::language();
        ResourceUtil::language("en");
        std::filesystem::create_directories(folder);
    }
    // Releases in the reverse order of SetUp: the wrapper goes before the SDL renderer it was
    // built on, and that renderer before its window.
    void TearDown() override {
        ResourceUtil::language(previousLanguage);
        UIAlert::reset();
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Draws the stage, saves it, compares it with its reference and tells whether
    // anything but the background shows.
    bool shoot(const std::string& name) {
        renderer->draw(*stage);
        const qv::PixelBuffer pixels = renderer->readPixels();
        // Saved before the comparison, and both checks are EXPECTs, so a picture that differs from
        // its reference is still in the folder to be looked at.
        EXPECT_TRUE(qv::savePng(pixels, (folder / (name + ".png")).string())) << name;
        EXPECT_EQ(qv::testing::checkAgainstReference(pixels, referenceFolder + name + ".png"), "") << name;
        // The mask drops the top eight bits, so a pixel 0xFF2A3340 counts as background. The first
        // pixel of another colour settles the answer.
        for (std::uint32_t p : pixels.pixels)
            if ((p & 0xFFFFFF) != 0x2A3340) return true;
        // Reached only when every pixel has the background colour. The caller expects true, so a
        // blank scene fails even if its reference is just as blank.
        return false;
    }
    // Brings the stage back to the bare main view with its layers: alerts reset, other children
    // taken off, windows and floating messages removed, tweens stopped.
    void clearStage() {
        UIAlert::reset();
        // Loops over a copy of the child list, because removeChild() changes the real one during
        // the loop.
        for (const auto& child : std::vector(stage->children()))
            if (child != ViewManager::mainView()) stage->removeChild(*child);
        ViewManager::winLayer()->removeChildren();
        // The main view keeps its children 0 and 1. Removal stays at index 2 because the later
        // children move down by one each time.
        const auto& mainView = ViewManager::mainView();
        while (mainView->numChildren() > 2) mainView->removeChildAt(2);  // floating messages
        // A tween of a removed widget would otherwise run on into the next scene and could start
        // calls there.
        tweens.killAll();
    }
    // A rounded rectangle with a white outline, used for the slide pages and the list cells. The
    // line style is set before the shape is drawn so that the outline applies to it.
    static std::shared_ptr<qv::Shape> pad(double w, double h, std::uint32_t rgb, double alpha = 1) {
        auto shape = qv::Shape::create();
        shape->graphics().lineStyle(2, 0xFFFFFF, 0.6);
        shape->graphics().beginFill(rgb, alpha);
        shape->graphics().drawRoundRect(0, 0, w, h, 16);
        shape->graphics().endFill();
        return shape;
    }

    // Both raw SDL handles belong to the fixture and are freed in TearDown, not by a destructor.
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<qv::SdlRenderer> renderer;
    std::filesystem::path folder;
    // Ends in a slash because shoot() appends the picture's name directly to it.
    const std::string referenceFolder = std::string(QUORVANE_SOURCE_DIR) + "/tests/ui/reference/";
    std::string previousLanguage;
};

// Keeps all scenes in one test. The checks on each picture don't stop the loop, so one run reports
// every picture that differs.
TEST_F(WidgetScreenshotTest, EachWidgetOnce) {
    ASSERT_TRUE(fontsOpen);
    // Registers a plain 64 by 64 picture under the path that the image in the "canvas_and_image"
    // scene asks for, so no such file is needed.
    assets.addPicture("assets/portrait.png", qv::PixelBuffer(64, 64, 0xFFD08030));
    // The name of a scene is also the file name of its picture and of its reference, so renaming a
    // scene means renaming the reference too.
    const std::vector<std::pair<std::string, std::function<void()>>> scenes = {
        {"buttons", [&] {
             auto plain = stage->addChild(UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                                                           UIButton::ClickCallback([](qv::Event&) {})));
             plain->setTxtLabel("OK", 22);
             plain->setPosition(100, 100);
             auto pressed = stage->addChild(UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                                                             UIButton::ClickCallback([](qv::Event&) {})));
             pressed->setTxtLabel("Pressed", 22);
             pressed->setPosition(300, 100);
             press(320, 120);
             auto off = stage->addChild(UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()},
                                                         UIButton::ClickCallback([](qv::Event&) {})));
             off->setTxtLabel("Disabled", 22);
             off->setPosition(500, 100);
             off->isEnabled(false);
             auto row = stage->addChild(qv::Container::create());
             row->setPosition(100, 250);
             // The tabs stand 90 pixels apart inside the row, which puts them at x 100, 190 and
             // 280 on the stage.
             for (int i = 0; i < 3; ++i) {
                 auto tab = row->addChild(UIButton::create({GameRes::button_tabIcon(), GameRes::button_tabDownIcon()},
                                                           UIButton::ClickCallback([](qv::Event&) {})));
                 tab->btnType(UIButton::TYPE_TAB);
                 tab->setTxtLabel("T" + std::to_string(i + 1), 20, 0x000000);
                 tab->setX(i * 90.0);
             }
             // The cast needs no check because the loop above puts nothing but UIButtons in the
             // row. Child 1 is the tab "T2".
             std::static_pointer_cast<UIButton>(row->childAt(1))->resetTabSelect();
             auto game = stage->addChild(UIButton::create({GameRes::sprint()}, UIButton::ClickCallback([](qv::Event&) {})));
             game->btnType(UIButton::TYPE_GAME);
             // A game button is centred on its position, so the press at (600, 300) below lands in
             // its middle.
             game->setPosition(600, 300);
             // The first press is let go before the next begins, so the game button is the one
             // still held when the picture is taken.
             release(320, 120);
             press(600, 300);  // grown while held
         }},
        {"labels", [&] {
             auto plain = stage->addChild(UILabel::create());
             plain->setFontSize(30);
             plain->setTextContent("A plain label in the kept format");
             plain->setPosition(60, 60);
             auto glow = stage->addChild(UILabel::getNewTxt("Glowing 1234", 0xFFFF00, 40));
             glow->setTextFilters({GlowFilter{0xFF0000, 1, 6, 6, 2}});
             glow->setPosition(60, 140);
             auto html = stage->addChild(UILabel::create());
             html->sethtmlText("<font color='#66FFFF' size='28'>HTML</font> <b>bold</b> and plain");
             html->setPosition(60, 230);
         }},
        {"canvas_and_image", [&] {
             auto canvas = stage->addChild(UICanvas::create());
             canvas->skin(GameRes::listBox());
             canvas->setSize(Point{300, 200});
             canvas->setPosition(60, 60);
             auto image = stage->addChild(UIImage::create(GameRes::iconBox(), Point{100, 100}));
             image->filePath(std::string("assets/portrait.png"));
             image->setPosition(450, 100);
             runFor(1);
         }},
        {"message_box", [&] {
             UIAlert::show("Not enough gold. Go to the store to buy more?", 1, nullptr, nullptr, 5);
             UIAlert::showPopMsg("+250 gold");
             // The picture shows the box and the floating message as they stand after 400 ms.
             // Another time here may need a new reference.
             runFor(400);
         }},
        {"slide_box_and_dots", [&] {
             auto holder = stage->addChild(qv::Container::create());
             holder->setPosition(0, 120);
             auto box = holder->addChild(UISlideBox::create(1136));
             std::vector<std::shared_ptr<qv::DisplayObject>> pages;
             for (int i = 0; i < 3; ++i) {
                 auto page = qv::Container::create();
                 // The pad leaves 68 pixels on either side: 68 + 1000 + 68 = 1136, one page. The
                 // colours come out as 0x305080, 0x507080 and 0x709080.
                 page->addChild(pad(1000, 300, 0x305080 + 0x202000 * i))->setPosition(68, 0);
                 pages.push_back(page);
             }
             box->addSlideList(pages);
             auto dots = holder->addChild(PagePointBar::create(3));
             dots->setPosition(538, 340);
             // Starts on the first page's pad, which covers x 68 to 1068 and y 120 to 420. The
             // drag to 420 moves the box by -280, so the second pad begins at 1136 + 68 - 280 =
             // 924.
             press(700, 250);
             move(600, 250);
             move(420, 250);  // mid-drag: the next page shows at the right
             // Set by hand, since the drag is still held and no page has been turned. Index 1
             // lights the second dot.
             dots->setPagePoint(1, 3);
         }},
        {"bars_and_gold", [&] {
             auto small = stage->addChild(BloodBar::create(60, 5));
             small->bloodColor(0xCC3333);
             small->setPosition(60, 60);
             // At this scale the bar of 60 by 5 covers 240 by 20 pixels on the stage.
             small->setScale(4);
             small->bloodWidth(30);
             for (int i = 0; i < 10; ++i) frame();  // the trail halfway down
             auto wide = stage->addChild(BloodBar::create(400, 24));
             wide->bloodColor(0x06C00A);
             wide->setPosition(60, 150);
             wide->bloodWidth(250);
             for (int i = 0; i < 40; ++i) frame();
             auto plain = stage->addChild(BloodBar::create(400, 16, false));
             plain->bloodColor(0xFF8400);
             plain->bloodWidth(120);
             plain->setPosition(60, 220);
             auto gold = stage->addChild(GoldItem::create());
             gold->setUserGold(1234567);
             gold->setPosition(60, 280);
         }},
        {"joystick", [&] {
             auto hud = stage->addChild(qv::Container::create());
             auto stick = JoyStick::create(*hud, 50, 130, false);
             stick->setBallTexture(GameRes::ball(), true);
             stick->setStickTexture(GameRes::stick());
             stick->setDockTexture(GameRes::dock());
             stick->resetTexturePosition();
             stick->activeRectangle({0, 0, 1136, 640});
             stick->setPosition(160, 490);
             auto rest = JoyStick::create(*hud, 50, 130, false);
             rest->setBallTexture(GameRes::ball(), true);
             rest->setDockTexture(GameRes::dock());
             rest->resetTexturePosition();
             rest->setPosition(600, 300);
             // The point is 60 pixels right of and 40 above the stick's position at (160, 490).
             // The press is held until after the picture.
             press(220, 450);  // held up and to the right
         }},
        {"scroll_list", [&] {
             auto list = stage->addChild(morvish::ScrollableContainer::create());
             list->setPosition(300, 40);
             list->horizontalScrollEnabled(false);
             list->setStyle("bgColor", 0x101820);
             list->setStyle("borderColor", 0x88AACC);
             list->setWidth(500);
             list->setHeight(560);
             auto content = list->addChild(qv::Container::create());
             // Twelve cells in two columns make six rows. The last row starts at 20 + 5 * 140 =
             // 720 and ends at 840, beyond the list's height of 560, so there is something to
             // scroll.
             for (int i = 0; i < 12; ++i) {
                 auto cellPad = content->addChild(pad(220, 120, 0x406080 + 0x0A0A00 * i));
                 cellPad->setPosition(20 + (i % 2) * 240.0, 20 + (i / 2) * 140.0);
             }
             frame();
             press(500, 500);
             move(500, 500);
             move(500, 300);
             frame();  // dragged 200 pixels up: the bar shows
         }},
    };
    // Every scene is drawn before the release below, so held buttons, the dragged box and the
    // tilted stick are caught in that state.
    for (const auto& [name, build] : scenes) {
        clearStage();
        build();
        EXPECT_TRUE(shoot(name)) << name;
        // Ends whatever press the scene left held. The second that follows gives the movements
        // started by the release time to run before the stage is cleared.
        release(1100, 620);
        runFor(1000);
    }
    // Comes after the loop, so every scene has been through shoot() first. The run is then marked
    // as skipped, not as a passed comparison.
    if (qv::testing::updatingReferences()) GTEST_SKIP() << "references written to " << referenceFolder;
}

}  // namespace
