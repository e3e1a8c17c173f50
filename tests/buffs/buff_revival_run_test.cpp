// Stage 1 from a first start with the main hero not steered until he falls; the revival's
// Yes is tapped a second after the offer: the revived hero is invincible for its 3000 ms,
// which end 4 s after they start.

#include "app/FirstStartRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using first_start::timeOf;

TEST(BuffRevivalRun, TheRevivedHeroIsInvincibleForItsTime) {
    first_start::Run run("revival-yes", 300000, false, "revival_yes.txt");
    ASSERT_EQ(run.exitCode, 0) << run.trace;
    const std::string& trace = run.trace;
    const std::vector<std::string> inOrder{"revival offer 3000", "show UIAlert", "close UIAlert",
                                           "buff start 82100007 1110000300", "buff end 82100007 1110000300"};
    std::size_t at = 0;
    for (const std::string& words : inOrder) {
        at = run.find(words, at);
        ASSERT_NE(at, std::string::npos) << words << " missing or out of order:\n" << trace;
    }
    EXPECT_EQ(timeOf(trace, "buff end 82100007 1110000300") - timeOf(trace, "buff start 82100007 1110000300"), 4000);
    EXPECT_NEAR(timeOf(trace, "close UIAlert") - timeOf(trace, "revival offer 3000"), 1000, 100);
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
}

}  // namespace
