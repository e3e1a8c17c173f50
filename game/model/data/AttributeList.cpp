/*
 * Cuts the text at ";" and each part at ":", then puts both pieces into the caller's map as text;
 * values are not checked to be numbers.
 */
#include "game/model/data/AttributeList.h"

#include <vector>

namespace {
// Keeps empty pieces: an empty text gives one. The views point into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(at, begin);
        parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}
}  // namespace

// Copies the part, because the parsed text may be gone when the error is caught.
AttributeListError::AttributeListError(std::string_view part)
    : std::runtime_error("错误的属性列表:" + std::string(part)), part_(part) {}

void parseAttributeList(std::string_view text, HashMap<std::string>& into) {
    for (std::string_view part : split(text, ';')) {
        if (part.empty()) continue;
        const std::vector<std::string_view> pieces = split(part, ':');
        // "81002:" passes with an empty value; "81002" and "1:2:3" throw.
        if (pieces.size() != 2) throw AttributeListError(part);
        // Nothing is trimmed: " 81002" is a key of its own that no reader asks for.
        into.put(std::string(pieces[0]), std::string(pieces[1]));
    }
}
