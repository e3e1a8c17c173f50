#pragma once
// Sound through SDL_mixer: MP3 music streamed from the assets folder, WAV effects
// decoded once into memory, 32 channels. Tests and --headless use SDL's dummy audio
// driver, which really decodes and mixes; when no output opens at all, the game runs
// silently after one diagnostic.

#include <map>
#include <string>

#include "platform/sound/SoundSystem.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace qv {

class SdlSoundSystem : public SoundSystem {
public:
    static constexpr int kChannelCount = 32;

    // assetsFolder: where "assets/" in music paths points (as for the asset loader).
    explicit SdlSoundSystem(std::string assetsFolder);
    ~SdlSoundSystem() override;
    SdlSoundSystem(const SdlSoundSystem&) = delete;
    SdlSoundSystem& operator=(const SdlSoundSystem&) = delete;

    bool playMusic(const std::string& path, int loops) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;
    bool addEffect(const std::string& name, std::span<const std::uint8_t> wav) override;
    bool hasEffect(const std::string& name) const override { return effects_.count(name) != 0; }
    int playEffect(const std::string& name, double volume) override;
    void setChannelVolume(int channel, double volume) override;
    bool audible() const override { return open_; }

    bool musicPlaying() const;
    int playingChannelCount() const;

private:
    std::string folder_;
    bool subsystem_ = false;
    bool open_ = false;
    int decoders_ = 0;
    Mix_Music* music_ = nullptr;
    int musicVolume_ = 128;
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace qv
