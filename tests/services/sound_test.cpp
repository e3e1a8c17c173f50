/*
 * Tests music and effects against SDL_mixer running on a dummy audio driver, and then the
 * recording double used in place of real sound. Pure conversions of loop counts and volumes come
 * first, and later tests read the same numbers back from the mixer. Music is streamed from files
 * under a temporary folder, while effects are registered from WAV bytes under a name and played by
 * that name. Failures are expected to leave silence and a log line, not to stop the game.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "LogCapture.h"
#include "SoundFiles.h"
#include "TempFolder.h"
#include "platform/sound/RecordingSoundSystem.h"
#include "platform/sound/SdlSoundSystem.h"

namespace qv {
namespace {

using test::LogCapture;
using test::TempFolder;

// The game counts repeats after the first play and the mixer counts plays, so 4 becomes 5 and
// negative counts become a single play. kLoopForever is the largest int, so adding one to it would
// overflow; it maps to the mixer's -1 instead.
TEST(SoundMappingTest, GameLoopCountsBecomeMixerPlayCounts) {
    struct Case { int game; int mixer; };
    const Case cases[] = {
        {0, 1}, {-5, 1}, {1, 2}, {4, 5}, {SoundSystem::kLoopForever - 1, SoundSystem::kLoopForever}, {SoundSystem::kLoopForever, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(mixerPlayCount(c.game), c.mixer) << c.game;
}

TEST(SoundMappingTest, VolumesBecomeMixerVolumes) {
    EXPECT_EQ(mixerVolume(0), 0);
    EXPECT_EQ(mixerVolume(0.5), 64);
    // The scale runs to 128 and rounds to the nearest step: 0.3 × 128 = 38.4 gives 38. Values
    // outside 0 to 1 are clamped, and NaN counts as silence.
    EXPECT_EQ(mixerVolume(0.3), 38);
    EXPECT_EQ(mixerVolume(1), 128);
    EXPECT_EQ(mixerVolume(7), 128);
    EXPECT_EQ(mixerVolume(-1), 0);
    EXPECT_EQ(mixerVolume(std::nan("")), 0);
}

// Polls every 10 ms and returns as soon as the condition holds. The sleeps may overrun, so ms is a
// minimum patience rather than an exact limit. The last check catches a change during the final
// sleep.
bool waitFor(const std::function<bool()>& condition, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

class SdlSoundSystemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SDL_setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0); }

    void SetUp() override {
        const auto wav = test::toneWav(60);
        folder.write("music/short.wav", std::string(wav.begin(), wav.end()));
        const auto mp3 = test::toneMp3(300);
        ASSERT_FALSE(mp3.empty());
        folder.write("music/mainMenu.mp3", std::string(mp3.begin(), mp3.end()));
        // The files are in place before the sound system is built on the folder. Game paths start
        // with "assets/", which stands for this folder: assets/music/short.wav is music/short.wav
        // here.
        sound = std::make_unique<SdlSoundSystem>(folder.str());
        ASSERT_TRUE(sound->audible()) << "the dummy driver must open";
    }

    TempFolder folder;
    // Declared after folder, so it is destroyed before the folder that holds its music.
    std::unique_ptr<SdlSoundSystem> sound;
};

TEST_F(SdlSoundSystemTest, StreamsMp3MusicAtItsVolume) {
    sound->setMusicVolume(0.5);
    ASSERT_TRUE(sound->playMusic("assets/music/mainMenu.mp3", SoundSystem::kLoopForever));
    EXPECT_TRUE(sound->musicPlaying());
    // Passing -1 asks the mixer for its volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    sound->setMusicVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    sound->stopMusic();
    EXPECT_FALSE(sound->musicPlaying());
}

TEST_F(SdlSoundSystemTest, MusicPlayedOnceEndsAndForeverGoesOn) {
    ASSERT_TRUE(sound->playMusic("assets/music/short.wav", 0));
    EXPECT_TRUE(waitFor([&] { return !sound->musicPlaying(); }, 3000)) << "a single play ends";
    ASSERT_TRUE(sound->playMusic("assets/music/short.wav", SoundSystem::kLoopForever));
    // The track lasts 60 ms, so a single play would be long over after 300 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(sound->musicPlaying()) << "five times the track's length later";
}

TEST_F(SdlSoundSystemTest, MissingOrRefusedMusicStopsTheTrackAndSaysSo) {
    ASSERT_TRUE(sound->playMusic("assets/music/mainMenu.mp3", SoundSystem::kLoopForever));
    folder.write("music/garbage.mp3", "not music");
    // An absent file, a file that is not music, and a path that climbs out with "..", which is
    // refused although the folder does hold a file music/mainMenu.mp3. The first failure has to
    // stop the running track.
    for (const char* path : {"assets/music/absent.mp3", "assets/music/garbage.mp3", "assets/../music/mainMenu.mp3"}) {
        LogCapture log;
        EXPECT_FALSE(sound->playMusic(path, 0));
        EXPECT_FALSE(sound->musicPlaying());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.any(path));
    }
}

TEST_F(SdlSoundSystemTest, EffectsPlayEachOnItsOwnChannelWithItsVolume) {
    const auto wav = test::toneWav(500);
    ASSERT_TRUE(sound->addEffect("hit01", wav));
    const int first = sound->playEffect("hit01", 0.3);
    const int second = sound->playEffect("hit01", 0.7);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second) << "the same sound overlaps itself";
    EXPECT_EQ(Mix_Volume(first, -1), 38);
    // 0.7 × 128 = 89.6 rounds up to 90, and the first channel keeps its own 38.
    EXPECT_EQ(Mix_Volume(second, -1), 90);
    EXPECT_EQ(sound->playingChannelCount(), 2);
    sound->setChannelVolume(first, 0);
    EXPECT_EQ(Mix_Volume(first, -1), 0);
    EXPECT_EQ(sound->playEffect("unknown", 1), -1);
}

TEST_F(SdlSoundSystemTest, AllChannelsBusyDropsTheNewSound) {
    const auto wav = test::toneWav(2000);
    // Two seconds is long enough that no channel falls free while the loop below fills them all.
    ASSERT_TRUE(sound->addEffect("long", wav));
    for (int i = 0; i < SdlSoundSystem::kChannelCount; ++i) ASSERT_GE(sound->playEffect("long", 1), 0) << i;
    EXPECT_EQ(sound->playEffect("long", 1), -1);
}

TEST_F(SdlSoundSystemTest, BytesThatAreNotWavAreRefused) {
    LogCapture log;
    const std::uint8_t garbage[] = {'n', 'o', 'p', 'e'};
    EXPECT_FALSE(sound->addEffect("bad", garbage));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(sound->playEffect("bad", 1), -1);
}

TEST(SilentSoundTest, WithoutAnyOutputTheGameRunsSilently) {
    const char* previous = SDL_getenv("SDL_AUDIODRIVER");
    const std::string saved = previous ? previous : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        // The inner block destroys the sound system before the driver setting is put back.
        SdlSoundSystem sound(".");
        EXPECT_FALSE(sound.audible());
        const auto wav = test::toneWav(50);
        EXPECT_FALSE(sound.addEffect("hit01", wav));
        EXPECT_EQ(sound.playEffect("hit01", 1), -1);
        EXPECT_FALSE(sound.playMusic("assets/music/mainMenu.mp3", 0));
        // The setters and stopMusic have no result to check; they must simply do nothing when no
        // output is open.
        sound.setMusicVolume(0.5);
        sound.setChannelVolume(0, 1);
        sound.stopMusic();
    }
    SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_EQ(log.lines.size(), 1u) << "one line, not one per call";
}

TEST(RecordingSoundSystemTest, WritesDownEveryCallAndKeepsTheState) {
    RecordingSoundSystem sound;
    const std::uint8_t wav[] = {1};
    sound.addEffect("hit01", wav);
    sound.setMusicVolume(0.5);
    sound.playMusic("assets/music/mainMenu.mp3", SoundSystem::kLoopForever);
    const int channel = sound.playEffect("hit01", 0.3);
    // Arranges for this track to fail. It is setup and not a game call, so it does not appear in
    // the list of calls, while the failed playMusic does.
    sound.failMusic("assets/music/win.mp3");
    EXPECT_FALSE(sound.playMusic("assets/music/win.mp3", 0));
    EXPECT_EQ(sound.calls(), (std::vector<std::string>{"addEffect hit01", "musicVolume 0.5",
                                                       "playMusic assets/music/mainMenu.mp3 loops=2147483647",
                                                       "playEffect hit01 0.3", "playMusic assets/music/win.mp3 loops=0"}));
    EXPECT_EQ(sound.music(), "") << "a failed track leaves silence";
    EXPECT_EQ(sound.channelVolume(channel), 0.3);
    EXPECT_EQ(sound.playEffect("unknown", 1), -1);
}

}  // namespace
}  // namespace qv
