// Stage 1's battle preload from the pictures the build makes, through the file loader: once
// with the sheets read, decoded and cut ahead on its worker threads, once with every file
// read and cut on its own turn. The frame cache must come out the same to the last pixel,
// and the preload must take the same turns.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PreloadFixture.h"
#include "engine/conf/BitmapInfo.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/event/LoadingEvent.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/utils/AssetsUtil.h"
#include "game/control/FightControl.h"
#include "game/control/ResLoadControl.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/FileAssetLoader.h"

namespace {

const std::string kAssets = std::string(QUORVANE_BINARY_DIR) + "/assets";

// The file loader without reading ahead: every hint is passed over.
class OnItsTurnLoader : public qv::FileAssetLoader {
public:
    using FileAssetLoader::FileAssetLoader;
    void expectPictures(const std::vector<qv::ExpectedPicture>&) override {}
};

// Every frame of the cache: its pixels (empty for none) and its offset, by sheet id; and the
// whole pictures by key.
using Frames = std::map<std::string, std::vector<std::pair<std::vector<std::uint32_t>, std::pair<int, int>>>>;

Frames cacheContents() {
    Frames out;
    for (const std::string& key : BitmapInfo::resBdList.getKeys())
        for (const FrameEntry& entry : *BitmapInfo::resBdList.getValue(key))
            out[key].push_back({entry.bitmap ? entry.bitmap->pixels().pixels : std::vector<std::uint32_t>{},
                                {entry.x, entry.y}});
    for (const std::string& key : BitmapInfo::resBdSet.getKeys())
        out["whole " + key].push_back({BitmapInfo::resBdSet.getValue(key)->pixels().pixels, {0, 0}});
    return out;
}

class ReadAheadPreloadTest : public RuntimeFixture {
protected:
    ReadAheadPreloadTest() {
        SettingsConfig::setLangueString("en");
        resetPictureState();
        for (const auto& [fileId, fileName] : ResInfo::getXmlList()) {
            const std::string path = ResInfo::getLangList().count(fileId) ? AssetsUtil::getLangFileUrl(fileName)
                                                                           : AssetsUtil::getLibsFileUrl(fileName);
            std::ifstream in(kAssets + "/" + qv::resolveAssetPath(path).relative, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_TRUE(XmlLoaderManager::parseXmlFile(fileId, path, text.str())) << path;
        }
        ResInfo::getXmlList().clear();
        UserInfo::initUserVO();
        GameInfo::currTroopVO = ResInfo::getTroopList().getValue(1);
    }
    ~ReadAheadPreloadTest() override { resetPictureState(); }

    // Runs the preload through the loader; the turns it took, or -1 when it did not finish.
    int preload(qv::AssetLoader& loader) {
        ctx.assets = &loader;
        BitmapInfo::clearResBd();
        FightControl::initLoadInfo(*GameInfo::currTroopVO);
        bool done = false;
        auto control = ResLoadControl::create();
        control->addEventListener(LoadingEvent::ALL_LOAD_COMPLETE, [&done](qv::Event&) { done = true; });
        control->loadGameRes();
        int turns = 0;
        for (; turns < 10000 && !done; ++turns) loop.runTurn();
        ctx.assets = nullptr;
        return done ? turns : -1;
    }
};

TEST_F(ReadAheadPreloadTest, SheetsCutAheadFillTheCacheAsSheetsCutOnTheirTurn) {
    ASSERT_TRUE(GameInfo::currTroopVO);
    OnItsTurnLoader onItsTurn(loop, kAssets);
    const int plainTurns = preload(onItsTurn);
    ASSERT_GT(plainTurns, 0);
    const Frames plain = cacheContents();
    ASSERT_GT(plain.size(), 30u);

    qv::FileAssetLoader ahead(loop, kAssets);
    EXPECT_EQ(preload(ahead), plainTurns);
    const Frames readAhead = cacheContents();
    ASSERT_EQ(readAhead.size(), plain.size());
    for (const auto& [key, frames] : plain) {
        const auto other = readAhead.find(key);
        ASSERT_NE(other, readAhead.end()) << key;
        EXPECT_TRUE(other->second == frames) << "sheet " << key;
    }
}

}  // namespace
