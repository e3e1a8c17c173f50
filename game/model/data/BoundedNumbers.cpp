/*
 * Reads whole-number attributes and holds them to a range, logging the record's place whenever a
 * value has to be replaced.
 */
#include "game/model/data/BoundedNumbers.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace bounded {

std::string RecordPlace::text() const {
    return document.fileName() + ": " + std::string(element.name()) + " " + std::to_string(number) + " (" +
           idAttribute + " " + element.textAttribute(idAttribute) + ")";
}

// Only logs; the caller must itself use the value given as instead.
void report(const RecordPlace& place, std::string_view attribute, std::string_view what, int instead) {
    qv::log::diagnostic(place.text() + ": " + std::string(attribute) + " \"" + place.element.textAttribute(attribute) +
                        "\": " + std::string(what) + "; read as " + std::to_string(instead));
}

// With low 1 and high 99, 150 is logged and becomes 99, and 0 becomes 1. low must not be above
// high, which std::clamp requires.
int count(const RecordPlace& place, std::string_view attribute, int low, int high) {
    const int value = place.element.intAttribute(attribute);
    if (value >= low && value <= high) return value;
    const int instead = std::clamp(value, low, high);
    report(place, attribute, "outside " + std::to_string(low) + " to " + std::to_string(high), instead);
    return instead;
}

}  // namespace bounded
