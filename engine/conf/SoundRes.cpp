/*
 * Fills the sound map by counting, so id 3 gets "skill1_3".
 */
#include "engine/conf/SoundRes.h"

void SoundRes::initSoundMap() {
    for (int id = 1; id <= SKILL_SOUND_COUNT; ++id) {
        const std::string name = "skill1_" + std::to_string(id);
        soundMap.put(id, name);
    }
}
