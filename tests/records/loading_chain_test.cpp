/*
 * Drives the start-up load of the ten data files with a fake asset loader that holds each request
 * until the test delivers it. The chain takes the next file off ResInfo's list, loads and parses
 * it, and goes on if that worked; after the last one it opens the story or, with a save, loads the
 * profile. Other tests stop the chain with a broken or missing file, reload three files at once
 * for a language, and destroy a loader while a file is in flight. What is left of the list shows
 * how far a chain got.
 */
#include "RecordsFixture.h"

#include "engine/manager/ViewManager.h"
#include "game/constant/ViewConst.h"
#include "game/control/load/XmlLoadControl.h"
#include "engine/loader/MyUrlLoader.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/view/ViewList.h"
#include "platform/assets/FakeAssetLoader.h"
#include "platform/store/MemoryStore.h"

#include <algorithm>

namespace {

// The least of each of the ten files that shows it was parsed.
const std::vector<std::pair<std::string, std::string>> kFiles{
    {"conf/maps.xml", R"(<maps><map id="20010001" type="1"/></maps>)"},
    {"conf/roles.xml", R"(<res><resImg id="81000001"/></res>)"},
    {"conf/skills.xml", R"(<root><effectGroup id="41000000"><effect resId="82000001" statu="2"/></effectGroup></root>)"},
    {"LANG/conf/unit.xml", R"(<Objects><obj id="11000030" name="Kael"/><obj id="11000002" name="Lina"/></Objects>)"},
    {"conf/skill.xml", R"(<Objects><obj id="41000000"/></Objects>)"},
    {"conf/levels.xml", R"(<Troops><Troop id="1"/><Troop id="2"/></Troops>)"},
    {"conf/objs.xml", R"(<res><resImg id="83900001"/></res>)"},
    {"conf/buffs.xml", R"(<res><resImg id="82100000"/></res>)"},
    {"LANG/conf/item.xml", R"(<Objects><obj id="25500001" type="9" expropertie="81000:1000"/></Objects>)"},
    {"LANG/conf/plots.xml", R"(<plots><opening><story id="1" content="Once"/></opening></plots>)"},
};

// Supplies what a chain needs to run to its end: assets, a store, and the views and layers, since
// its last step may open a view.
class LoadingChainTest : public RecordsFixture {
protected:
    LoadingChainTest() {
        ctx.assets = &assets;
        ctx.store = &store;
        ViewList::install();
        ViewManager::initViews();
        ViewManager::initLayers(*stage);
    }
    ~LoadingChainTest() override { ViewManager::views.clear(); }

