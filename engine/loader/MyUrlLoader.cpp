#include "engine/loader/MyUrlLoader.h"

#include "platform/core/Context.h"

MyUrlLoader::~MyUrlLoader() {
    if (pending_ && qv::context().assets) qv::context().assets->cancel(pending_);
}

bool MyUrlLoader::loadFile(Complete done) {
    qv::AssetLoader* assets = qv::context().assets;
    if (!assets) return false;
    pending_ = assets->loadText(fileUrl_, [this, done = std::move(done)](qv::TextResult result) {
        pending_ = 0;
        done(std::move(result));
    });
    return true;
}
