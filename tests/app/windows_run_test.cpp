// Stage 1 played from a first start through its talks, a pause and the result window, won
// and lost, in each language. Every run works in build/screenshots/windows/LANG, so its
// pictures stay there for a person to look at, and keeps its profile in a new folder.

#include "FirstStartRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = first_start::fs;

struct LangRun {
    LangRun(const std::string& scriptName, const std::string& lang)
        : folder(fs::path(QUORVANE_BINARY_DIR) / "screenshots" / "windows" / lang),
          dataDir(fs::temp_directory_path() / ("quorvane-windows-" + lang + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        fs::create_directories(folder);
        const fs::path script = fs::path(QUORVANE_SOURCE_DIR) / "tests/scripts" / scriptName;
        const fs::path errors = dataDir / "stderr.txt";
        const std::string command = "cd '" + folder.string() + "' && " + std::string(QUORVANE_BINARY_DIR) +
                                    "/quorvane --headless --simulate --seed 1 --data-dir '" + dataDir.string() +
                                    "' --lang " + lang + " --run-for 900000 --script '" + script.string() +
                                    "' --verbose >/dev/null 2>'" + errors.string() + "'";
        exitCode = std::system(command.c_str());
        trace = first_start::readFile(errors);
    }
    ~LangRun() { fs::remove_all(dataDir); }
    LangRun(const LangRun&) = delete;
    LangRun& operator=(const LangRun&) = delete;

    // The first of the words still missing from the trace in this order (other lines may
    // come between); empty when all stand.
    std::string missingInOrder(const std::vector<std::string>& words) const {
        std::size_t at = 0;
        for (const std::string& w : words) {
            at = trace.find("] " + w, at);
            if (at == std::string::npos) return w;
            at += w.size();
        }
        return {};
    }
    int countBetween(const std::string& words, const std::string& from, const std::string& to) const {
        const std::size_t start = trace.find("] " + from), end = trace.find("] " + to, start);
        int n = 0;
        for (std::size_t at = trace.find("] " + words, start); at != std::string::npos && at < end;
             at = trace.find("] " + words, at + 1))
            ++n;
        return n;
    }

    fs::path folder, dataDir;
    int exitCode = -1;
    std::string trace;
};

const char* const kLanguages[] = {"en", "zh", "tw"};

TEST(WindowsRun, StageOneLostToTheResultAndOnToTheStore) {
    for (const char* lang : kLanguages) {
        SCOPED_TRACE(lang);
        LangRun run("stage1_lose.txt", lang);
        ASSERT_EQ(run.exitCode, 0) << run.trace;
        EXPECT_EQ(run.missingInOrder({"die 1110000300\n", "revival offer 3000\n", "scene lost\n",
                                      "show GameOverWin\n", "settle stage 1 lost\n", "close GameOverWin\n",
                                      "enter LoadingView\n", "show StoreWin\n", "enter MainView\n"}),
                  "")
            << run.trace;
        EXPECT_EQ(run.countBetween("profile saved\n", "show GameOverWin\n", "close GameOverWin\n"), 1) << run.trace;
        EXPECT_EQ(run.trace.find("quorvane:"), std::string::npos) << run.trace;
        for (const char* shot : {"result_lost.png", "store.png"}) EXPECT_TRUE(fs::exists(run.folder / shot)) << shot;
    }
}

}  // namespace
