/*
 * Reads a script line by line into events, splitting each line at white space and checking the
 * word count its action needs. The first malformed line ends the parse with an error that quotes
 * it, and no events are returned. Events keep the order of the file and are not sorted by time.
 * Since words end at white space, a file name cannot contain a space.
 */
#include "platform/host/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/loop/EventLoop.h"

namespace qv {
namespace {

bool toInt(const std::string& s, std::int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// A coordinate: "nan" and "inf" read as numbers but are none.
bool toFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Files with CRLF line ends leave a '\r' here, which would otherwise show up in the quoted
        // line of an error.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Words from the stream are never empty, so w[0][0] exists once w is known not to be
        // empty.
        if (w.empty() || w[0][0] == '#') continue;

        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(number) + ": " + why + ": '" + line + "'";
            // Drops the events of the earlier good lines, so a script is taken whole or not at
            // all.
            result.events.clear();
            return result;
        };
        ScriptEvent e;
        e.line = number;
        // The size test comes first because the others index into w.
        if (w.size() < 3 || w[0] != "at" || !toInt(w[1], e.atMs) || e.atMs < 0)
            return fail("expected 'at MS WHAT ...'");
        // Later times would overflow once the loop adds to them (a tap's release).
        if (e.atMs > EventLoop::kMaxMs) return fail("MS is beyond " + std::to_string(EventLoop::kMaxMs));
        const std::string& what = w[2];
        if (what == "down" || what == "move" || what == "up" || what == "tap") {
            // The count includes "at", the time and the action: "at 500 tap 568 320" has five
            // words.
            if (w.size() != 5 || !toFloat(w[3], e.x) || !toFloat(w[4], e.y)) return fail("expected X Y, two finite numbers");
            e.kind = what == "down" ? ScriptEvent::Kind::Down
                   : what == "move" ? ScriptEvent::Kind::Move
                   : what == "up"   ? ScriptEvent::Kind::Up
                                    : ScriptEvent::Kind::Tap;
        } else if (what == "key") {
            if (w.size() != 4) return fail("expected a key name");
            e.kind = ScriptEvent::Kind::Key;
            e.text = w[3];
        } else if (what == "screenshot") {
            if (w.size() != 4) return fail("expected a file name");
            e.kind = ScriptEvent::Kind::Screenshot;
            e.text = w[3];
        } else if (what == "quit") {
            if (w.size() != 3) return fail("'quit' takes nothing more");
            e.kind = ScriptEvent::Kind::Quit;
        } else {
            return fail("unknown action '" + what + "'");
        }
        result.events.push_back(e);
    }
    return result;
}

}  // namespace qv
