/*
 * Stands in for the running game in benchmarks: it installs a context of fakes, parses the content
 * set's data files into the global registries and can then load stage 1's pictures. A failure is
 * recorded in error_ instead of thrown, so callers check ok() before they go on. prepareStageOne()
 * comes before preloadStageOne(), since it chooses the current stage and sets up the load
 * information.
 */
#include "ContentGame.h"

#include <cstdio>

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/event/LoadingEvent.h"
#include "engine/utils/AssetsUtil.h"
#include "game/control/FightControl.h"
#include "game/control/ResLoadControl.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/assets/AssetPath.h"

namespace bench {

namespace {

bool readText(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char chunk[16384];
    // Appends to the caller's text, so the string should come in empty; an empty file still counts
    // as read.
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    std::fclose(file);
    return true;
}

}  // namespace

ContentGame::ContentGame()
    : loop_(clock_), tweens_(loop_), random_(1), assets_(loop_, qv::defaultAssetsFolder()) {
    stage_ = qv::Stage::create(&loop_);
    ctx_.clock = &clock_;
    ctx_.loop = &loop_;
    ctx_.random = &random_;
    ctx_.stage = stage_.get();
    ctx_.tweens = &tweens_;
    ctx_.texts = &texts_;
    ctx_.sound = &sound_;
    ctx_.device = &device_;
    ctx_.store = &store_;
    ctx_.assets = &assets_;
    previous_ = qv::installContext(&ctx_);

    SettingsConfig::setLangueString("en");
    ResInfo::reset();
    const std::string folder = qv::defaultAssetsFolder();
    for (const auto& [fileId, fileName] : ResInfo::getXmlList()) {
        const std::string path = ResInfo::getLangList().count(fileId) ? AssetsUtil::getLangFileUrl(fileName)
                                                                       : AssetsUtil::getLibsFileUrl(fileName);
        std::string text;
        if (!readText(folder + "/" + qv::resolveAssetPath(path).relative, text) ||
            !XmlLoaderManager::parseXmlFile(fileId, path, text)) {
            // The first bad file ends the set-up, leaving the registries partly filled and no user
            // profile created.
            error_ = "cannot read " + path + " of the content set";
            return;
        }
    }
    ResInfo::getXmlList().clear();
    UserInfo::initUserVO();
}

// The cached pictures and tweens are dropped while this context is still installed; only then does
// the previous one return.
ContentGame::~ContentGame() {
    BitmapInfo::clearResBd();
    tweens_.killAll();
    qv::installContext(previous_);
}

void ContentGame::prepareStageOne() {
    GameInfo::currTroopVO = ResInfo::getTroopList().getValue(1);
    if (!GameInfo::currTroopVO) {
        error_ = "the content set has no stage 1";
        return;
    }
    FightControl::initLoadInfo(*GameInfo::currTroopVO);
}

bool ContentGame::preloadStageOne() {
    // An emptied cache makes each call load the pictures afresh.
    BitmapInfo::clearResBd();
    bool done = false;
    auto preload = ResLoadControl::create();
    // The listener writes to a local variable, which is sound because the loop turns that fire it
    // run before this method returns.
    preload->addEventListener(LoadingEvent::ALL_LOAD_COMPLETE, [&done](qv::Event&) { done = true; });
    preload->loadGameRes();
    // Each file completes on a later turn; the manual clock never waits.
    for (int turn = 0; turn < 100000 && !done; ++turn) loop_.runTurn();
    return done;
}

}  // namespace bench
