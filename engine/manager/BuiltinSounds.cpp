#include "engine/manager/BuiltinSounds.h"

#include "platform/builtin/Builtin.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/sound/SoundSystem.h"

bool BuiltinSounds::prepare(const std::string& name) {
    qv::SoundSystem* sound = qv::context().sound;
    // A game without sound output has nothing to register; the sound system said so once.
    if (!sound || !sound->audible()) return false;
    if (sound->hasEffect(name)) return true;
    const auto wav = qv::builtin::soundWav(name);
    if (wav.empty()) {
        qv::log::diagnostic("built-in sound '" + name + "' is missing");
        return false;
    }
    if (!sound->addEffect(name, wav)) {
        qv::log::diagnostic("built-in sound '" + name + "' cannot be read");
        return false;
    }
    return true;
}
