#pragma once
// Frame lists of the sheet data: integers separated by commas, each read by the data's
// integer rule. Every entry is a frame index, so one outside 0 to sheet::kMaxFrames reads
// as 0 (the mark of an absent row), with one diagnostic naming the file and the record.

#include "game/model/data/BoundedNumbers.h"

#include <optional>
#include <string_view>
#include <vector>

namespace frame_list {

// An absent attribute gives [0].
std::vector<int> rowTable(const bounded::RecordPlace& record, std::string_view attribute);
// An absent or empty attribute gives no list.
std::optional<std::vector<int>> comboTable(const bounded::RecordPlace& record, std::string_view attribute);

}  // namespace frame_list
