/*
 * Plays one background track and short effects through the context's sound system, and does
 * nothing audible when there is none. Music and effects have separate off switches, and three
 * volumes cover music, battle effects and interface effects. Each started sound gets a channel
 * record, which the transform methods use to send the current volume to the right place.
 */
#include "engine/manager/SoundManager.h"

#include "engine/conf/SoundRes.h"
#include "engine/manager/BuiltinSounds.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/loop/Clock.h"

namespace {
qv::SoundSystem* system() { return qv::context().sound; }

void applyVolume(const std::shared_ptr<SoundChannel>& channel, double volume) {
    if (!channel || !system()) return;
    // Music is told apart by its flag, since its id stays -1; an effect whose id is negative has
    // no channel to adjust.
    if (channel->music) system()->setMusicVolume(volume);
    else if (channel->id >= 0) system()->setChannelVolume(channel->id, volume);
}
}  // namespace

void SoundManager::isCloseMusic(bool closed) {
    isCloseMusic_ = closed;
    qv::log::step(closed ? "music off" : "music on");
    if (closed) stopBgMusic();
    else openMusic();
}

void SoundManager::isCloseSoundEffect(bool closed) {
    isCloseSoundEffect_ = closed;
    qv::log::step(closed ? "sound effects off" : "sound effects on");
}

void SoundManager::playBgMusic(const std::string& file, int loops) {
    // A track asked for while music is off is dropped here, and its name is not kept.
    if (isCloseMusic_) return;
    stopBgMusic();
    loadMusicFile(file, loops);
}

void SoundManager::loadMusicFile(const std::string& file, int loops) {
    // A file that cannot play gives silence and no message.
    if (system()) system()->playMusic(file, loops);
    // The record is made even without a sound system. It must exist before the volume is applied,
    // and stopBgMusic stops nothing without it.
    gameChannel = std::make_shared<SoundChannel>(SoundChannel{true, -1});
    setSoundMusicTransform(gameChannel);
}

void SoundManager::stopBgMusic() {
    // The stopped channel stays the game channel until the next track starts.
    if (gameChannel && system()) system()->stopMusic();
}

void SoundManager::setSoundMusicTransform(const std::shared_ptr<SoundChannel>& channel) {
    musictransform = musicVol;
    applyVolume(channel, musictransform);
}

void SoundManager::setSoundEffTransform(const std::shared_ptr<SoundChannel>& channel) {
    effectTransform = effectVol;
    applyVolume(channel, effectTransform);
}

void SoundManager::setSoundUIEffTransform(const std::shared_ptr<SoundChannel>& channel) {
    uiEffectTransform = uiEffectVol;
    applyVolume(channel, uiEffectTransform);
}

void SoundManager::playHitSound() {
    const std::int64_t now = qv::context().clock->nowMs();
    // Hits closer together than this share one sound: after one at 1000 ms, a hit at 1400 is
    // silent and one at 1401 plays. A silent hit does not move the mark, so a steady stream still
    // sounds regularly.
    if (now - playHitTime > 400) {
        playHitTime = now;
        playEffect(hit01Sound, false);
    }
}

void SoundManager::playSkillSound(int soundId) {
    // An id without an entry in the map plays nothing.
    const std::string* name = SoundRes::soundMap.find(soundId);
    if (name) playEffect(*name, false);
}

void SoundManager::playEffect(const std::string& name, bool interface) {
    // The switch is tested first, so an effect is not even registered while effects are off.
    if (isCloseSoundEffect_ || !system() || !BuiltinSounds::prepare(name)) return;
    auto channel = std::make_shared<SoundChannel>(SoundChannel{false, -1});
    channel->id = system()->playEffect(name, interface ? uiEffectVol : effectVol);
    if (interface) setSoundUIEffTransform(channel);
    else setSoundEffTransform(channel);
}

// Restores the starting state without telling the sound system. With the game channel dropped,
// stopBgMusic does nothing until another track starts.
void SoundManager::reset() {
    gameChannel.reset();
    playHitTime = 0;
    musicVol = musictransform = 0.5;
    effectVol = effectTransform = 0.3;
    uiEffectVol = uiEffectTransform = 0.7;
    isCloseMusic_ = false;
    isCloseSoundEffect_ = false;
}
