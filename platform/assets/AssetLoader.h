#pragma once
// Loading the game's text and picture files from the assets folder.
//
// A request returns at once; its completion arrives on a later turn of the event
// loop, never inside the request, and completions come in the order of the requests.
// A file that cannot be read or decoded completes with a failure (path and reason)
// and writes one diagnostic: nothing waits for ever.
//
// Lifetime: a pending load owns its callback (and what it captured) until it has
// completed or been cancelled; cancelling releases the callback at once.

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/PixelBuffer.h"

namespace qv {

using LoadId = std::uint64_t;   // never reused, 0 = none

struct AssetResult {
    std::string path;    // as the game named it
    std::string error;   // path and reason of a failure; empty on success
    bool ok() const { return error.empty(); }
};

struct TextResult : AssetResult {
    std::string text;
};

struct PictureResult : AssetResult {
    PixelBuffer picture;   // straight-alpha ARGB; the receiver owns it
    // What the preparation of an expected picture made of it (see expectPictures); empty when
    // there was none. The preparation may have taken the pixels over.
    std::any prepared;
};

using TextDone = std::function<void(TextResult)>;
using PictureDone = std::function<void(PictureResult)>;

// Work on a decoded picture that a loader may do off the loop's thread, ahead of its
// request: a function of the pixels alone (it may take them over), touching nothing else.
// Whether it ran is up to the loader; the receiver does the work itself when it did not.
using PicturePreparation = std::function<std::any(PixelBuffer& pixels)>;

struct ExpectedPicture {
    std::string path;
    PicturePreparation prepare;  // none: the pixels alone
};

class AssetLoader {
public:
    virtual ~AssetLoader() = default;

    virtual LoadId loadText(std::string_view path, TextDone done) = 0;
    virtual LoadId loadPicture(std::string_view path, PictureDone done) = 0;
    // Drops a load that has not completed; nothing happens for one that has.
    virtual void cancel(LoadId id) = 0;
    // The picture files that will be asked for next, in that order, so that a loader may
    // read, decode and prepare them ahead, off the loop's thread. A hint only: completion
    // turns and their order stay exactly as without it, and so do the results but for
    // `prepared`. A new list replaces the last one; an empty list lets go of whatever was
    // read ahead and not asked for.
    virtual void expectPictures(const std::vector<ExpectedPicture>& pictures) { (void)pictures; }
    virtual std::size_t pendingCount() const = 0;
};

}  // namespace qv
