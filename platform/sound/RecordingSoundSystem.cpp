/*
 * Logs each play, stop, volume and registration call before checking it, so refused calls appear
 * in the log too, then updates plain fields that stand in for a mixer's state. An effect has to go
 * through addEffect before playEffect gives it a channel.
 */
#include "platform/sound/RecordingSoundSystem.h"

#include <sstream>

namespace qv {

namespace {
// Shortest form of a volume: 0.5, 0.3, 1, 0.
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

bool RecordingSoundSystem::playMusic(const std::string& path, int loops) {
    calls_.push_back("playMusic " + path + " loops=" + std::to_string(loops));
    // Emptied before the failure check, so a failing path leaves no track, while musicLoops_ keeps
    // its former count.
    music_.clear();
    if (failingMusic_.count(path)) return false;
    music_ = path;
    musicLoops_ = loops;
    return true;
}

void RecordingSoundSystem::stopMusic() {
    calls_.push_back("stopMusic");
    music_.clear();
}

void RecordingSoundSystem::setMusicVolume(double volume) {
    calls_.push_back("musicVolume " + number(volume));
    musicVolume_ = volume;
}

bool RecordingSoundSystem::addEffect(const std::string& name, std::span<const std::uint8_t> wav) {
    calls_.push_back("addEffect " + name);
    if (wav.empty()) return false;
    effects_.insert(name);
    return true;
}

int RecordingSoundSystem::playEffect(const std::string& name, double volume) {
    calls_.push_back("playEffect " + name + " " + number(volume));
    if (!effects_.count(name)) return -1;
    // Channels are handed out in turn with no notion of busy: after 31 comes (31 + 1) % 32 = 0,
    // whose stored volume is overwritten.
    const int channel = nextChannel_;
    nextChannel_ = (nextChannel_ + 1) % kChannels;
    channelVolumes_[channel] = volume;
    return channel;
}

void RecordingSoundSystem::setChannelVolume(int channel, double volume) {
    calls_.push_back("channelVolume " + std::to_string(channel) + " " + number(volume));
    if (channel >= 0 && channel < kChannels) channelVolumes_[channel] = volume;
}

double RecordingSoundSystem::channelVolume(int channel) const {
    return channel >= 0 && channel < kChannels ? channelVolumes_[channel] : 0.0;
}

}  // namespace qv
