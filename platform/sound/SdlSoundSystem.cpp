/*
 * Plays music and effects through SDL_mixer, with open_ deciding whether a call may reach the
 * mixer. The constructor brings up the audio subsystem, the MP3 decoder and the device in that
 * order, and the destructor undoes the stages that succeeded. The object owns the loaded track and
 * the decoded chunks; addEffect decodes ahead of time, so playEffect only looks a chunk up.
 */
#include "platform/sound/SdlSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/assets/AssetPath.h"
#include "platform/core/Log.h"

namespace qv {

SdlSoundSystem::SdlSoundSystem(std::string assetsFolder) : folder_(std::move(assetsFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::diagnostic(std::string("no sound: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    decoders_ = Mix_Init(MIX_INIT_MP3);
    // A missing MP3 decoder does not end the setup: the device still opens, so WAV effects can
    // play.
    if ((decoders_ & MIX_INIT_MP3) == 0) log::diagnostic(std::string("no MP3 music: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::diagnostic(std::string("no sound: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannelCount);
}

SdlSoundSystem::~SdlSoundSystem() {
    // Playback stops before the chunks and music are freed, and both are freed before the device
    // and the decoders they depend on go.
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
    if (open_) Mix_CloseAudio();
    if (decoders_) Mix_Quit();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundSystem::playMusic(const std::string& path, int loops) {
    stopMusic();
    if (!open_) return false;
    const AssetPath resolved = resolveAssetPath(path);
    if (!resolved.ok()) {
        log::diagnostic("cannot play music " + path + ": refused: " + resolved.error);
        return false;
    }
    SDL_RWops* stream = SDL_RWFromFile(assetFilePath(folder_, resolved).c_str(), "rb");
    // The music keeps its stream open while it plays and closes it when freed.
    music_ = stream ? Mix_LoadMUS_RW(stream, /*freesrc=*/1) : nullptr;
    // A loops of 0 is passed on as 1 play, 2 as 3, and kLoopForever as -1.
    if (!music_ || Mix_PlayMusic(music_, mixerPlayCount(loops)) != 0) {
        log::diagnostic("cannot play music " + path + ": " + Mix_GetError());
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        return false;
    }
    Mix_VolumeMusic(musicVolume_);
    return true;
}

void SdlSoundSystem::stopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlSoundSystem::setMusicVolume(double volume) {
    // Kept in mixer units even without a device, 0.5 as 64, and applied again by playMusic to each
    // track it starts.
    musicVolume_ = mixerVolume(volume);
    if (open_) Mix_VolumeMusic(musicVolume_);
}

bool SdlSoundSystem::addEffect(const std::string& name, std::span<const std::uint8_t> wav) {
    if (!open_) return false;
    // Closed here rather than by the mixer, which leaves the stream open when the bytes
    // are not a sound it knows.
    SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, /*freesrc=*/0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!chunk) {
        log::diagnostic("cannot decode the sound " + name + ": " + Mix_GetError());
        return false;
    }
    auto [slot, added] = effects_.emplace(name, chunk);
    // emplace leaves an existing entry alone, so a repeated name frees its old chunk here and
    // takes the new one; otherwise the new chunk would leak.
    if (!added) {
        Mix_FreeChunk(slot->second);
        slot->second = chunk;
    }
    return true;
}

int SdlSoundSystem::playEffect(const std::string& name, double volume) {
    if (!open_) return -1;
    const auto effect = effects_.find(name);
    if (effect == effects_.end()) return -1;
    // The volume goes on the free channel before the sound starts, so no sample plays
    // at the previous sound's volume.
    const int channel = Mix_GroupAvailable(-1);
    // With all 32 channels busy the new effect is dropped; none already playing is cut off.
    if (channel < 0) return -1;
    Mix_Volume(channel, mixerVolume(volume));
    return Mix_PlayChannel(channel, effect->second, 0);
}

void SdlSoundSystem::setChannelVolume(int channel, double volume) {
    // The lower bound matters: SDL_mixer takes -1 as every channel, and -1 is what playEffect
    // returns on failure.
    if (open_ && channel >= 0 && channel < kChannelCount) Mix_Volume(channel, mixerVolume(volume));
}

bool SdlSoundSystem::musicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

int SdlSoundSystem::playingChannelCount() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace qv
