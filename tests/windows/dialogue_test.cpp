/*
 * Plays talks of stage 1 through the dialogue window on a simulated clock and pointer, and checks
 * the typing, the taps, the speaker's side, the battle status and the calls left pending. A test
 * puts a talk into the story data under a key made of scene and state, such as "12", then opens
 * the window and taps. A tap during typing completes the line, and the next tap moves on or
 * closes. The window takes lines out of the story data's own list as it shows them, so a talk is
 * used up by being played.
 */
#include "WindowsFixture.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UILabel.h"
#include "engine/conf/AssetsConst.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/view/win/DialogueView.h"

namespace {

// Registers its own DialogueView under the game's view name, so the window that ViewManager opens
// is the one the tests look into.
class DialogueTest : public WindowsFixture {
protected:
    // The base constructor has already set up the layers, and the dialogue member, though declared
    // further down, is created before this body runs.
    DialogueTest() {
        ViewManager::viewMap.put(ViewConst::VIEW_DIALOGUE, dialogue);
        speaker(11000001, "Kael");
        speaker(11000002, "Lina");
    }
    void open() { ViewManager::showWin(ViewConst::VIEW_DIALOGUE); }
    // What is on the screen now, which is only the start of the line while it is still being
    // typed.
    std::string shownLine() const { return dialogue->storyTxt()->text(); }

