/*
 * Drives SoundManager against the fixture's sound object, whose list of calls, music name, loop
 * count and volume show what was asked of it. The tests set the clock by hand to probe the hit
 * throttle, and the skill sounds need SoundRes::initSoundMap first. The last test swaps in a real
 * SDL sound system that cannot open its output.
 */
#include "RuntimeFixture.h"

#include "engine/conf/SoundRes.h"
#include "engine/manager/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/sound/SdlSoundSystem.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace {

class SoundManagerTest : public RuntimeFixture {
protected:
    // Counts the recorded plays of one effect. The space after the name keeps "skill1_1" from also
    // counting "skill1_10", and rfind with position 0 matches only at the start of the line.
    int effectPlays(const std::string& name) {
        int n = 0;
        for (const auto& call : sound.calls())
            if (call.rfind("playEffect " + name + " ", 0) == 0) ++n;
        return n;
    }
};

TEST_F(SoundManagerTest, HitSoundAtMostOnceEvery400Ms) {
    clock.set(1000);
    SoundManager::playHitSound();
    clock.set(1400);
    SoundManager::playHitSound();  // exactly 400 ms later: refused
    EXPECT_EQ(effectPlays("hit01Sound"), 1);
    // The refused hit at 1400 must not restart the wait. If it did, this one would come 1 ms later
    // and be refused too; measured from 1000 it is 401 ms.
    clock.set(1401);
    SoundManager::playHitSound();  // 401 ms after the accepted one
    EXPECT_EQ(effectPlays("hit01Sound"), 2);
}

TEST_F(SoundManagerTest, ThrottleRunsOnWhileShortSoundsAreOff) {
    clock.set(5000);
    SoundManager::isCloseSoundEffect(true);
    // This hit is silent but still starts the throttle. The one at 5200 comes only 200 ms later
    // and is refused, although short sounds are on again by then.
    SoundManager::playHitSound();
    SoundManager::playButtonClickSound();
    EXPECT_EQ(sound.calls().size(), 0u);
    SoundManager::isCloseSoundEffect(false);
    clock.set(5200);
    SoundManager::playHitSound();
    EXPECT_EQ(effectPlays("hit01Sound"), 0);
}

// The volume is looked up as text in the recorded line: 0.3 for the sprint, 0.7 for the purchase.
TEST_F(SoundManagerTest, EffectsPlayAtTheirClassVolume) {
    SoundManager::playSprintSound();
    SoundManager::playBuySound();
    ASSERT_EQ(effectPlays("sprintSound"), 1);
    ASSERT_EQ(effectPlays("buySound"), 1);
    for (const auto& call : sound.calls()) {
        if (call.rfind("playEffect sprintSound", 0) == 0) {
            EXPECT_NE(call.find("0.3"), std::string::npos) << call;
        }
        if (call.rfind("playEffect buySound", 0) == 0) {
            EXPECT_NE(call.find("0.7"), std::string::npos) << call;
        }
    }
}

TEST_F(SoundManagerTest, SkillSoundsByIdOneTo23Only) {
    SoundRes::initSoundMap();
    for (int id = 1; id <= 23; ++id) {
        SoundManager::playSkillSound(id);
        EXPECT_EQ(effectPlays("skill1_" + std::to_string(id)), 1) << id;
    }
    // Emptied so that the check below sees only ids 0 and 24, the neighbours just outside the
    // range.
    sound.clearCalls();
    SoundManager::playSkillSound(0);
    SoundManager::playSkillSound(24);
    EXPECT_TRUE(sound.calls().empty());
}

TEST_F(SoundManagerTest, SkillSoundsAreMadeReadyAtTheirFirstPlayWhichIsHeardAtOnce) {
    SoundRes::initSoundMap();
    EXPECT_TRUE(sound.calls().empty()) << "nothing is converted at start-up";
    SoundManager::playSkillSound(5);
    // Registered, played on a channel and given its volume, all within the one call.
    EXPECT_EQ(sound.calls(), (std::vector<std::string>{"addEffect skill1_5", "playEffect skill1_5 0.3",
                                                       "channelVolume 0 0.3"}));
    sound.clearCalls();
    // The second play skips addEffect and lands on channel 1, so the volume is set for that
    // channel and not for the first one.
    SoundManager::playSkillSound(5);
    EXPECT_EQ(sound.calls(), (std::vector<std::string>{"playEffect skill1_5 0.3", "channelVolume 1 0.3"}))
        << "kept once made";
}

