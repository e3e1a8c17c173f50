// The weather as the built game plays it: headless, in simulated time, with the trace on.

#include "app/FirstStartRun.h"
#include "platform/render/PngFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class WeatherRun : public ::testing::Test {
protected:
    WeatherRun() : dir(fs::temp_directory_path() / ("quorvane-weather-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    ~WeatherRun() override { fs::remove_all(dir); }

    // The trace of a run, or empty when it did not exit with 0.
    std::string run(const std::string& args) {
        const fs::path errFile = dir / "stderr.txt";
        // In the folder, where a script's screenshots land.
        const std::string command = "cd '" + dir.string() + "' && " + std::string(QUORVANE_BINARY_DIR) +
                                    "/quorvane --headless --simulate --verbose " +
                                    "--data-dir '" + (dir / "data").string() + "' " + args + " >/dev/null 2>'" +
                                    errFile.string() + "'";
        const int status = std::system(command.c_str());
        const std::string text = first_start::readFile(errFile);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
        return text;
    }
    // Whether the lines come in this order, whatever lies between.
    static bool inOrder(const std::string& trace, std::vector<std::string> lines) {
        for (auto& line : lines) line += "\n";
        return first_start::missingInOrder(trace, lines).empty();
    }
    // Pixels bright in every channel: the white of a cloud over a dark screen.
    static int whitish(const qv::PixelBuffer& picture) {
        int n = 0;
        for (std::uint32_t p : picture.pixels)
            n += ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) > 150 && (p & 0xFF) > 150;
        return n;
    }

    fs::path dir;
};

TEST_F(WeatherRun, CloudsOfTheNextStagesLandCrossTheMainMenu) {
    fs::copy_file(fs::path(QUORVANE_SOURCE_DIR) / "tests/fuzz/seeds/profile/played_profile.json",
                  dir / "data" / "zuqArchive.json");
    const fs::path shot = dir / "menu.png";
    const std::string trace = run("--run-for 20000 --screenshot '" + shot.string() + "'");
    EXPECT_TRUE(inOrder(trace, {"enter MainView", "weather CLOUD"})) << trace;
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
    const auto picture = qv::loadPng(shot.string());
    ASSERT_TRUE(picture);
    EXPECT_GT(whitish(*picture), 2000);
}

TEST_F(WeatherRun, CloudsOfThePlainCrossStageOnesBattlefield) {
    const std::string script = std::string(QUORVANE_SOURCE_DIR) + "/tests/scripts/weather_battle.txt";
    const std::string trace = run("--seed 1 --run-for 40000 --script '" + script + "'");
    EXPECT_TRUE(inOrder(trace, {"enter GameView", "weather CLOUD"})) << trace;
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
    EXPECT_TRUE(qv::loadPng((dir / "battle.png").string()));
}

}  // namespace
