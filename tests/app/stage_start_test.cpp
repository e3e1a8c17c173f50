// Stage 1 from a first start: the walk-in, the placements of the party, the enemy and the
// boss, the start of the fight and the talk that follows, as the trace shows them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game time of the first trace line with exactly these words, -1 when none.
long long timeOf(const std::string& trace, const std::string& words) {
    std::smatch match;
    const std::regex line("\\[(\\d+)\\] " + words + "\\n");
    return std::regex_search(trace, match, line) ? std::stoll(match[1]) : -1;
}

TEST(StageStart, ThePartyWalksInThenTheFightStartsAndTheTalkOpensAndCloses) {
    const fs::path dir = fs::temp_directory_path() / ("quorvane-stage-start-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "empty");
    const fs::path script = fs::path(QUORVANE_SOURCE_DIR) / "tests/scripts/stage1_start_talk.txt";
    const std::string command = std::string(QUORVANE_BINARY_DIR) +
                                "/quorvane --headless --simulate --seed 1 --data-dir '" + (dir / "empty").string() +
                                "' --script '" + script.string() + "' --run-for 20000 --verbose --screenshot '" +
                                (dir / "shot.png").string() + "' >/dev/null 2>'" + (dir / "stderr.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(dir / "stderr.txt");
    const std::string trace = readFile(dir / "stderr.txt");

    const std::vector<std::string> inOrder{"enter GameView",  "spawn 1110000300", "spawn 3111000011",
                                           "spawn 3112000012", "status START",     "show DialogueView",
                                           "close DialogueView"};
    // Each after the one before it (other lines may come between).
    std::size_t at = 0;
    for (const std::string& words : inOrder) {
        at = trace.find("] " + words + "\n", at);
        ASSERT_NE(at, std::string::npos) << words << " missing or out of order:\n" << trace;
    }
    EXPECT_LE(timeOf(trace, "status START") - timeOf(trace, "enter GameView"), 1000) << trace;
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
    fs::remove_all(dir);
}

}  // namespace
