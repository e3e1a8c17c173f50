#pragma once
// The game's one font file, with a face per (size, bold, outline) made on first use.
// Each face reads the file through a stream of its own (SDL's file RWops), so only the
// tables and glyphs the text needs come into memory, not the whole file of several
// megabytes. Reading through SDL's RWops keeps this working where assets live inside a
// package (phones), and no font lookup service is involved: the file the build ships is
// the file we draw with.

#include "platform/text/TextStyle.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace qv {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Checks that the font file's first face opens. On failure the library stays (or
    // becomes) empty and *error, when given, says why, naming the path.
    bool open(const std::string& path, std::string* error);
    bool isOpen() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

    // The face at this pixel size, weight and outline width, made on first use and
    // owned by the library. Null when nothing is open or the size is not positive.
    TTF_Font* font(int size, bool bold, int outline = 0);
    TTF_Font* font(const TextStyle& style, int outline = 0) { return font(style.size, style.bold, outline); }

    // Width in pixels of a UTF-8 text drawn in this style; 0 when it cannot be drawn.
    int measureWidth(std::string_view text, const TextStyle& style);

    // How many faces have been made so far (for tests of the cache).
    std::size_t faceCount() const { return faces_.size(); }

private:
    void closeAll();

    bool ttfReady_ = false;
    std::string path_;  // empty while nothing is open
    // Ordered so the faces are closed in a fixed order.
    std::map<std::tuple<int, bool, int>, TTF_Font*> faces_;
};

}  // namespace qv
