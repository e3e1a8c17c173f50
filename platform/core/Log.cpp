/*
 * Builds both kinds of line and passes them through emit, which picks the sink or stderr anew for
 * each line, so a sink set later takes effect at once.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace qv::log {
namespace {

bool gVerbose = false;
std::function<std::int64_t()> gNow;
std::function<void(std::string_view)> gSink;

void emit(const std::string& line) {
    if (gSink) {
        gSink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

void diagnostic(std::string_view message) { emit("quorvane: " + std::string(message)); }

void step(std::string_view words) {
    if (!gVerbose) return;
    // Without a time source the stamp is 0: the words "load done" give "[0] load done".
    const std::int64_t now = gNow ? gNow() : 0;
    emit("[" + std::to_string(now) + "] " + std::string(words));
}

void setVerbose(bool on) { gVerbose = on; }
bool verbose() { return gVerbose; }
void setTimeSource(std::function<std::int64_t()> nowMs) { gNow = std::move(nowMs); }
void setSink(std::function<void(std::string_view)> sink) { gSink = std::move(sink); }

}  // namespace qv::log
