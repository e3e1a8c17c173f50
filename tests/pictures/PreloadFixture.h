#pragma once
// The game runtime of fakes with an in-memory assets folder whose loads complete on later
// turns, and helpers that put small picture records and sheets into it. Every registry and
// cache the pictures touch starts and ends empty.

#include "engine/RuntimeFixture.h"
#include "engine/conf/BitmapInfo.h"
#include "engine/conf/ResConst.h"
#include "engine/object/ResImgVO.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/utils/AssetsUtil.h"
#include "game/model/GameInfo.h"
#include "game/model/LoadInfo.h"
#include "game/model/ResInfo.h"
#include "platform/assets/FakeAssetLoader.h"
#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

// Empties every registry and cache the pictures touch.
inline void resetPictureState() {
    BitmapInfo::clearResBd();
    ResInfo::reset();
    SkillEffectCollectionInstance::getInstance().reset();
    LoadInfo::startLoadList.reset();
    LoadInfo::sceneMaps.reset();
    GameInfo::currTroopVO.reset();
}

class PreloadFixture : public RuntimeFixture {
protected:
    static constexpr std::uint32_t kOpaqueGrey = 0xFF646464;

    PreloadFixture() : assets(&loop) {
        ctx.assets = &assets;
        resetPictureState();
        qv::log::setSink([this](std::string_view line) { diagnostics.emplace_back(line); });
    }
    ~PreloadFixture() override {
        resetPictureState();
        qv::log::setSink({});
    }

    // A record whose picture file id is its own id; cells of 10 × 10 by default.
    static std::shared_ptr<ResImgVO> record(int id, int resType, std::vector<int> animaFrame = {3},
                                            int cell = 10) {
        auto vo = std::make_shared<ResImgVO>();
        vo->setId(id);
        vo->setIcon(id);
        vo->setResType(resType);
        vo->setDisplayW(cell);
        vo->setDisplayH(cell);
        vo->setAnimaFrame(std::move(animaFrame));
        return vo;
    }

    // The picture file of an id: a row of `cells` opaque 10 px cells.
    void addSheetFile(int pictureId, int cells = 3) {
        assets.addPicture(AssetsUtil::getUrlByResourceId(pictureId), qv::PixelBuffer(10 * cells, 10, kOpaqueGrey));
    }

    // Runs the loop until no load is pending (each completes on a later turn).
    void deliverAll() {
        for (int turn = 0; turn < 1000 && assets.pendingCount() > 0; ++turn) runFor(1);
    }

    qv::FakeAssetLoader assets;
    std::vector<std::string> diagnostics;
};
