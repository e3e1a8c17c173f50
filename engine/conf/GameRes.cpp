/*
 * Turns a picture name into a new bitmap. Names reach get from the generated accessors or from
 * getNumBitmap, which builds one out of a set and a digit. The pixels are decoded on first request
 * and then copied from a cache that lives as long as the program.
 */
#include "engine/conf/GameRes.h"

#include "engine/conf/RoleConst.h"
#include "platform/assets/PictureDecoder.h"
#include "platform/builtin/Builtin.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <map>
#include <optional>
#include <string>

namespace {

// Decoded once per name; every bitmap gets its own copy of these pixels.
const qv::PixelBuffer* decoded(std::string_view name) {
    // A failed name is stored too, as an empty optional, so it is neither decoded nor reported
    // again. Map entries stay in place when others are added, which keeps the returned pointers
    // valid.
    static std::map<std::string, std::optional<qv::PixelBuffer>, std::less<>> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        std::optional<qv::PixelBuffer> pixels;
        const auto bytes = qv::builtin::bitmapPng(name);
        std::string error;
        if (bytes.empty()) {
            qv::log::diagnostic("built-in bitmap '" + std::string(name) + "' is missing");
        } else if (!(pixels = qv::decodePicture(bytes, &error))) {
            qv::log::diagnostic("built-in bitmap '" + std::string(name) + "' cannot be read: " + error);
        }
        found = cache.emplace(std::string(name), std::move(pixels)).first;
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace

std::shared_ptr<qv::Bitmap> GameRes::get(std::string_view name) {
    const qv::PixelBuffer* pixels = decoded(name);
    // Callers get a bitmap of size 0 by 0, not null, so they can use the result unchecked.
    if (!pixels) return qv::Bitmap::create(qv::BitmapData::create(0, 0));
    return qv::Bitmap::create(qv::BitmapData::create(*pixels));
}

std::shared_ptr<qv::Bitmap> GameRes::getNumBitmap(int kind, int digit) {
    if (digit < 0 || digit > 9) return nullptr;
    // Kinds without a case keep this set. CRIT with digit 7 asks for "crit7".
    const char* set = "num";
    switch (kind) {
        case RoleConst::PLUS: set = "plus"; break;
        case RoleConst::HIT:
        case RoleConst::BUFF_HIT: set = "minus"; break;
        case RoleConst::CRIT: set = "crit"; break;
        default: break;
    }
    return get(std::string(set) + std::to_string(digit));
}

std::vector<std::string_view> GameRes::names() {
    std::vector<std::string_view> all;
#define QV_GAME_RES_NAME(name) all.push_back(#name);
    QV_GAME_RES_MEMBERS(QV_GAME_RES_NAME)
#undef QV_GAME_RES_NAME
    static const std::vector<std::string> digits = [] {
        std::vector<std::string> d;
        for (const char* set : {"num", "plus", "minus", "crit"})
            for (int i = 0; i <= 9; ++i) d.push_back(set + std::to_string(i));
        return d;
    }();
    // The views point into the static strings, so they outlive this call; views of temporary
    // strings would dangle.
    for (const auto& d : digits) all.push_back(d);
    return all;
}
