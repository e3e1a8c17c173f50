#pragma once
// A sound system for tests: nothing is heard, every call is written down as one line
// ("playMusic assets/music/win.mp3 loops=0", "playEffect hit01 0.3", …), and the
// state a real mixer would have can be asked for.

#include <set>
#include <string>
#include <vector>

#include "platform/sound/SoundSystem.h"

namespace qv {

class RecordingSoundSystem : public SoundSystem {
public:
    bool playMusic(const std::string& path, int loops) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;
    bool addEffect(const std::string& name, std::span<const std::uint8_t> wav) override;
    bool hasEffect(const std::string& name) const override { return effects_.count(name) != 0; }
    int playEffect(const std::string& name, double volume) override;
    void setChannelVolume(int channel, double volume) override;
    bool audible() const override { return true; }

    // Music files that fail to play, as a missing file would.
    void failMusic(const std::string& path) { failingMusic_.insert(path); }

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The track playing now (empty after a stop or a failure) and its loop count.
    const std::string& music() const { return music_; }
    int musicLoops() const { return musicLoops_; }
    double musicVolume() const { return musicVolume_; }
    double channelVolume(int channel) const;

private:
    static constexpr int kChannels = 32;

    std::vector<std::string> calls_;
    std::set<std::string> effects_;
    std::set<std::string> failingMusic_;
    std::string music_;
    int musicLoops_ = 0;
    double musicVolume_ = 1.0;
    double channelVolumes_[kChannels] = {};
    int nextChannel_ = 0;
};

}  // namespace qv
