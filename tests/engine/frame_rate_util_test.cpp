/*
 * Captures the log while the frame rate is changed, repeated and refused, and expects one line for
 * each call except the repeated one.
 */
#include "RuntimeFixture.h"

#include "engine/utils/FrameRateUtil.h"
#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace {

TEST_F(RuntimeFixture, TheFrameRateTracesEachChangeItMakesAndNothingElse) {
    std::vector<std::string> lines;
    qv::log::setVerbose(true);
    qv::log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    FrameRateUtil::setFrameRate(25);
    FrameRateUtil::setFrameRate(25);  // no change
    FrameRateUtil::setFrameRate(0);   // refused by the loop, with its own diagnostic
    FrameRateUtil::setFrameRate(50);
    // The sink refers to the local lines, so it is removed before the assertion below can leave
    // the test early.
    qv::log::setSink({});
    qv::log::setVerbose(false);
    EXPECT_EQ(loop.frameRate(), 50);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("] frame rate 25"), std::string::npos);
    EXPECT_NE(lines[1].find("quorvane: frame rate 0"), std::string::npos);
    EXPECT_NE(lines[2].find("] frame rate 50"), std::string::npos);
}

}  // namespace
