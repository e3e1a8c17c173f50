#pragma once
// The text form of an item's stat bonuses: "81002:10;81001:10;81006:1". Empty parts are
// skipped; every other part must be exactly one id and one value around a ":".

#include "engine/utils/HashMap.h"

#include <stdexcept>
#include <string>
#include <string_view>

class AttributeListError : public std::runtime_error {
public:
    // The message is "错误的属性列表:" followed by the part as written.
    explicit AttributeListError(std::string_view part);
    const std::string& part() const { return part_; }

private:
    std::string part_;
};

// Puts every pair into `into`, id text to value text, a later id replacing an earlier one.
// Throws AttributeListError at the first malformed part; `into` then holds the pairs before it.
void parseAttributeList(std::string_view text, HashMap<std::string>& into);