    void addFiles(const std::string& language) {
        for (const auto& [path, text] : kFiles) {
            std::string name = path;
            // Swaps LANG for the language and keeps the slash: LANG/conf/unit.xml with tw becomes
            // tw/conf/unit.xml. Names without the prefix are the same for every language.
            if (name.rfind("LANG/", 0) == 0) name = language + name.substr(4);
            assets.addText("assets/" + name, text);
        }
    }
    // Nothing here keeps the control: the load in flight holds it, so it lives until the chain
    // ends or the asset loader drops the request.
    void startChain() { std::make_shared<XmlLoadControl>()->loadGameXml(); }
    bool logged(const std::string& part) const {
        return std::any_of(logLines.begin(), logLines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    qv::FakeAssetLoader assets;  // held: the test completes each load
    qv::MemoryStore store;
};

TEST_F(LoadingChainTest, FilesLoadOneAfterAnotherFromTheirFoldersThenTheStory) {
    // Has to match the language given to addFiles, or the chain would ask for unit.xml, item.xml
    // and plots.xml in a folder that has none.
    SettingsConfig::setLangueString("tw");
    addFiles("tw");
    qv::log::setVerbose(true);
    startChain();
    std::vector<std::string> order;
    while (!assets.pendingPaths().empty()) {
        ASSERT_EQ(assets.pendingCount(), 1u) << "only one file in flight";
        // No view may open while a file is still pending, as its data would be incomplete.
        EXPECT_EQ(ViewManager::currViewName, "");
        order.push_back(assets.pendingPaths().front());
        ASSERT_TRUE(assets.deliverNext());
    }
    EXPECT_EQ(order, (std::vector<std::string>{
                         "assets/conf/maps.xml", "assets/conf/roles.xml", "assets/conf/skills.xml",
                         "assets/tw/conf/unit.xml", "assets/conf/skill.xml", "assets/conf/levels.xml",
                         "assets/conf/objs.xml", "assets/conf/buffs.xml", "assets/tw/conf/item.xml",
                         "assets/tw/conf/plots.xml"}));
    EXPECT_EQ(ViewManager::currViewName, ViewConst::VIEW_PLOT);
    EXPECT_TRUE(GameInfo::gameInit);
    EXPECT_TRUE(ResInfo::getXmlList().empty());
    // Every registry was filled, skills.xml by both of its readers, and it alone is kept.
    EXPECT_EQ(ResInfo::getTroopList().getLength(), 2u);
    // This check and the next both rest on skills.xml: the effect group 41000000, and the image
    // entry for its resId 82000001.
    EXPECT_NE(SkillEffectCollectionInstance::getInstance().getEffectById(41000000), nullptr);
    EXPECT_NE(ResInfo::getResImgVO("82000001"), nullptr);
    ASSERT_NE(ResInfo::getSkills(), nullptr);
    EXPECT_TRUE(PlotInfo::openingStory.empty());  // the story screen has taken its first line
    for (const auto& path : order) EXPECT_TRUE(logged("load " + path)) << path;
    // The unit file read every unit's level from the profile made before it.
    EXPECT_NE(UserInfo::userVO->getHerosInfoSet().getValue(11000002), nullptr);
}

TEST_F(LoadingChainTest, WithASaveTheChainLoadsTheProfileInsteadOfTheStory) {
    addFiles("zh");
    // A stored levelOpenId is what makes this a returning player; with an empty store the same
    // chain ends at the story.
    store.set("levelOpenId", 2);
    qv::log::setVerbose(true);
    startChain();
    assets.deliverAll();
    EXPECT_NE(ViewManager::currViewName, ViewConst::VIEW_PLOT);
    EXPECT_NE(ViewManager::currViewName, ViewConst::VIEW_LOADING);  // the logo stays behind the first load
    EXPECT_TRUE(logged("profile loaded"));
    EXPECT_EQ(GameInfo::levelOpenId, 2);
    EXPECT_TRUE(GameInfo::gameInit);
}

TEST_F(LoadingChainTest, ABadFileStopsTheChainWithOneDiagnosticNamingIt) {
    const struct { const char* file; const char* text; const char* mentions; std::size_t parsed; } cases[] = {
        {"assets/conf/levels.xml", "<Troops>\n  <Troop id=\"1\">\n</Troops>", "assets/conf/levels.xml: line 3", 5},
        {"assets/zh/conf/item.xml", "<Objects><obj id=\"7\" expropertie=\"81002\"/></Objects>",
         "assets/zh/conf/item.xml: obj 1 (id 7): expropertie \"81002\": 错误的属性列表:81002", 8},
    };
    for (const auto& c : cases) {
        resetHolders();
        logLines.clear();
        // Writes all the good files again before one is replaced, so the levels.xml broken in the
        // first case is whole in the second.
        addFiles("zh");
        assets.addText(c.file, c.text);
        startChain();
        std::size_t delivered = 0;
        while (assets.deliverNext()) ++delivered;
        EXPECT_EQ(delivered, c.parsed + 1) << c.file;  // the bad one is the last asked for
        // A file leaves the list when it is asked for, the bad one included: 10 − 6 = 4 remain
        // after levels.xml and 1 after item.xml.
        EXPECT_EQ(ResInfo::getXmlList().size(), 10 - delivered) << c.file;
        EXPECT_EQ(ViewManager::currViewName, "") << c.file;
        EXPECT_FALSE(GameInfo::gameInit);
        // Verbose logging is not turned on in this test; its load lines would be counted along
        // with the diagnostic.
        ASSERT_EQ(logLines.size(), 1u) << c.file;
        EXPECT_NE(logLines[0].find(c.mentions), std::string::npos) << logLines[0];
    }
    // The broken stage file changed nothing; the bad item file left the store list empty.
    EXPECT_TRUE(ItemInfo::equipList.empty());
}

TEST_F(LoadingChainTest, AMissingFileStopsTheChainForGood) {
    addFiles("zh");
    assets.removeFile("assets/conf/buffs.xml");
    startChain();
    while (assets.deliverNext()) {
    }
    // buffs.xml is eighth and had left the list before its load failed, so 2 of 10 remain. The
    // next check shows that objs.xml, the seventh, was still parsed.
    EXPECT_EQ(ResInfo::getXmlList().size(), 2u);  // item.xml and plots.xml never asked for
    EXPECT_TRUE(ResInfo::getObjsList().containsKey(83900001));
    EXPECT_EQ(ViewManager::currViewName, "");
}

TEST_F(LoadingChainTest, ALanguageReloadTakesThreeFilesInAnyOrder) {
    addFiles("en");
    assets.addText("assets/en/conf/unit.xml", R"(<Objects><obj id="11000030" name="Kael"/></Objects>)");
    auto manager = std::make_shared<XmlLoaderManager>();
    int completes = 0;
    manager->addEventListener(XmlLoaderManager::LOAD_COMPLETE, [&](qv::Event&) { ++completes; });
    // The ids are the files' places in kFiles, 4 for unit.xml, 9 for item.xml and 10 for
    // plots.xml. The parser is chosen by id, so an id and a path that don't belong together would
    // send a file to the wrong one.
    manager->loadXmlFile(9, "assets/en/conf/item.xml");
    manager->loadXmlFile(4, "assets/en/conf/unit.xml");
    manager->loadXmlFile(10, "assets/en/conf/plots.xml");
    manager.reset();  // the loads in flight keep it
    EXPECT_EQ(assets.pendingCount(), 3u);
    ASSERT_TRUE(assets.deliver("assets/en/conf/plots.xml"));
    ASSERT_TRUE(assets.deliver("assets/en/conf/unit.xml"));
    ASSERT_TRUE(assets.deliver("assets/en/conf/item.xml"));
    // The event comes once for each file and not once for the set, so a listener waiting for the
    // whole reload has to count to three.
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(ResInfo::getRoleVOList().getValue(11000030)->getRoleName(), "Kael");
    EXPECT_EQ(ItemInfo::equipList.size(), 1u);
}

}  // namespace

namespace {

TEST_F(LoadingChainTest, ALoaderGoneBeforeItsFileNeverCallsBack) {
    addFiles("zh");
    bool called = false;
    {
        // The loader is destroyed at the end of this block with its request still pending. The
        // later delivery must not run the callback, which in real use may refer to an owner that
        // is gone as well.
        MyUrlLoader loader(1, "assets/conf/maps.xml");
        ASSERT_TRUE(loader.loadFile([&](qv::TextResult) { called = true; }));
    }
    assets.deliverAll();
    EXPECT_FALSE(called);
}

TEST_F(LoadingChainTest, AnAssetLoaderEndingWithAFileInFlightDropsTheChainCleanly) {
    auto own = std::make_unique<qv::FakeAssetLoader>();
    own->addText("assets/conf/maps.xml", "<maps/>");
    ctx.assets = own.get();
    startChain();
    EXPECT_EQ(own->pendingCount(), 1u);
    own.reset();  // drops the pending load, its manager and the chain with it
    // own is destroyed, so ctx must not go on pointing at it.
    ctx.assets = &assets;
    // maps.xml alone had been asked for, so 9 of the 10 files are still listed.
    EXPECT_EQ(ResInfo::getXmlList().size(), 9u);
}

}  // namespace
