/*
 * Wraps the outcome of a load in the result type its callback takes and calls that callback behind
 * runGuarded. Text and pictures that arrive for a load of the other kind are turned into a
 * failure.
 */
#include "platform/assets/PendingLoad.h"

#include "platform/core/Guarded.h"
#include "platform/core/Log.h"

namespace qv {
namespace {

// The load's own callback, behind the boundary: the diagnostic names the file.
template <typename Done, typename Result>
void hand(const PendingLoad& load, const Done& done, Result result) {
    // A load without a callback is allowed: its result is dropped.
    if (!done) return;
    runGuarded("the completion of the load of " + load.path, [&] { done(std::move(result)); });
}

}  // namespace

void completeWithText(PendingLoad& load, std::string text) {
    // Text for a Picture load still gets an answer: the failure goes to onPicture, chosen by the
    // load's kind.
    if (load.kind != PendingLoad::Kind::Text) return completeWithFailure(load, "not a picture");
    TextResult result;
    result.path = load.path;
    result.text = std::move(text);
    hand(load, load.onText, std::move(result));
}

void completeWithPicture(PendingLoad& load, PixelBuffer picture, std::any prepared) {
    if (load.kind != PendingLoad::Kind::Picture) return completeWithFailure(load, "not a text file");
    PictureResult result;
    result.path = load.path;
    result.picture = std::move(picture);
    result.prepared = std::move(prepared);
    hand(load, load.onPicture, std::move(result));
}

void completeWithFailure(PendingLoad& load, const std::string& reason) {
    const std::string error = load.path + ": " + reason;
    // Written before the callback runs, so the reason is logged even when there is no callback.
    log::diagnostic("cannot load " + error);
    if (load.kind == PendingLoad::Kind::Text) {
        TextResult result;
        result.path = load.path;
        result.error = error;
        hand(load, load.onText, std::move(result));
    } else {
        PictureResult result;
        result.path = load.path;
        result.error = error;
        hand(load, load.onPicture, std::move(result));
    }
}

}  // namespace qv
