#pragma once
// The music channel and the short sounds, with their switches and volumes. One music track
// plays at a time; each short sound opens a channel of its own, so a sound can overlap
// itself. Neither switch is saved.

#include "platform/sound/SoundSystem.h"

#include <memory>
#include <string>

// A playing channel: the music track, or one short sound.
struct SoundChannel {
    bool music = false;
    int id = -1;  // the effect's channel; -1 for the music track
};

class SoundManager {
public:
    inline static const std::string gameMusicFile = "assets/music/mainMenu.mp3";
    inline static const std::string battleMusicFile = "assets/music/Rozadido_Ru_Dorez.mp3";
    inline static const std::string victoryMusic = "assets/music/win.mp3";
    inline static const std::string failureMusic = "assets/music/lose.mp3";

    // Built-in short sounds, by their built-in names.
    inline static const std::string hit01Sound = "hit01Sound";
    inline static const std::string sprintSound = "sprintSound";
    inline static const std::string buttonClickSound = "buttonClickSound";
    inline static const std::string itemSound = "itemSound";
    inline static const std::string buySound = "buySound";
    inline static const std::string equipSound = "equipSound";
    inline static const std::string equipClickSound = "equipClickSound";
    inline static const std::string fightSound = "fightSound";
    inline static const std::string selectHeroSound = "selectHeroSound";
    inline static const std::string selectSkillSound = "selectSkillSound";
    inline static const std::string levelUpSound = "levelUpSound";

    inline static std::shared_ptr<SoundChannel> gameChannel;
    // When the last hit sound was accepted, on the clock that counts from the start.
    inline static std::int64_t playHitTime = 0;
    inline static double musicVol = 0.5;
    inline static double effectVol = 0.3;
    inline static double uiEffectVol = 0.7;
    // The volume last applied for each class.
    inline static double musictransform = 0.5;
    inline static double effectTransform = 0.3;
    inline static double uiEffectTransform = 0.7;

    // Music switched off: setting true stops the track; setting false starts the menu
    // music from its beginning, whatever played before.
    static bool isCloseMusic() { return isCloseMusic_; }
    static void isCloseMusic(bool closed);
    // Short sounds switched off; sounds already playing go on.
    static bool isCloseSoundEffect() { return isCloseSoundEffect_; }
    static void isCloseSoundEffect(bool closed);

    // Starts the file from its beginning, stopping the current track; nothing while the
    // music is off (and the file is not remembered). loops counts the repeats: 0 plays once.
    static void playBgMusic(const std::string& file, int loops = qv::SoundSystem::kLoopForever);
    static void stopBgMusic();
    static void openMusic() { playBgMusic(gameMusicFile); }
    static void closeMusic() { stopBgMusic(); }

    // Copy the class's volume into its setting and apply it to the channel, if any.
    static void setSoundMusicTransform(const std::shared_ptr<SoundChannel>& channel);
    static void setSoundEffTransform(const std::shared_ptr<SoundChannel>& channel);
    static void setSoundUIEffTransform(const std::shared_ptr<SoundChannel>& channel);

    // At most one every 400 ms; the throttle runs on while short sounds are off.
    static void playHitSound();
    static void playSprintSound() { playEffect(sprintSound, false); }
    // The skill sound of that id; nothing for an id without one.
    static void playSkillSound(int soundId);
    static void playButtonClickSound() { playEffect(buttonClickSound, true); }
    static void playItemSound() { playEffect(itemSound, true); }
    static void playBuySound() { playEffect(buySound, true); }
    static void playEquipSound() { playEffect(equipSound, true); }
    static void playEquipClickSound() { playEffect(equipClickSound, true); }
    static void playFightSound() { playEffect(fightSound, true); }
    static void playSelectHeroSound() { playEffect(selectHeroSound, true); }
    static void playSelectSkillSound() { playEffect(selectSkillSound, true); }
    static void playLevelUpSound() { playEffect(levelUpSound, true); }

    // Back to the start values (a test, a new run).
    static void reset();

private:
    static void loadMusicFile(const std::string& file, int loops);
    static void playEffect(const std::string& name, bool interface);
    inline static bool isCloseMusic_ = false;
    inline static bool isCloseSoundEffect_ = false;
};
