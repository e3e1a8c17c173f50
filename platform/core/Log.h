#pragma once
// The program's own diagnostics (bad data, failed loads) and the --verbose trace.
// Both go to stderr; tests can capture them with setSink.

#include <cstdint>
#include <functional>
#include <string_view>

namespace qv::log {

// One line on stderr, always: "quorvane: MESSAGE".
void diagnostic(std::string_view message);

// One line on stderr when verbose is on: "[MS] WORDS", MS being the game time.
void step(std::string_view words);

void setVerbose(bool on);
bool verbose();

// Where step lines take their game time from (the event loop installs itself).
void setTimeSource(std::function<std::int64_t()> nowMs);

// Replaces stderr as the destination of both kinds of line; an empty function restores stderr.
// The sink receives the whole line without its trailing newline.
void setSink(std::function<void(std::string_view line)> sink);

}  // namespace qv::log
