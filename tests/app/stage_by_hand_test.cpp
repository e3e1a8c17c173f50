// Stage 1 from a first start played by hand on the HUD in each language: the script only
// drags the joystick and taps the HUD's buttons. Kael walks to the foes and beats them
// alone, casts his first skill, drinks an HP potion and hands the fight to auto-battle for
// two seconds; the run ends once the result window has opened. Its screenshots are kept
// under build/screenshots/hud/LANG/.

#include "FirstStartRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

class StageByHand : public testing::TestWithParam<const char*> {};

TEST_P(StageByHand, KaelWinsStageOneAloneOnTheHud) {
    const std::string lang = GetParam();
    const auto folder = first_start::fs::path(QUORVANE_BINARY_DIR) / "screenshots" / "hud" / lang;
    first_start::Run run("by-hand-" + lang, 900000, false, "stage1_by_hand.txt",
                          {folder, lang, first_start::kByHandWinSeed});
    ASSERT_EQ(run.exitCode, 0) << run.trace;
    const std::string& trace = run.trace;

    // Each after the one before it (other lines may come between); a cast by Kael of any skill.
    const std::vector<std::string> inOrder{"joystick shown\n", "cast * by 1110000300\n", "cooldown 1\n",
                                           "potion 25500001 left 4\n", "auto-battle on\n", "auto-battle off\n",
                                           "scene won\n", "show GameOverWin\n"};
    std::size_t at = 0;
    for (const std::string& words : inOrder) {
        const std::size_t star = words.find('*');
        if (star == std::string::npos) {
            at = run.find(words, at);
        } else {
            std::smatch match;
            const std::regex line("\\] " + words.substr(0, star) + "\\d+" + words.substr(star + 1));
            const std::string rest = at < trace.size() ? trace.substr(at) : std::string();
            at = std::regex_search(rest, match, line) ? at + static_cast<std::size_t>(match.position(0)) : std::string::npos;
        }
        ASSERT_NE(at, std::string::npos) << words << " missing or out of order:\n" << trace;
    }
    EXPECT_EQ(run.find("die 1110000300"), std::string::npos) << "Kael fell:\n" << trace;
    EXPECT_EQ(trace.find("quorvane:"), std::string::npos) << trace;
    EXPECT_TRUE(first_start::fs::exists(folder / "hud_fight.png"));
}

// The trace of the fight without the lines that name the language or its files.
std::string fightOf(const std::string& trace) {
    static const std::regex ownLines("\\[\\d+\\] (language|load) [^\\n]*\\n");
    return std::regex_replace(trace, ownLines, "");
}

// The same taps with the same seed make the same fight in every language: no touch, reach or
// roll may hang on a text's width. With this seed a buff's name flying over the boss once
// decided one of Kael's hits in English only.
TEST(StageByHandAcrossLanguages, TheSameTapsMakeTheSameFight) {
    constexpr int kSeed = 3;
    std::string english;
    for (const std::string lang : {"en", "zh", "tw"}) {
        SCOPED_TRACE(lang);
        first_start::Run run("by-hand-same-" + lang, 60000, false, "stage1_by_hand.txt", {{}, lang, kSeed});
        ASSERT_EQ(run.exitCode, 0) << run.trace;
        ASSERT_NE(run.find("cast 41010000 by 1110000300"), std::string::npos) << run.trace;  // Kael fought
        if (lang == "en") english = fightOf(run.trace);
        else EXPECT_EQ(fightOf(run.trace), english);
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, StageByHand, testing::Values("en", "zh", "tw"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
