#pragma once
// The 23 built-in skill sounds, looked up by a skill record's sound id: id n plays
// "skill1_n" (names of the built-in manifest, content/builtin/sounds.tsv).

#include "engine/utils/HashMap.h"

#include <string>

class SoundRes {
public:
    static constexpr int SKILL_SOUND_COUNT = 23;

    // Skill sound id to the name of its built-in sound.
    inline static HashMap<std::string> soundMap;

    // Fills soundMap with ids 1 to 23. Each sound is made ready when it is first played:
    // converting all 23 to the output's format at start-up would hold several megabytes
    // that most runs never play.
    static void initSoundMap();
};
