// Stage 1 of the real content with a partner who heals: her healing reaches every living
// member of the party, each start with its end, and once the battle is left nothing of it
// is pending.

#include "game/ContentBattleFixture.h"

#include <string>
#include <vector>

namespace {

using BuffContentRunTest = ContentBattleFixture;

TEST_F(BuffContentRunTest, APartnersHealingReachesTheWholePartyAndEveryStartEnds) {
    FightInfo::aotumaticBattle = true;
    auto app = std::make_shared<Quorvane>();
    app->start();
    UserInfo::userVO->getPartnerHeros().put(11000002, 11000002);
    ASSERT_TRUE(runUntil(60000, [] { return ViewManager::currViewName == ViewConst::VIEW_GAME; }));
    ASSERT_TRUE(runUntil(600000, [this] {
        tapTalk();
        return traced("scene won") || traced("scene lost");
    }));
    auto count = [this](const std::string& words) {
        int n = 0;
        for (const auto& line : trace) n += line == words;
        return n;
    };
    const std::vector<std::string> party{"1110000300", "1110000021"};
    // A countdown counts only while the fight runs: one started within ten seconds of the
    // scene's end waits in the end until its fighter is cleared, so here only some have ended.
    for (const std::string& key : party) {
        SCOPED_TRACE(key);
        EXPECT_GT(count("buff start 82100017 " + key), 0);
        EXPECT_GT(count("buff end 82100017 " + key), 0);
    }
    for (const auto& line : trace) EXPECT_EQ(line.rfind("quorvane:", 0), std::string::npos) << line;

    // Leaving clears the fighters, which ends every start still waiting at its next tick.
    GameControl::exitGame();
    UIAlert::reset();
    runFor(11000);
    for (const std::string& key : party) {
        SCOPED_TRACE(key);
        EXPECT_EQ(count("buff start 82100017 " + key), count("buff end 82100017 " + key));
    }
    EXPECT_EQ(loop.pendingCallCount(), callsBefore);
    EXPECT_EQ(loop.runningTimerCount(), timersBefore);
}

}  // namespace
