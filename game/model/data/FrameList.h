#pragma once
// Frame lists of the sheet data: integers separated by commas, each read by the data's
// integer rule.

#include "platform/xml/XmlElement.h"

#include <optional>
#include <vector>

namespace frame_list {

// An absent attribute gives [0].
std::vector<int> rowTable(const qv::xml::XmlElement& element, std::string_view attribute);
// An absent or empty attribute gives no list.
std::optional<std::vector<int>> comboTable(const qv::xml::XmlElement& element, std::string_view attribute);

}  // namespace frame_list
