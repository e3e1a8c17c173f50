// The game binary on a fresh profile: the opening story, then stage 1 behind the loading
// screen into the battle screen, with every picture of the battle found.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(OpeningRun, StoryThenStageOneLoadsIntoTheBattleScreen) {
    const fs::path dir = fs::temp_directory_path() / ("quorvane-opening-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path log = dir / "stderr.txt";
    const std::string command = std::string(QUORVANE_BINARY_DIR) + "/quorvane --headless --simulate --data-dir '" +
                                (dir / "data").string() + "' --run-for 60000 --verbose >/dev/null 2>'" +
                                log.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::string out = text.str();
    const auto plot = out.find("enter PlotView");
    const auto loading = out.find("enter LoadingView");
    const auto game = out.find("enter GameView");
    ASSERT_NE(plot, std::string::npos) << out;
    ASSERT_NE(loading, std::string::npos) << out;
    ASSERT_NE(game, std::string::npos) << out;
    EXPECT_LT(plot, loading);
    EXPECT_LT(loading, game);
    // No picture the battle needs is missing.
    EXPECT_EQ(out.find("quorvane: "), std::string::npos) << out;
    fs::remove_all(dir);
}

}  // namespace
