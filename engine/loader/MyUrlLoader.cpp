/*
 * Requests the text with a completion that captures a weak liveness flag and the callback, never
 * the loader itself.
 */
#include "engine/loader/MyUrlLoader.h"

#include "platform/core/Context.h"

bool MyUrlLoader::loadFile(Complete done) {
    qv::AssetLoader* assets = qv::context().assets;
    if (!assets) return false;
    assets->loadText(fileUrl_, [alive = std::weak_ptr<bool>(alive_), done = std::move(done)](qv::TextResult result) {
        if (alive.lock()) done(std::move(result));
    });
    return true;
}
