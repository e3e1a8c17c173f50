// The start-up chain and the profile as the built game runs them: headless, in simulated
// time, with the trace on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the command did not end normally, so a check for 0 fails then too.
// The text holds trace lines and diagnostics together.
struct GameRun {
    int exitCode = -1;
    std::string err;
};

// Every test starts with an empty folder of its own. Tests of one process share the path, so it is
// cleared both before and after each.
class BinaryChecks : public ::testing::Test {
protected:
    BinaryChecks() : dir(fs::temp_directory_path() / ("quorvane-records-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~BinaryChecks() override { fs::remove_all(dir); }

    // The arguments are pasted into a shell command as they are, so callers put quotes around
    // their paths. Each run overwrites the error text of the one before.
    GameRun run(const std::string& args) {
        const fs::path errFile = dir / "stderr.txt";
        const std::string command = std::string(QUORVANE_BINARY_DIR) +
                                    "/quorvane --headless --simulate --run-for 5000 --verbose " + args +
                                    " >/dev/null 2>'" + errFile.string() + "'";
        // system returns a wait status, not the exit code: an exit with 1 usually arrives as 256,
        // so it has to be unpacked with the macros below.
        const int status = std::system(command.c_str());
        GameRun r;
        if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        std::ifstream in(errFile);
        std::stringstream text;
        text << in.rdbuf();
        r.err = text.str();
        return r;
    }
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the game starts. Binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary) << text;
    }
    // A plain search in the whole text; it says nothing about the order of the lines.
    static bool has(const GameRun& r, const std::string& part) { return r.err.find(part) != std::string::npos; }

    fs::path dir;
};

TEST_F(BinaryChecks, AFirstStartLoadsEveryFileThenPlaysTheStory) {
    // This folder is never created by the test, so the game starts without any profile.
    const GameRun r = run("--data-dir '" + (dir / "empty").string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const char* file : {"assets/conf/maps.xml", "assets/conf/skills.xml", "assets/en/conf/unit.xml",
                             "assets/conf/levels.xml", "assets/en/conf/plots.xml"})
        EXPECT_TRUE(has(r, std::string("load ") + file)) << file << "\n" << r.err;
    EXPECT_TRUE(has(r, "enter PlotView")) << r.err;
    EXPECT_FALSE(has(r, "quorvane:")) << r.err;  // no diagnostic
}

TEST_F(BinaryChecks, ADamagedProfileIsKeptAsideAndTheGameStartsAnew) {
    const fs::path data = dir / "data";
    // The JSON breaks off in the middle, like a file whose writing was cut short.
    write(data / "zuqArchive.json", "{\"userVO\": {\"gold\": 12");
    const GameRun r = run("--data-dir '" + data.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(data / "zuqArchive.json.damaged-1"));
    EXPECT_FALSE(fs::exists(data / "zuqArchive.json"));
    EXPECT_TRUE(has(r, "zuqArchive.json is damaged, moved aside as zuqArchive.json.damaged-1")) << r.err;
    EXPECT_TRUE(has(r, "enter PlotView")) << r.err;
}

TEST_F(BinaryChecks, ASavedProfileIsLoadedForTheMainMenu) {
    const fs::path data = dir / "data";
    // Only a few fields are given; that is enough for the profile to count as saved, and the story
    // of a first start is not played.
    write(data / "zuqArchive.json", R"({"levelOpenId":2,"userVO":{"lv":3,"gold":500}})");
    const GameRun r = run("--data-dir '" + data.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r, "profile loaded")) << r.err;
    EXPECT_FALSE(has(r, "enter PlotView")) << r.err;
}

TEST_F(BinaryChecks, ABrokenStageFileStopsOnTheLogoNamingTheFile) {
    const fs::path assets = dir / "assets";
    // Works on a copy, so the damage below does not reach the assets that the other tests run
    // with.
    fs::copy(fs::path(QUORVANE_BINARY_DIR) / "assets", assets, fs::copy_options::recursive);
    // The Unit tag is never closed, which makes the file malformed.
    write(assets / "conf" / "levels.xml", "<Troops>\n  <Troop id=\"1\" level=\"1\">\n    <Unit id=\"12000001\"\n</Troops>\n");
    const GameRun r = run("--assets '" + assets.string() + "' --data-dir '" + (dir / "data").string() + "'");
    // A broken data file does not end the game with an error code: it reports the file and stays
    // on its first view.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r, "quorvane: data file assets/conf/levels.xml: line ")) << r.err;
    // skill.xml comes before the broken file in the chain and objs.xml after it, so the pair shows
    // where loading stopped.
    EXPECT_TRUE(has(r, "load assets/conf/skill.xml")) << r.err;
    EXPECT_FALSE(has(r, "load assets/conf/levels.xml")) << r.err;
    EXPECT_FALSE(has(r, "load assets/conf/objs.xml")) << r.err;  // nothing after it is read
    EXPECT_TRUE(has(r, "enter InitView")) << r.err;
    EXPECT_FALSE(has(r, "enter PlotView")) << r.err;
    EXPECT_FALSE(has(r, "enter MainView")) << r.err;
}

}  // namespace
