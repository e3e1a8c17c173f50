#include "game/control/load/XmlLoadControl.h"

#include "engine/manager/ViewManager.h"
#include "engine/utils/AssetsUtil.h"
#include "game/constant/ViewConst.h"
#include "game/control/ArchiveManager.h"
#include "game/control/AssetsControl.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"

void XmlLoadControl::loadGameXml() {
    auto& files = ResInfo::getXmlList();
    if (files.empty()) {
        finish();
        return;
    }
    const auto [fileId, fileName] = files.front();
    files.pop_front();
    const std::string path = ResInfo::getLangList().count(fileId) ? AssetsUtil::getLangFileUrl(fileName)
                                                                   : AssetsUtil::getLibsFileUrl(fileName);
    auto manager = std::make_shared<XmlLoaderManager>();
    // The manager lives while its load is in flight and keeps this chain alive with it.
    auto self = shared_from_this();
    manager->addEventListener(XmlLoaderManager::LOAD_COMPLETE, [self](qv::Event&) { self->loadGameXml(); });
    manager->loadXmlFile(fileId, path);
}

void XmlLoadControl::finish() {
    // gameInit is still false here, so the main-menu load shows no loading screen.
    if (ArchiveManager::checkHasArchive()) {
        AssetsControl::loadGameMainRes();
    } else {
        ViewManager::enterView(ViewConst::VIEW_PLOT);
    }
    GameInfo::gameInit = true;
}
