#include "engine/conf/SoundRes.h"

#include "engine/manager/BuiltinSounds.h"

void SoundRes::initSoundMap() {
    for (int id = 1; id <= SKILL_SOUND_COUNT; ++id) {
        const std::string name = "skill1_" + std::to_string(id);
        BuiltinSounds::prepare(name);
        soundMap.put(id, name);
    }
}