    std::shared_ptr<DialogueView> dialogue = std::make_shared<DialogueView>();
};

// Follows a talk of two lines from opening to close: the fight waits in REDEY, and only the tap
// after the last line starts it.
TEST_F(DialogueTest, TalkAfterTheWalkInHoldsTheFightUntilTheLastTapAnywhere) {
    auto list = talk("12", {line(11000001, 0, "Hold the gate."), line(11000002, 1, "Right behind you.")});
    auto enemy = fighter("enemy", 11100001, RoleConst::NPC, 900, 500);
    bool stepRan = false;
    // Stands in for a step the enemy had planned. Opening or closing the talk has to cancel it, or
    // it would set stepRan.
    enemy->actionTid = loop.callLater(5000, [&] { stepRan = true; });
    const qv::CallId pendingStep = enemy->actionTid;

    open();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    EXPECT_EQ(dialogue->levelStory(), list);  // the story data's own list
    // Of the two lines one is left, as the first was taken out when it began to show.
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(dialogue->x(), 0);
    EXPECT_EQ(dialogue->y(), 0);
    EXPECT_EQ(dialogue->band()->y(), 640 - 200);
    EXPECT_EQ(dialogue->nameTxt()->text(), "Kael");
    EXPECT_EQ(shownLine(), "H");

    tapAt(5, 5);  // the top corner, far from the band: completes the line
    EXPECT_EQ(shownLine(), "Hold the gate.");
    EXPECT_TRUE(dialogue->playEnd());
    tapAt(1130, 5);
    EXPECT_EQ(dialogue->nameTxt()->text(), "Lina");
    EXPECT_TRUE(list->empty());
    // The line has 17 characters and needs well under 2000 ms at 20 ms each. Being fully typed
    // doesn't close the window or start the fight.
    runFor(2000);
    EXPECT_EQ(shownLine(), "Right behind you.");
    EXPECT_EQ(FightInfo::gameStatus, GameConst::REDEY);
    EXPECT_TRUE(windowShown(ViewConst::VIEW_DIALOGUE));

    tapAt(5, 630);
    EXPECT_FALSE(windowShown(ViewConst::VIEW_DIALOGUE));
    EXPECT_EQ(windowLayerChildren(), 0u);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    EXPECT_NE(enemy->actionTid, pendingStep);  // its pending step was cancelled; its AI starts afresh
    // Together with the 2000 ms above this passes the 5000 ms at which the planned step was due.
    runFor(5000);
    EXPECT_FALSE(stepRan);
    EXPECT_EQ(traced("talk"), (std::vector<std::string>{"talk 1 12 2", "talk end"}));
    EXPECT_EQ(dialogue->levelStory(), nullptr);
}

TEST_F(DialogueTest, FiftyCharactersTypeOutAtTheLanguagesPaceWithoutSplittingACharacter) {
    // Two-byte and three-byte characters among the plain ones.
    std::string content;
    // Each round adds five characters in 1 + 1 + 2 + 3 + 1 = 8 bytes, so the text has 50
    // characters but 80 bytes. Typing by bytes would fail the count below.
    for (int i = 0; i < 10; ++i) content += "ab\xC3\xA9\xE6\x88\x98z";  // a b é 战 z
    struct Case {
        const char* lang;
        int stepMs;
    };
    for (const Case& c : {Case{"en", 20}, Case{"zh", 60}, Case{"tw", 60}}) {
        SCOPED_TRACE(c.lang);
        SettingsConfig::setLangueString(c.lang);
        talk("12", {line(11000001, 0, content)});
        FightInfo::gameStatus = GameConst::START;
        open();
        std::size_t shownBefore = 0;
        // One character shows on opening, so after step n there are n + 1, and step 49 shows the
        // fiftieth.
        for (int step = 1; step < 50; ++step) {
            runFor(c.stepMs);
            EXPECT_EQ(dialogue->textIndex(), static_cast<std::size_t>(step + 1));
            const std::string shown = shownLine();
            EXPECT_EQ(content.compare(0, shown.size(), shown), 0);
            EXPECT_GT(shown.size(), shownBefore);
            shownBefore = shown.size();
        }
        EXPECT_EQ(shownLine(), content);  // at 49 steps: every character shows
        EXPECT_FALSE(dialogue->playEnd());
        // The end is noticed one step after the last character: after 50 steps, which is 1000 ms
        // in English and 3000 ms in the other two.
        runFor(c.stepMs);
        EXPECT_TRUE(dialogue->playEnd());
        tapAt(500, 500);
        EXPECT_FALSE(windowShown(ViewConst::VIEW_DIALOGUE));
    }
}

// The first line has direction 5 with no placement before it and is expected on the left, so left
// is also the starting placement.
TEST_F(DialogueTest, DirectionPlacesThePortraitAndAnyOtherValueKeepsThePlacementBefore) {
    talk("12", {line(11000001, 5, "a"), line(11000001, 1, "b"), line(11000001, 7, "c"), line(11000001, 0, "d")});
    open();
    struct Placement {
        double portraitX, textX;
    };
    // The right-hand portrait stands at 1136 - 100 - 50 = 986.
    const Placement left{50, 170}, right{1136 - 100 - 50, 100};
    for (const Placement& expected : {left, right, right, left}) {
        EXPECT_EQ(dialogue->iconImg()->x(), expected.portraitX) << dialogue->currContent();
        EXPECT_EQ(dialogue->nameTxt()->x(), expected.textX) << dialogue->currContent();
        EXPECT_EQ(dialogue->storyTxt()->x(), expected.textX) << dialogue->currContent();
        // No time passes between the taps. Even a line of one character is still counted as
        // typing, so the first tap completes it and the second moves on.
        tapAt(500, 500);
        tapAt(500, 500);
    }
    EXPECT_FALSE(windowShown(ViewConst::VIEW_DIALOGUE));
}

// The second line names a role that has no record. The tap onto it leaves name, text and playEnd()
// as they were, so one more tap is enough to reach the third line.
TEST_F(DialogueTest, ASpeakerWithoutARecordKeepsWhatShowsAndTheNextTapMovesOn) {
    talk("12", {line(11000001, 0, "First."), line(99999999, 1, "Nobody says this."), line(11000002, 0, "Third.")});
    open();
    tapAt(500, 500);
    tapAt(500, 500);
    EXPECT_EQ(dialogue->nameTxt()->text(), "Kael");
    EXPECT_EQ(shownLine(), "First.");
    EXPECT_TRUE(dialogue->playEnd());
    runFor(500);
    EXPECT_EQ(shownLine(), "First.");  // not typed again
    tapAt(500, 500);
    EXPECT_EQ(dialogue->nameTxt()->text(), "Lina");
    EXPECT_EQ(dialogue->currContent(), "Third.");
}

TEST_F(DialogueTest, NoTalkClosesAtOnceAndLeavesStatusAndWindowLayerAlone) {
    // Covers both ways of having no talk: the stage has talks but none under this scene's key, or
    // it has none at all.
    for (bool stageHasTalks : {true, false}) {
        PlotInfo::initPlotList();
        if (stageHasTalks) talk("22", {line(11000001, 0, "Another scene's talk.")});
        open();
        EXPECT_FALSE(windowShown(ViewConst::VIEW_DIALOGUE));
        EXPECT_EQ(windowLayerChildren(), 0u);
        EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    }
    EXPECT_TRUE(traced("talk").empty());
}

// An empty list is not the same as a missing one: the window opens, traces its start and its end,
// and closes without a tap.
TEST_F(DialogueTest, APlayedTalkOpensAndEndsInTheSameStep) {
    talk("12", {});
    const std::size_t pendingBefore = loop.pendingCallCount();
    open();
    EXPECT_FALSE(windowShown(ViewConst::VIEW_DIALOGUE));
    EXPECT_EQ(windowLayerChildren(), 0u);
    EXPECT_EQ(FightInfo::gameStatus, GameConst::START);
    EXPECT_EQ(traced("talk"), (std::vector<std::string>{"talk 1 12 0", "talk end"}));
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
}

TEST_F(DialogueTest, APlayedTalkPlaysAgainOnceTheStoryDataIsReadAgain) {
    // As a language change reads it: the talk's list is the story data's own.
    const std::string plots =
        "<?xml version=\"1.0\"?><plots><storys><level id=\"1\"><scene id=\"1\" stat=\"2\">"
        "<story id=\"1\" roleId=\"11000001\" direction=\"0\" content=\"Onward.\"/>"
        "</scene></level></storys></plots>";
    // Each reading gives the talk its line back. The first showing uses it up, so the second finds
    // 0 lines and its taps meet no window.
    for (int reading = 0; reading < 2; ++reading) {
        ASSERT_TRUE(XmlLoaderManager::parseXmlFile(AssetsConst::PLOTS_ID, "plots.xml", plots));
        for (int showing = 0; showing < 2; ++showing) {
            FightInfo::gameStatus = GameConst::START;
            open();
            tapAt(500, 500);
            tapAt(500, 500);
            EXPECT_FALSE(windowShown(ViewConst::VIEW_DIALOGUE));
        }
    }
    EXPECT_EQ(traced("talk 1"), (std::vector<std::string>{"talk 1 12 1", "talk 1 12 0", "talk 1 12 1", "talk 1 12 0"}));
}

TEST_F(DialogueTest, AWonSceneTalkKeepsEndThroughout) {
    talk("13", {line(11000001, 0, "Done here.")});
    FightInfo::gameStatus = GameConst::END;
    open();
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    tapAt(500, 500);
    tapAt(500, 500);
    EXPECT_FALSE(windowShown(ViewConst::VIEW_DIALOGUE));
    EXPECT_EQ(FightInfo::gameStatus, GameConst::END);
    // Checking the status at the end alone would miss a change to START and back, so the trace is
    // searched as well.
    EXPECT_TRUE(traced("status START").empty());
}

TEST_F(DialogueTest, TwoTapsWithinOneStepLeaveOneTypingChainAndNothingPendsAfterTheClose) {
    talk("12", {line(11000001, 0, "One."), line(11000002, 0, "Twenty characters!!!")});
    const std::size_t pendingBefore = loop.pendingCallCount();
    open();
    runFor(5);
    tapAt(500, 500);  // completes the first line
    runFor(5);
    tapAt(500, 500);  // the next, within the same step
    runFor(100);
    EXPECT_EQ(dialogue->textIndex(), 6u);  // 1 at once, then one every 20 ms
    // The line has 20 characters, so typing ends 20 * 20 = 400 ms after it began, within the 500
    // ms run by now.
    runFor(400);
    EXPECT_TRUE(dialogue->playEnd());
    tapAt(500, 500);
    EXPECT_FALSE(windowShown(ViewConst::VIEW_DIALOGUE));
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);

    // Closed mid-line: nothing of the window runs on.
    talk("12", {line(11000001, 0, "Cut short.")});
    FightInfo::gameStatus = GameConst::START;
    open();
    // One step has passed and the next is waiting, so the close has a pending call to cancel.
    runFor(30);
    dialogue->close();
    EXPECT_EQ(loop.pendingCallCount(), pendingBefore);
}

}  // namespace
