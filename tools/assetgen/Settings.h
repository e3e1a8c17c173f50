#pragma once
// Folders and files of one run of the generator, from the command line.

#include <string>

namespace qv::assetgen {

struct Settings {
    std::string contentDir;   // authored data: conf/*.xml and <code>/conf/*.xml
    std::string manifestDir;  // bitmaps.tsv and sounds.tsv
    std::string fontPath;     // the CJK-capable font file
    std::string assetsDir;    // the assets folder beside the binary
    std::string builtinDir;   // built-in <name>.png / <name>.wav
    std::string stampPath;    // written last: the list of files made
    std::string contactDir;   // contact sheets, when asked for
    unsigned threads = 0;     // 0: one per core

    std::string asset(const std::string& relative) const { return assetsDir + "/" + relative; }
    std::string builtin(const std::string& file) const { return builtinDir + "/" + file; }
};

}  // namespace qv::assetgen
