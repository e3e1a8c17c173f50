#include "game/model/data/FrameList.h"

#include "platform/xml/IntText.h"

namespace frame_list {
namespace {
std::vector<int> split(std::string_view text) {
    std::vector<int> entries;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(',', begin);
        entries.push_back(qv::xml::toInt(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin)));
        if (end == std::string_view::npos) return entries;
        begin = end + 1;
    }
}
}  // namespace

std::vector<int> rowTable(const qv::xml::XmlElement& element, std::string_view attribute) {
    if (!element.hasAttribute(attribute)) return {0};
    return split(element.textAttribute(attribute));
}

std::optional<std::vector<int>> comboTable(const qv::xml::XmlElement& element, std::string_view attribute) {
    const std::string text = element.textAttribute(attribute);
    if (text.empty()) return std::nullopt;
    return split(text);
}

}  // namespace frame_list
