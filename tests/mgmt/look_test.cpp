// The management screens with the game's own data, pictures, font and texts, drawn
// headless by the SDL software renderer into build/screenshots/mgmt/NAME_LANG.png for a
// person to look at: the hero screen, its locked-hero panel, the store with a sword's
// preview, and the experience bottle window.

#include "MgmtFixture.h"
#include "engine/conf/ItemConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/ui/UIButton.h"
#include "game/model/buff/BuffFactory.h"
#include "game/model/buff/GameBuff.h"
#include "game/view/hero/HeroUseItemView.h"
#include "game/view/hero/SkillInfoBox.h"
#include "game/view/store/EquipItem.h"
#include "platform/assets/FileAssetLoader.h"
#include "platform/render/PngFile.h"
#include "platform/render/SdlRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/xml/XmlDocument.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Opened in binary so the bytes reach the parsers unchanged. A file that cannot be opened raises
// no error here: the caller just gets an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Swaps the fixture's picture loader and fonts for ones that read real files, then draws the same
// stage through an SDL renderer on a hidden window.
class LookTest : public MgmtFixture {
protected:
    // Each ASSERT leaves SetUp at the first failure and the test body is then skipped, but
    // TearDown still runs. That is why the window and SDL renderer start as null and are tested
    // there before being destroyed.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", &error)) << error;
        ctx.fonts = &fonts;
        ctx.assets = &files;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("mgmt", 0, 0, 1136, 640, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        sdl = qv::createSdlRenderer(window, "software");
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<qv::SdlRenderer>(sdl);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The file loader is a member of this class and is destroyed before the fixture's own
        // members, so the context goes back to the fixture's loader first.
        ctx.assets = &assets;
        // The buff list is static and would outlive this test.
        GameBuff::buffList.clear();
        // Released in reverse order of creation: the wrapper was built on the SDL renderer, and
        // that one on the window.
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A failed ASSERT leaves only this helper. The records are then not stored, the test is marked
    // as failed, and useLanguage still goes on to the next file.
    void parse(const fs::path& file, void (*put)(const qv::xml::XmlDocument&)) {
        qv::xml::XmlDocument document;
        ASSERT_TRUE(document.parse(readFile(file), file.string())) << document.error();
        put(document);
    }
    // The game's data and texts in the language, and the profile of a player well on.
    void useLanguage(const std::string& lang) {
        // One test runs this once per language, so the shared records and the item list are
        // emptied before they are filled again.
        ResInfo::reset();
        ItemInfo::equipList.clear();
        ASSERT_TRUE(texts.load(lang, readFile(fs::path(QUORVANE_SOURCE_DIR) / "content/texts" / (lang + ".json"))));
        texts.setLanguage(lang);
        SettingsConfig::setLangueString(lang);
        const fs::path conf = assetsDir / "conf";
        const fs::path local = assetsDir / lang / "conf";
        // Units and items are read from the language's own folder; skills, objects and buffs come
        // from the folder common to all languages.
        parse(local / "unit.xml", &ResInfo::setUnitInfo);
        parse(conf / "skill.xml", &ResInfo::setSkillInfo);
        parse(conf / "objs.xml", &ResInfo::setObjs);
        parse(conf / "buffs.xml", &ResInfo::setBuffs);
        parse(local / "item.xml", &ResInfo::setEquips);
        BuffFactory::getInstance().initBuffList();

        // A fresh profile keeps gold, levels and unlocks from carrying over between languages. The
        // purchases are held outside the profile and need their own clearing.
        UserInfo::userVO = UserInfo::newProfile();
        UserInfo::buyEquipList.clear();
        user().setLv(15);
        user().setGold(50000);
        user().setMainHero(11000030);
        user().getPartnerHeros().put(11000002, 11000002);
        // Hero 11000011 is left out on purpose: the locked-hero picture is taken of him.
        for (int id : {11000030, 11000002, 11000008}) unlock(id);
        HeroControl::setHeroInfo(11000030, 5, 300);
        HeroControl::setHeroInfo(11000002, 4, 120);
        // Must be high enough for 11000011 to have a cell in the hero list, or there is nothing to
        // press for the locked panel.
        GameInfo::levelOpenId = 16;
    }
    // Lets every picture arrive.
    void settle() {
        // At most 200 turns of 5 ms, one second in all, so a picture that never arrives cannot
        // hang the test. The closing 20 ms run even when nothing was pending.
        for (int turn = 0; turn < 200 && files.pendingCount() > 0; ++turn) runFor(5);
        runFor(20);
    }
    // Draws the stage, settled, into the file.
    void shoot(const std::string& name) {
        settle();
        renderer->draw(*stage);
        EXPECT_TRUE(qv::savePng(renderer->readPixels(), (folder / (name + ".png")).string())) << name;
    }

    // Must stay above the loader, which is initialised from this path; members are initialised in
    // the order of declaration.
    const fs::path assetsDir = fs::path(QUORVANE_BINARY_DIR) / "assets";
    const fs::path folder = fs::path(QUORVANE_BINARY_DIR) / "screenshots" / "mgmt";
    qv::FontLibrary fonts;
    qv::FileAssetLoader files{loop, assetsDir.string()};
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<qv::SdlRenderer> renderer;
};

TEST_F(LookTest, DrawsTheManagementScreensInEachLanguage) {
    for (const char* lang : {"en", "zh", "tw"}) {
        const std::string suffix = std::string("_") + lang;
        useLanguage(lang);
        enterHeroView();
        ASSERT_FALSE(heroView()->cells().empty()) << lang;
        // The skill buttons take presses only once their pictures have arrived, so this must come
        // before pressCentre. The same holds after the change of hero below.
        settle();
        pressCentre(heroView()->skillInfoBox->skillBtns[1]);
        shoot("hero" + suffix);
        press(heroCell(11000011));
        settle();
        pressCentre(heroView()->skillInfoBox->skillBtns[3]);
        shoot("hero_locked" + suffix);

        openStore();
        press(storeWin()->tabs[1]);
        // Read after the tab press, which replaces the consumables shown at opening with the
        // swords. The second cell is tapped, hence the check for two.
        const auto cells = storeWin()->cells();
        ASSERT_GE(cells.size(), 2u) << lang;
        press(cells[1]);
        shoot("store" + suffix);

        ViewManager::showWin(ViewConst::WIN_HERO_USE_ITEM, true, nullptr, true);
        runFor(450);
        shoot("bottle" + suffix);
        // Both windows are closed, the later one first, so the next language starts from the hero
        // screen alone.
        std::dynamic_pointer_cast<UIWindow>(ViewManager::getView(ViewConst::WIN_HERO_USE_ITEM))->close();
        storeWin()->close();
    }
}

}  // namespace
