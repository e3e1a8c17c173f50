#pragma once
// The game's sound: one streamed music track at a time, and short built-in effects,
// each played on a new channel with its own volume. Volumes are 0..1.

#include <cstdint>
#include <span>
#include <string>

namespace qv {

class SoundSystem {
public:
    // The game's own loop count that means "for ever" (its default).
    static constexpr int kLoopForever = 2147483647;

    virtual ~SoundSystem() = default;

    // Stops the current track, then streams the music file (named as the game names
    // assets, "assets/music/…") from its beginning. loops counts the repeats after the
    // first play: 0 plays it once, kLoopForever without end. False when it cannot play;
    // the previous track is stopped all the same.
    virtual bool playMusic(const std::string& path, int loops) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;

    // Registers a built-in effect from the bytes of a WAV file; false when they are not one.
    virtual bool addEffect(const std::string& name, std::span<const std::uint8_t> wav) = 0;
    // Whether an effect of that name was registered.
    virtual bool hasEffect(const std::string& name) const = 0;
    // Plays an effect once on a channel of its own; the channel, or -1 when nothing plays
    // (unknown name, every channel busy, or no sound at all).
    virtual int playEffect(const std::string& name, double volume) = 0;
    virtual void setChannelVolume(int channel, double volume) = 0;

    // False when the game runs silently because no sound output could be opened.
    virtual bool audible() const = 0;
};

// SDL_mixer's count of plays in all for the game's count of repeats: -1 is for ever.
int mixerPlayCount(int gameLoops);
// A 0..1 volume on SDL_mixer's 0..128 scale.
int mixerVolume(double volume);

}  // namespace qv