TEST_F(SoundManagerTest, MusicSwitchAndLoopCount) {
    // Without a loop count the track repeats forever; a count of 0 further down plays it once.
    SoundManager::playBgMusic(SoundManager::battleMusicFile);
    EXPECT_EQ(sound.music(), SoundManager::battleMusicFile);
    EXPECT_EQ(sound.musicLoops(), qv::SoundSystem::kLoopForever);
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.5);

    SoundManager::isCloseMusic(true);
    EXPECT_EQ(sound.music(), "");
    SoundManager::playBgMusic(SoundManager::victoryMusic, 0);  // off: silence, not remembered
    EXPECT_EQ(sound.music(), "");
    SoundManager::isCloseMusic(false);  // back on: the menu music, not the battle's
    EXPECT_EQ(sound.music(), SoundManager::gameMusicFile);

    // The same track is already playing, so its name alone could not show a restart. Only a new
    // entry in the emptied call list can.
    sound.clearCalls();
    SoundManager::isCloseMusic(false);  // already on: the menu music starts again
    EXPECT_EQ(sound.music(), SoundManager::gameMusicFile);
    EXPECT_FALSE(sound.calls().empty());

    SoundManager::playBgMusic(SoundManager::failureMusic, 0);
    EXPECT_EQ(sound.musicLoops(), 0);  // once
}

TEST_F(SoundManagerTest, VolumeAppliesToTheMusicChannel) {
    SoundManager::playBgMusic(SoundManager::gameMusicFile);
    SoundManager::musicVol = 0;
    // Passing the channel carries the new volume to the music that is already playing.
    SoundManager::setSoundMusicTransform(SoundManager::gameChannel);
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0);
    SoundManager::playBgMusic(SoundManager::battleMusicFile);  // starts silent
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0);
    SoundManager::musicVol = 0.5;
    // With no channel, musictransform takes the 0.5 while the running track stays at 0.
    SoundManager::setSoundMusicTransform(nullptr);  // only the setting
    EXPECT_DOUBLE_EQ(SoundManager::musictransform, 0.5);
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0);
}

TEST_F(SoundManagerTest, MissingMusicFileStopsThePreviousTrackQuietly) {
    SoundManager::playBgMusic(SoundManager::gameMusicFile);
    sound.failMusic("assets/music/none.mp3");
    // The new track cannot start, yet the old one must not play on in its place.
    SoundManager::playBgMusic("assets/music/none.mp3");
    EXPECT_EQ(sound.music(), "");
}

TEST_F(SoundManagerTest, WithoutSoundOutputTheGameSaysSoOnceAndNothingPerSound) {
    const char* previous = SDL_getenv("SDL_AUDIODRIVER");
    // Copied into a string, because the pointer from SDL_getenv need not stay valid once
    // SDL_setenv changes the variable.
    const std::string saved = previous ? previous : "";
    // SDL finds no driver of this name, so opening the audio output fails on a machine with
    // working sound as well.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    qv::log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    {
        qv::SdlSoundSystem silent(".");
        ctx.sound = &silent;
        SoundRes::initSoundMap();
        SoundManager::playHitSound();
        SoundManager::playSkillSound(1);
        SoundManager::playBgMusic(SoundManager::gameMusicFile);
        // The fixture's sound object goes back before silent is destroyed at the end of the block;
        // otherwise the context would point at a dead object.
        ctx.sound = &sound;
    }
    qv::log::setSink({});
    SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    ASSERT_EQ(lines.size(), 1u) << "one line, not one per built-in sound";
    EXPECT_NE(lines[0].find("no sound: "), std::string::npos) << lines[0];
}

}  // namespace
