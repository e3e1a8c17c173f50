/*
 * Routes the log sink into a list from construction to destruction, so a test can search or count
 * the lines.
 */
#pragma once
// Collects the diagnostics written while it lives.

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace qv::test {

class LogCapture {
public:
    LogCapture() {
        log::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { log::setSink({}); }
    // The sink holds this object's address, and a dying copy would clear it.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool any(const std::string& part) const {
        for (const std::string& line : lines) if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace qv::test
