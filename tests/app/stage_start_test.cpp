// Stage 1 from a first start: the walk-in, the placements of the party, the enemy and the
// boss, the start of the fight and the talk that follows, as the trace shows them.

#include "FirstStartRun.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using first_start::timeOf;

TEST(StageStart, ThePartyWalksInThenTheFightStartsAndTheTalkOpensAndCloses) {
    first_start::Run run("stage-start", 20000, true);
    ASSERT_EQ(run.exitCode, 0) << run.trace;
    const std::string& trace = run.trace;

    const std::vector<std::string> inOrder{"enter GameView",  "spawn 1110000300", "spawn 3111000011",
                                           "spawn 3112000012", "status START",     "show DialogueView",
                                           "close DialogueView"};
    // Each after the one before it (other lines may come between).
    std::size_t at = 0;
    for (const std::string& words : inOrder) {
        at = run.find(words + "\n", at);
        ASSERT_NE(at, std::string::npos) << words << " missing or out of order:\n" << trace;
    }
    EXPECT_LE(timeOf(trace, "status START") - timeOf(trace, "enter GameView"), 1000) << trace;
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
    EXPECT_TRUE(first_start::fs::exists(run.shot()));
}

}  // namespace
