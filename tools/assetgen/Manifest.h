#pragma once
// The built-in names shared with the program: content/builtin/bitmaps.tsv and sounds.tsv.

#include <string>
#include <vector>

namespace qv::assetgen {

struct BitmapEntry {
    std::string name;
    int width = 0;
    int height = 0;
};

// Lines "name<TAB>width<TAB>height<TAB>..." after '#' comments; false on a malformed line.
bool readBitmapManifest(const std::string& path, std::vector<BitmapEntry>& out, std::string& error);
// Lines "name<TAB>..." after '#' comments.
bool readSoundManifest(const std::string& path, std::vector<std::string>& out, std::string& error);

}  // namespace qv::assetgen
