#include "platform/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace qv {

namespace {

// The faces of the file this game ships: face 0 covers Latin, simplified and traditional Chinese.
constexpr int kFaceIndex = 0;
constexpr int kProbeSize = 12;

bool readWholeFile(const std::string& path, std::vector<unsigned char>& out, std::string& why) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        why = SDL_GetError();
        return false;
    }
    const Sint64 size = SDL_RWsize(file);
    if (size <= 0) {
        why = size == 0 ? "the file is empty" : SDL_GetError();
        SDL_RWclose(file);
        return false;
    }
    out.resize(static_cast<std::size_t>(size));
    const std::size_t got = SDL_RWread(file, out.data(), 1, out.size());
    SDL_RWclose(file);
    if (got != out.size()) {
        why = "the file could not be read to its end";
        out.clear();
        return false;
    }
    return true;
}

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
    data_.clear();
    path_.clear();
}

bool FontLibrary::open(const std::string& path, std::string* error) {
    closeAll();
    const auto fail = [&](const std::string& why) {
        if (error) *error = "font file " + path + " cannot be used: " + why;
        data_.clear();
        return false;
    };
    if (!ttfReady_) return fail(std::string("the font renderer did not start: ") + TTF_GetError());
    std::vector<unsigned char> bytes;
    std::string why;
    if (!readWholeFile(path, bytes, why)) return fail(why);
    data_ = std::move(bytes);
    path_ = path;
    if (!font(kProbeSize, false)) {
        const std::string reason = std::string("it holds no usable font face: ") + TTF_GetError();
        path_.clear();
        return fail(reason);
    }
    return true;
}

TTF_Font* FontLibrary::font(int size, bool bold, int outline) {
    if (data_.empty() || size <= 0 || outline < 0) return nullptr;
    const auto key = std::make_tuple(size, bold, outline);
    if (auto found = faces_.find(key); found != faces_.end()) return found->second;
    // The bytes stay in data_ for the library's whole life, so the faces may read them lazily.
    SDL_RWops* source = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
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
