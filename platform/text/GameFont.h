#pragma once
// Where the game's font lives among the assets, and the start-up step that opens it.

#include <string>

namespace qv {

class FontLibrary;

// "<assets>/font/wqy-microhei.ttc": the build copies the file there.
std::string gameFontPath(const std::string& assetsDir);

// Opens the game font. A missing or broken file is reported as one diagnostic naming
// the path, and false comes back: the host then stops with exit code 1 rather than
// drawing every text as empty boxes.
bool openGameFont(FontLibrary& fonts, const std::string& assetsDir);

}  // namespace qv
