// The HUD's pieces laid out as a battle shows them, drawn headless by the SDL software
// renderer into build/screenshots/hud/LANG.png, for a person to look at: two partners,
// a level-10 main hero with all five buttons, a sweep half done, a buff icon and two
// boss bars.
#include "HudFixture.h"

#include "engine/conf/GameRes.h"
#include "engine/conf/ItemConst.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/utils/ResourceUtil.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/IdNumberVO.h"
#include "game/model/record/RoleLoadVO.h"
#include "game/view/game/ui/AutoFightViews.h"
#include "game/view/game/ui/BossHpView.h"
#include "game/view/game/ui/BtnPharmacy.h"
#include "game/view/game/ui/BtnView.h"
#include "game/view/game/ui/GameBar.h"
#include "game/view/game/ui/HeadView.h"
#include "game/view/game/ui/PartnerView.h"
#include "game/view/game/ui/SkillBtnItem.h"
#include "game/view/game/ui/TopView.h"
#include "platform/display/Bitmap.h"
#include "platform/render/PngFile.h"
#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Adds a hidden window and a software renderer to the HUD fixture. The SDL handles are raw
// pointers, so TearDown has to release them by hand and in order.
class HudLookTest : public HudFixture {
protected:
    // A failed ASSERT leaves SetUp early but TearDown still runs, which is why it checks the
    // handles for null.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("hud", 0, 0, 1136, 640, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        sdl = qv::createSdlRenderer(window, "software");
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<qv::SdlRenderer>(sdl);
        renderer->setClearColor(0x4A6B3A);
        // Kept because useLanguage changes a static setting that outlives the test.
        previousLanguage = ResourceUtil::language();
    }
    void TearDown() override {
        ResourceUtil::language(previousLanguage);
        // The wrapper uses the SDL renderer, so it goes first; then the SDL renderer, its window
        // and the video subsystem.
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // buildHud fills these two registries, and HudFixture's destructor does not clear them.
        ResInfo::setSkillInfoList(ResInfo::Registry<SkillVO>{});
        ResInfo::setEquips(ResInfo::Registry<EquipVO>{});
    }
    void useLanguage(const std::string& lang) {
        std::ifstream bundle(std::string(QUORVANE_SOURCE_DIR) + "/content/texts/" + lang + ".json");
        std::stringstream json;
        json << bundle.rdbuf();
        ASSERT_TRUE(texts.load(lang, json.str()));
        // The text table and ResourceUtil each hold a current language, so both have to be
        // switched before any view is built.
        texts.setLanguage(lang);
        ResourceUtil::language(lang);
    }
    // Registers the skills, levels, troop and potion first, because the views read them when they
    // are created or filled. It runs once for each language, and the records are put under the
    // same ids each time.
    void buildHud() {
        auto hero = ResInfo::getRoleVOList().getValue(kHero);
        const int ids[] = {41000000, 41000001, 41000002, 41000003};
        hero->setSkillNor(ids[0]);
        hero->setSkillEx1(ids[1]);
        hero->setSkillEx2(ids[2]);
        hero->setSkillSpl(ids[3]);
        for (int id : ids) {
            auto skill = std::make_shared<SkillVO>();
            skill->setId(id);
            skill->setCd(4);
            ResInfo::getSkillInfoList().put(id, skill);
        }
        setLevel(kHero, 10, 1200);
        setLevel(kPartnerA, 8);
        setLevel(kPartnerB, 6);
        UserInfo::userVO->setGold(12480);
        GameInfo::currTroopVO = std::make_shared<TroopVO>();
        GameInfo::currTroopVO->setLevel(14);
        auto potion = std::make_shared<EquipVO>();
        potion->setId(ItemConst::PHARMACY_HP);
        ResInfo::getEquips().put(potion->getId(), potion);

        // addChild hands back the child it was given, so a piece can be created, placed and filled
        // in one go.
        stage->addChild(HeadView::create())->buffBox->addChild(GameRes::plus());
        int y = 110;
        // The cards stand at y = 110 and 185, and y leaves the loop at 260, where the auto-battle
        // button goes below.
        for (int id : {kPartnerA, kPartnerB}) {
            auto card = stage->addChild(PartnerView::create());
            card->roleVO(ResInfo::getRoleVOList().getValue(id));
            card->setY(y);
            // Shows each card at a third of its own total, rounded down.
            card->setHpBarValue(card->hpBar->totalValue / 3);
            y += 75;
        }
        auto top = stage->addChild(TopView::create());
        // Puts the right edge 10 px from the screen's edge, whatever the width of the bar.
        top->setX(1136 - (top->width() + 10));
        auto buttons = stage->addChild(BtnView::create());
        buttons->setPosition(936, 340);
        // Starts the sweep on the first skill's slot. The view is already on the stage, without
        // which the frames below would not advance it.
        buttons->playerSkillCd(1);
        stage->addChild(BtnAutoFight::create(nullptr))->setPosition(15, y);
        auto banner = stage->addChild(AutoFightView::create());
        banner->setVisible(true);
        // 568 is half of the 1136 px screen, so the banner is centred.
        banner->setPosition(568 - banner->width() / 2, 80);
        auto hp = stage->addChild(BtnPharmacy::create());
        hp->pharmacy(std::make_shared<IdNumberVO>(ItemConst::PHARMACY_HP, 5));
        hp->setPosition(1076, 260);
        for (int n = 1; n <= 2; ++n) {
            auto bar = stage->addChild(BossHpView::create());
            bar->setRoleInfo(RoleLoadVO::createRoleLoadVO(n, kBoss, "x", 0, 0, 1, 9000, 0, 0, 0, 0, 1, 1));
            // The first bar shows 6000 of 9000 and the second 3000.
            bar->setHpBarValue(9000 - 3000 * n);
            // The first bar's bottom edge is 20 px above the screen's, and the second stands one
            // bar height plus 5 px higher. Both are 25 px left of centre.
            bar->setPosition(568 - bar->width() / 2 - 25, 640 - (n * (bar->height() + 5) + 15));
        }
        // A 4 s cooldown takes 200 frames, so 100 of them leave the wedge at 180 degrees.
        for (int i = 0; i < 100; ++i) frame();  // the sweep half done
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<qv::SdlRenderer> renderer;
    std::string previousLanguage;
};

TEST_F(HudLookTest, DrawsTheHudInEachLanguage) {
    ASSERT_TRUE(fontsOpen);
    const auto folder = std::filesystem::path(QUORVANE_BINARY_DIR) / "screenshots" / "hud";
    std::filesystem::create_directories(folder);
    for (const char* lang : {"en", "zh", "tw"}) {
        useLanguage(lang);
        // Views of the previous language would otherwise stay on the stage under the new ones.
        stage->removeChildren();
        buildHud();
        renderer->draw(*stage);
        const qv::PixelBuffer pixels = renderer->readPixels();
        // A failed save is reported with its language, and the remaining languages are still
        // drawn.
        EXPECT_TRUE(qv::savePng(pixels, (folder / (std::string(lang) + ".png")).string())) << lang;
    }
}

}  // namespace
