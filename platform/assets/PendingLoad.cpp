#include "platform/assets/PendingLoad.h"

#include "platform/core/Log.h"

namespace qv {

void completeWithText(PendingLoad& load, std::string text) {
    if (load.kind != PendingLoad::Kind::Text) return completeWithFailure(load, "not a picture");
    TextResult result;
    result.path = load.path;
    result.text = std::move(text);
    if (load.onText) load.onText(std::move(result));
}

void completeWithPicture(PendingLoad& load, PixelBuffer picture) {
    if (load.kind != PendingLoad::Kind::Picture) return completeWithFailure(load, "not a text file");
    PictureResult result;
    result.path = load.path;
    result.picture = std::move(picture);
    if (load.onPicture) load.onPicture(std::move(result));
}

void completeWithFailure(PendingLoad& load, const std::string& reason) {
    const std::string error = load.path + ": " + reason;
    log::diagnostic("cannot load " + error);
    if (load.kind == PendingLoad::Kind::Text) {
        TextResult result;
        result.path = load.path;
        result.error = error;
        if (load.onText) load.onText(std::move(result));
    } else {
        PictureResult result;
        result.path = load.path;
        result.error = error;
        if (load.onPicture) load.onPicture(std::move(result));
    }
}

}  // namespace qv
