#pragma once
// Input played at given game times (--script FILE), one line each:
//   at MS down X Y | at MS move X Y | at MS up X Y | at MS tap X Y
//   at MS key NAME | at MS screenshot FILE | at MS quit
// Coordinates are design coordinates. Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Tap, Key, Screenshot, Quit };
    std::int64_t atMs = 0;
    Kind kind = Kind::Quit;
    float x = 0;
    float y = 0;
    std::string text;   // key name or screenshot file
    int line = 0;
};

struct ParsedScript {
    std::vector<ScriptEvent> events;   // in file order
    std::string error;                 // "line N: ..." when a line is malformed
};

ParsedScript parseScript(const std::string& text);

}  // namespace qv
