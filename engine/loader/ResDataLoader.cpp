#include "engine/loader/ResDataLoader.h"

#include "engine/conf/BitmapInfo.h"
#include "engine/conf/ResConst.h"
#include "engine/event/LoadingEvent.h"
#include "engine/loader/ImgLoader.h"
#include "engine/loader/SheetCutter.h"
#include "engine/object/ResImgVO.h"
#include "engine/utils/AssetsUtil.h"
#include "engine/utils/SceneUtil.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <utility>

namespace {

int frameCountOf(const ResImgVO& record) { return sheet::frameCount(record.getAnimaFrame(), record.getId2() != 0); }

}  // namespace

qv::PicturePreparation ResDataLoader::preparationFor(const ResImgVO& record, const std::vector<int>& effectRef) {
    if (record.getResType() == ResConst::TYPE_MAP) return nullptr;
    return BitmapInfo::sheetCutter(record.getDisplayW(), record.getDisplayH(), frameCountOf(record), effectRef);
}

void ResDataLoader::loadResImgData(std::shared_ptr<ResImgVO> record) {
    if (!record) {
        qv::log::diagnostic("picture load without a picture record");
        return;
    }
    record_ = std::move(record);
    if (BitmapInfo::getResBd(record_->getId())) {
        LoadingEvent done(LoadingEvent::LOAD_COMPLETE);
        dispatchEvent(done);
        return;
    }
    if (record_->getImgFile().empty())
        record_->setImgFile(AssetsUtil::getUrlByResourceId(record_->getIcon(), SHEET_EXTENSION));

    auto loader = ImgLoader::create();
    loader->resImgVO = record_;
    // The load holds the picture loader and it holds this loader: nothing holds it back.
    auto self = shared_from_this();
    ImgLoader* raw = loader.get();
    loader->addEventListener(LoadingEvent::LOAD_COMPLETE,
                             [self, raw](qv::Event& event) { self->onPicture(*raw, static_cast<LoadingEvent&>(event)); });
    loader->onFailed = [self](const std::string& error) {
        if (self->onFailed) self->onFailed(error);
    };
    loader->loadUrl(record_->getImgFile());
}

void ResDataLoader::onPicture(ImgLoader& loader, LoadingEvent& event) {
    // A bitmap of the loaded picture's whole pixel size, transparent, with the picture drawn
    // at the origin, that the cache can own once the file is unloaded: the loaded pixels
    // themselves, taken over rather than copied, since the loaded picture goes right after.
    std::shared_ptr<qv::BitmapData> copy;
    if (auto* picture = dynamic_cast<qv::Bitmap*>(event.display.get()); picture && picture->bitmapData())
        copy = qv::BitmapData::create(std::exchange(picture->bitmapData()->mutablePixels(), qv::PixelBuffer()));
    else
        copy = qv::BitmapData::create(0, 0);
    SceneUtil::clearDisplay(event.display.get());

    const ResImgVO& record = *record_;
    if (record.getResType() == ResConst::TYPE_MAP) {
        BitmapInfo::setResBd(record.getId(), std::move(copy));
    } else if (auto* cut = std::any_cast<sheet::CutSheet>(&loader.prepared)) {
        // Cut ahead by the asset loader exactly as below (preparationFor); a sheet too small
        // for its row table is left to this turn.
        BitmapInfo::addResBdList(record.getId(), std::move(*cut), record.getDisplayW(), record.getDisplayH());
        copy->dispose();
    } else {
        const int count = frameCountOf(record);
        if (sheet::asksTooManyFrames(copy->width(), copy->height(), record.getDisplayW(), record.getDisplayH(), count)) {
            const long long most =
                sheet::mostFramesOf(copy->width(), copy->height(), record.getDisplayW(), record.getDisplayH());
            // Refused whole: the owner still hears the load is done, and the sheet shows nothing.
            qv::log::diagnostic("sheet " + std::to_string(record.getId()) + ": its row table asks for " +
                                std::to_string(count) + " frames, more than the picture " + record.getImgFile() +
                                " holds (" + std::to_string(most) + " with one row past its edge): not cut");
            copy->dispose();
        } else {
            BitmapInfo::addResBdList(record.getId(), std::move(copy), record.getDisplayW(), record.getDisplayH(),
                                     count, record.getOtherArr().value_or(std::vector<int>{}));
        }
    }
    loader.clear();
    loader.removeAllEventListeners();
    loader.onFailed = nullptr;
    LoadingEvent done(LoadingEvent::LOAD_COMPLETE);
    dispatchEvent(done);
}
