#pragma once
// The game binary started headless on an empty profile folder with stage 1's script, and
// its --verbose trace.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>
#include <unistd.h>

namespace first_start {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game time of the first trace line with exactly these words, -1 when none.
inline long long timeOf(const std::string& trace, const std::string& words) {
    std::smatch match;
    const std::regex line("\\[(\\d+)\\] " + words + "\\n");
    return std::regex_search(trace, match, line) ? std::stoll(match[1]) : -1;
}

// The first of the words missing from a --verbose trace in this order (each the start of a
// line's words; other lines may come between); empty when all stand.
inline std::string missingInOrder(const std::string& trace, const std::vector<std::string>& words) {
    std::size_t at = 0;
    for (const std::string& w : words) {
        at = trace.find("] " + w, at);
        if (at == std::string::npos) return w;
        at += w.size();
    }
    return {};
}

// A seed with which stage 1 fought by auto-battle from a first start is won (by chance:
// with others it is lost); stage1_auto.txt and stage1_win_back.txt are timed to it.
inline constexpr int kAutoBattleWinSeed = 12;
// Likewise the seed with which Kael, played by stage1_by_hand.txt, wins stage 1 alone in
// each language.
inline constexpr int kByHandWinSeed = 5;

// Where a run works, for one that keeps its pictures, the device language and the seed.
struct Place {
    fs::path keptDir{};  // none: a folder of its own, removed afterwards
    std::string lang{};  // none: the default
    int seed = 1;
};

// One run in a folder of its own (removed by the destructor), which is also where the
// script's screenshots land: --seed 1 unless the place names one, a script of tests/scripts
// (stage1_start_talk.txt unless named), --run-for the given ms, and when asked a screenshot
// at the exit into shot(). The profile lives in dataDir, a new folder.
class Run {
public:
    Run(const std::string& name, long long runForMs, bool screenshot = false,
        const std::string& scriptName = "stage1_start_talk.txt", const Place& place = {})
        : dir(place.keptDir.empty() ? scratch(name) : place.keptDir),
          dataDir(scratch(name) / "empty"),
          name_(name),
          kept_(!place.keptDir.empty()) {
        if (!kept_) fs::remove_all(dir);
        fs::create_directories(dir);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        const fs::path script = fs::path(QUORVANE_SOURCE_DIR) / "tests/scripts" / scriptName;
        const std::string command = "cd '" + dir.string() + "' && " + std::string(QUORVANE_BINARY_DIR) +
                                    "/quorvane --headless --simulate --seed " + std::to_string(place.seed) + " " +
                                    "--data-dir '" + dataDir.string() + "' --script '" + script.string() +
                                    "' --run-for " + std::to_string(runForMs) + " --verbose " +
                                    (place.lang.empty() ? std::string() : "--lang " + place.lang + " ") +
                                    (screenshot ? "--screenshot '" + shot().string() + "'" : std::string()) +
                                    " >/dev/null 2>'" + (dir / "stderr.txt").string() + "'";
        exitCode = std::system(command.c_str());
        trace = readFile(dir / "stderr.txt");
    }
    // The scratch folder goes (the whole run's folder, or the profile's); a kept one stays.
    ~Run() { fs::remove_all(scratch(name_)); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    fs::path shot() const { return dir / "shot.png"; }
    // Where the words stand after `from`, npos when they do not.
    std::size_t find(const std::string& words, std::size_t from = 0) const { return trace.find("] " + words, from); }

    fs::path dir;
    fs::path dataDir;
    int exitCode = -1;
    std::string trace;

private:
    static fs::path scratch(const std::string& name) {
        return fs::temp_directory_path() / ("quorvane-" + name + "-" + std::to_string(::getpid()));
    }
    std::string name_;
    bool kept_;
};

}  // namespace first_start
