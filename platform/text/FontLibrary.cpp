#include "platform/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace qv {

namespace {

// The faces of the file this game ships: face 0 covers Latin, simplified and traditional Chinese.
constexpr int kFaceIndex = 0;
constexpr int kProbeSize = 12;

}  // namespace

// SDL_ttf counts its own init and quit calls; each library makes exactly one of each,
// so several libraries (and tests) can come and go in any order.
FontLibrary::FontLibrary() : ttfReady_(TTF_Init() == 0) {}

FontLibrary::~FontLibrary() {
    closeAll();
    if (ttfReady_) TTF_Quit();
}

void FontLibrary::closeAll() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
    faces_.clear();
    path_.clear();
}

bool FontLibrary::open(const std::string& path, std::string* error) {
    closeAll();
    const auto fail = [&](const std::string& why) {
        if (error) *error = "font file " + path + " cannot be used: " + why;
        closeAll();
        return false;
    };
    if (!ttfReady_) return fail(std::string("the font renderer did not start: ") + TTF_GetError());
    SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
    if (!probe) return fail(SDL_GetError());
    const Sint64 size = SDL_RWsize(probe);
    SDL_RWclose(probe);
    if (size == 0) return fail("the file is empty");
    path_ = path;
    if (!font(kProbeSize, false)) return fail(std::string("it holds no usable font face: ") + TTF_GetError());
    return true;
}

TTF_Font* FontLibrary::font(int size, bool bold, int outline) {
    if (path_.empty() || size <= 0 || outline < 0) return nullptr;
    const auto key = std::make_tuple(size, bold, outline);
    if (auto found = faces_.find(key); found != faces_.end()) return found->second;
    // The face keeps its stream and reads glyphs from it as they are drawn; it closes the
    // stream when it is closed itself (and when it cannot be opened).
    SDL_RWops* source = SDL_RWFromFile(path_.c_str(), "rb");
    if (!source) return nullptr;
    TTF_Font* face = TTF_OpenFontIndexRW(source, 1, size, kFaceIndex);
    if (!face) return nullptr;
    // Style and outline change a face's glyph cache, so each combination is its own face.
    if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(face, outline);
    faces_.emplace(key, face);
    return face;
}

int FontLibrary::measureWidth(std::string_view text, const TextStyle& style) {
    if (text.empty()) return 0;
    TTF_Font* face = font(style);
    if (!face) return 0;
    const std::string terminated(text);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(face, terminated.c_str(), &width, &height) != 0) return 0;
    return width;
}

}  // namespace qv
