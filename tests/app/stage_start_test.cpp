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

    const std::vector<std::string> inOrder{"enter GameView\n",  "spawn 1110000300\n", "spawn 3111000011\n",
                                           "spawn 3112000012\n", "status START\n",     "show DialogueView\n",
                                           "close DialogueView\n"};
    // Each after the one before it (other lines may come between).
    ASSERT_EQ(first_start::missingInOrder(run.trace, inOrder), "") << "missing or out of order in:\n" << run.trace;
    EXPECT_LE(timeOf(trace, "status START") - timeOf(trace, "enter GameView"), 1000) << trace;
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
    EXPECT_TRUE(first_start::fs::exists(run.shot()));
}

}  // namespace
