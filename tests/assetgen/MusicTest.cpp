// The four music files are real MP3 that SDL_mixer decodes on the dummy audio driver,
// with the lengths intended: loops of a minute or so, jingles of a few seconds.

#include "GeneratedFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace qv::assetgen_test {
namespace {

class Music : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_F(Music, EveryPieceDecodesWithItsIntendedLength) {
    struct Piece { const char* file; double minSeconds, maxSeconds; };
    const Piece pieces[] = {{"mainMenu.mp3", 60, 90}, {"Rozadido_Ru_Dorez.mp3", 60, 90},
                            {"win.mp3", 3, 5}, {"lose.mp3", 3, 5}};
    for (const auto& p : pieces) {
        Mix_Music* music = Mix_LoadMUS((assetsDir() / "music" / p.file).c_str());
        ASSERT_NE(music, nullptr) << p.file << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3) << p.file;
        const double seconds = Mix_MusicDuration(music);
        EXPECT_GE(seconds, p.minSeconds) << p.file;
        EXPECT_LE(seconds, p.maxSeconds) << p.file;
        EXPECT_EQ(Mix_PlayMusic(music, 1), 0) << p.file;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
}

}  // namespace
}  // namespace qv::assetgen_test
