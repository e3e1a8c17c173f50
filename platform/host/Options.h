#pragma once
// The command line of build/quorvane.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct Options {
    std::string assetsDir;      // empty: the "assets" folder beside the binary
    std::string dataDir;        // empty: SDL's preference path for the profile
    std::string lang;           // "", "en", "zh" or "tw": stands for the device language
    int windowWidth = 1136;
    int windowHeight = 640;
    bool headless = false;      // dummy video and audio drivers, software renderer
    bool simulate = false;      // manual clock, as fast as the machine allows
    bool drawAll = false;       // with --headless --simulate: draw every frame, not only those shown
    std::optional<std::int64_t> runForMs;
    std::string scriptFile;
    std::string screenshotFile;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;          // non-empty: bad arguments (exit code 2 with the usage line)
};

ParsedOptions parseOptions(const std::vector<std::string>& args);

const char* usageLine();
std::string helpText();

}  // namespace qv
