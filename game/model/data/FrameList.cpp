/*
 * Turns a comma-separated attribute into frame numbers. Both public functions pass the text to one
 * splitter and differ in what they return when there is nothing to split.
 */
#include "game/model/data/FrameList.h"

#include "engine/loader/SheetCutter.h"
#include "platform/xml/IntText.h"

#include <string>

namespace frame_list {
namespace {
// Yields one entry per part, so "4,7" gives [4, 7] and the result is never empty: a text without
// commas is a single part.
std::vector<int> split(const bounded::RecordPlace& record, std::string_view attribute, std::string_view text) {
    std::vector<int> entries;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(',', begin);
        const std::string_view part =
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        int entry = qv::xml::toInt(part);
        if (entry < 0 || entry > sheet::kMaxFrames) {
            bounded::report(record, attribute,
                            "frame " + std::string(part) + " is outside 0 to " + std::to_string(sheet::kMaxFrames), 0);
            entry = 0;
        }
        entries.push_back(entry);
        if (end == std::string_view::npos) return entries;
        begin = end + 1;
    }
}
}  // namespace

// Presence is tested here, not emptiness: an attribute written as "" still goes through split and
// gives one entry.
std::vector<int> rowTable(const bounded::RecordPlace& record, std::string_view attribute) {
    if (!record.element.hasAttribute(attribute)) return {0};
    return split(record, attribute, record.element.textAttribute(attribute));
}

std::optional<std::vector<int>> comboTable(const bounded::RecordPlace& record, std::string_view attribute) {
    const std::string text = record.element.textAttribute(attribute);
    if (text.empty()) return std::nullopt;
    return split(record, attribute, text);
}

}  // namespace frame_list
