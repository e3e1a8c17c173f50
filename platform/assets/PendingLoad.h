#pragma once
// One load that has been asked for and not yet completed, and the three ways to
// complete it; shared by the file loader and the in-memory one.

#include <string>

#include "platform/assets/AssetLoader.h"

namespace qv {

struct PendingLoad {
    enum class Kind { Text, Picture };
    Kind kind = Kind::Text;
    std::string path;
    TextDone onText;
    PictureDone onPicture;
};

// Each hands the result to the load's callback (which may start further loads).
void completeWithText(PendingLoad& load, std::string text);
void completeWithPicture(PendingLoad& load, PixelBuffer picture, std::any prepared = {});
// A failure also writes one diagnostic naming the path and the reason.
void completeWithFailure(PendingLoad& load, const std::string& reason);

}  // namespace qv
