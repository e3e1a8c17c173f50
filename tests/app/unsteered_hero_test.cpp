// Stage 1 from a first start with the main hero alone and not steered: the enemies cast
// at him until he falls, the revival is offered, and the unanswered offer loses the scene.

#include "FirstStartRun.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using first_start::timeOf;

TEST(UnsteeredHero, EnemiesCastUntilTheHeroFallsAndTheUnansweredRevivalLosesTheScene) {
    first_start::Run run("unsteered", 300000);
    ASSERT_EQ(run.exitCode, 0) << run.trace;
    const std::string& trace = run.trace;

    // Each after the one before it (other lines may come between).
    const std::vector<std::string> inOrder{"enter GameView", "cast ", "die 1110000300", "revival offer 3000",
                                           "show UIAlert", "close UIAlert", "scene lost"};
    std::size_t at = 0;
    for (const std::string& words : inOrder) {
        at = run.find(words, at);
        ASSERT_NE(at, std::string::npos) << words << " missing or out of order:\n" << trace;
        if (words == "cast ") {
            // An enemy's cast, before the hero falls.
            EXPECT_EQ(trace.compare(trace.find(" by ", at) + 4, 1, "3"), 0) << trace.substr(at, 60);
        }
    }
    EXPECT_NEAR(timeOf(trace, "close UIAlert") - timeOf(trace, "show UIAlert"), 10000, 1000) << trace;
    EXPECT_GE(timeOf(trace, "scene lost"), timeOf(trace, "close UIAlert"));
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
}

}  // namespace
