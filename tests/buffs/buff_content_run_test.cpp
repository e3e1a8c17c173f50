// Stage 1 of the real content with a partner who heals: her healing reaches every living
// member of the party, each start with its end, and once the battle is left nothing of it
// is pending.

#include "game/ContentBattleFixture.h"

#include <string>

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
    runFor(11000);  // every countdown started in the fight has ended
    auto count = [this](const std::string& words) {
        int n = 0;
        for (const auto& line : trace) n += line == words;
        return n;
    };
    for (const std::string key : {"1110000300", "1110000021"}) {
        SCOPED_TRACE(key);
        EXPECT_GT(count("buff start 82100017 " + key), 0);
        EXPECT_EQ(count("buff start 82100017 " + key), count("buff end 82100017 " + key));
    }
    for (const auto& line : trace) EXPECT_EQ(line.rfind("quorvane:", 0), std::string::npos) << line;

    GameControl::exitGame();
    UIAlert::reset();
    runFor(11000);
    EXPECT_EQ(loop.pendingCallCount(), callsBefore);
    EXPECT_EQ(loop.runningTimerCount(), timersBefore);
}

}  // namespace
