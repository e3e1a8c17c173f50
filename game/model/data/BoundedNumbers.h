#pragma once
// Numbers of the data that become a size, a count, a loop bound or an index are kept, where
// they are read, to the range the game can take. A value outside it is read as a safe one,
// with one diagnostic naming the file, the record and the attribute as written; the rest of
// the file is read as usual, since one mistyped number must not cost the whole game.

#include "platform/xml/XmlDocument.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace bounded {

// A record of a data file, for the diagnostics: "FILE: NAME NUMBER (ID-ATTRIBUTE ID)".
struct RecordPlace {
    const qv::xml::XmlDocument& document;
    const qv::xml::XmlElement& element;
    std::size_t number;             // its place among the elements read, from 1
    const char* idAttribute = "id";

    std::string text() const;
};

// Writes "PLACE: ATTRIBUTE "TEXT": WHAT; read as INSTEAD".
void report(const RecordPlace& place, std::string_view attribute, std::string_view what, int instead);

// The attribute by the data's integer rule when it lies in [low, high]; otherwise the nearer end.
int count(const RecordPlace& place, std::string_view attribute, int low, int high);

}  // namespace bounded
