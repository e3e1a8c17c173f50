/*
 * Exercises random draws, the battle timer text, the device language mapping, the map's default
 * measures and the rules' logger. The random tests run inside an installed context with a seeded
 * generator, while the others install none. The log sink, the verbose switch and the scripted
 * draws are shared by the whole process, so whoever changes them puts them back.
 */
#include "engine/conf/MapConst.h"
#include "engine/utils/DateUtil.h"
#include "engine/utils/Logger.h"
#include "engine/utils/MyNumberUtil.h"
#include "engine/utils/ResourceUtil.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Gives each test a generator seeded with 42 and puts the earlier context back afterwards.
// Scripted draws are static, so TearDown clears them; a leftover would otherwise answer a draw in
// a later test.
class RandomContext : public ::testing::Test {
protected:
    void SetUp() override { previous_ = qv::installContext(&ctx_); ctx_.random = &random_; }
    void TearDown() override {
        MyNumberUtil::Scripted::clear();
        qv::installContext(previous_);
    }
    qv::Random random_{42};
    qv::Context ctx_;
    qv::Context* previous_ = nullptr;
};

TEST_F(RandomContext, RandRangeCoversBothEndsAndNothingElse) {
    std::set<int> seen;
    // A given value is missed by all 5000 draws with a chance of 0.99^5000, about 1.5e-22, so the
    // set fills up. The fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 5000; ++i) seen.insert(MyNumberUtil::randRange(1, 100));
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 100);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(MyNumberUtil::randRange(3, 3), 3);
}

TEST_F(RandomContext, RandRangeRepeatsExactlyForASeed) {
    std::vector<int> first, second;
    random_.reseed(7);
    for (int i = 0; i < 50; ++i) first.push_back(MyNumberUtil::randRange(-40, 1000));
    random_.reseed(7);
    for (int i = 0; i < 50; ++i) second.push_back(MyNumberUtil::randRange(-40, 1000));
    EXPECT_EQ(first, second);
}

TEST_F(RandomContext, ScriptedResultsComeFirstAndTheSeededDrawsFollowUntouched) {
    random_.reseed(7);
    std::vector<int> seeded;
    // These draws are the reference: reseeding with 7 below replays the same sequence.
    for (int i = 0; i < 3; ++i) seeded.push_back(MyNumberUtil::randRange(1, 100));

    std::vector<std::string> lines;
    qv::log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    random_.reseed(7);
    // 0 lies outside 1..100: refused, and that call draws; 2 fits the real bounds' -2..2.
    MyNumberUtil::Scripted::give({100, 1, 0});
    // A second give queues behind the first, so the scripted order is 100, 1, 0, 2.
    MyNumberUtil::Scripted::give({2});
    EXPECT_EQ(MyNumberUtil::randRange(1, 100), 100);
    EXPECT_EQ(MyNumberUtil::randRange(1, 100), 1);
    // The scripted 0 is used up and replaced by the first seeded draw. Getting seeded[0] here also
    // proves that the two accepted results took nothing from the generator.
    EXPECT_EQ(MyNumberUtil::randRange(1, 100), seeded[0]);
    EXPECT_EQ(MyNumberUtil::randRange(-2.5, 2.5), 2);
    EXPECT_EQ(MyNumberUtil::Scripted::remaining(), 0u);
    EXPECT_EQ(MyNumberUtil::randRange(1, 100), seeded[1]);
    EXPECT_EQ(MyNumberUtil::randRange(1, 100), seeded[2]);
    // The sink holds a reference to the local lines, so it must be gone before the test returns.
    qv::log::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("scripted draw 0 lies outside 1..100"), std::string::npos) << lines[0];
}

TEST(MyNumberUtilTest, FormulaWithRealBoundsCutsTowardZero) {
    // floor(u * (max - min + 1)) + min, then the whole part.
    EXPECT_EQ(MyNumberUtil::rangeOf(0.0, -2.5, 2.5), -2);   // floor(0) - 2.5 = -2.5 -> -2
    EXPECT_EQ(MyNumberUtil::rangeOf(0.999, -2.5, 2.5), 2);  // floor(5.994) - 2.5 = 2.5 -> 2
    // floor(0.5 * 11) + 10 = 5 + 10 = 15.
    EXPECT_EQ(MyNumberUtil::rangeOf(0.5, 10, 20), 15);
    EXPECT_EQ(MyNumberUtil::rangeOf(0.5, 0, 1e300), 2147483647);  // clamped, never UB
}

TEST(DateUtilTest, BattleTimeReadsHoursMinutesSeconds) {
    // Part seconds are dropped: 61500 ms is 61.5 s and reads 00:01:01. Hours neither wrap at 24
    // nor stop at two digits.
    const struct { double ms; const char* text; } cases[] = {
        {0, "00:00:00"},
        {59999, "00:00:59"},
        {3599999, "00:59:59"},
        {3600000, "01:00:00"},
        {100.0 * 3600000, "100:00:00"},
        {61500, "00:01:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateUtil::getTimerByMSecond(c.ms), c.text) << c.ms;
}

TEST(ResourceUtilTest, OnlyExactDeviceLanguagesPickChinese) {
    const struct { const char* device; const char* code; } cases[] = {
        {"zh-CN", "zh"}, {"zh-TW", "tw"}, {"zh", "en"}, {"zh-HK", "en"},
        {"zh-cn", "en"}, {"en-US", "en"}, {"", "en"}, {"fr", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResourceUtil::codeForDeviceLanguage(c.device), c.code) << c.device;
}

TEST(MapConstTest, DefaultFieldAndWalkableBand) {
    MapConst::init();
    EXPECT_EQ(MapConst::MAP_W, 1980);
    EXPECT_EQ(MapConst::MAP_H, 987);
    // The band runs from y 320 down to 867, which makes the bottom padding 987 - 867 = 120.
    EXPECT_EQ(MapConst::BG_H + MapConst::MOVE_PADDING_T, 320);
    EXPECT_EQ(MapConst::MAP_H - MapConst::MOVE_PADDING_B, 867);
}

// The rules' log is silent: nothing reaches the diagnostics, verbose or not, nor the streams.
TEST(LoggerTest, InfoTakesAnyValue) {
    std::vector<std::string> lines;
    qv::log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    // Verbose is on so that a line sent to the diagnostics would reach the sink and fail the test.
    qv::log::setVerbose(true);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Logger::info(nullptr);
    Logger::info(1, "two", 3.0);
    Logger::info(std::string("错误的属性列表:"), std::vector<int>{1, 2});
    // Both captures end before the first expectation, because a failure message is itself printed
    // to stdout.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    qv::log::setVerbose(false);
    qv::log::setSink({});
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

}  // namespace
