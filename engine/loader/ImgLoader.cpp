#include "engine/loader/ImgLoader.h"

#include "engine/event/LoadingEvent.h"
#include "engine/utils/SceneUtil.h"
#include "platform/core/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

void ImgLoader::installDisposeHook() {
    SceneUtil::addDisposeHook([](qv::DisplayObject& child) {
        if (auto* imgLoader = dynamic_cast<ImgLoader*>(&child)) imgLoader->clear();
    });
}

void ImgLoader::loadUrl(const std::string& path) {
    fileUrl = path;
    qv::AssetLoader* assets = qv::context().assets;
    if (!assets) return;
    // A read still in progress would only be ignored at its end: drop it now.
    if (loader && loader->load) assets->cancel(loader->load);
    if (!loader) loader = Handle{};
    auto self = std::static_pointer_cast<ImgLoader>(shared_from_this());
    // The id is known only after the request returns; completions never arrive inside it.
    auto id = std::make_shared<qv::LoadId>(0);
    *id = assets->loadPicture(path, [self, id](qv::PictureResult result) { self->onLoaded(*id, std::move(result)); });
    if (loader) loader->load = *id;
}

void ImgLoader::onLoaded(qv::LoadId id, qv::PictureResult result) {
    // A load that was cleared or replaced meanwhile is not ours any more.
    if (!loader || loader->load != id) return;
    loader->load = 0;
    if (!result.ok()) {
        loader.reset();  // the asset loader has written the diagnostic
        if (onFailed) onFailed(result.error);
        return;
    }
    prepared = std::move(result.prepared);
    auto picture = qv::Bitmap::create(qv::BitmapData::create(std::move(result.picture)));
    loader->picture = picture;
    addChild(picture);
    LoadingEvent done(LoadingEvent::LOAD_COMPLETE, picture);
    dispatchEvent(done);
}

void ImgLoader::clear() {
    if (!loader) return;
    if (loader->load) {
        if (qv::AssetLoader* assets = qv::context().assets) assets->cancel(loader->load);
    }
    if (const auto& picture = loader->picture) {
        if (picture->parent() == this) removeChild(*picture);
        if (auto* bitmap = dynamic_cast<qv::Bitmap*>(picture.get())) {
            if (const auto& data = bitmap->bitmapData()) data->dispose();
        }
    }
    prepared.reset();
    loader.reset();
}
