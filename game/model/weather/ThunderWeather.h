#pragma once
// Thunder: every 3 s a burst of three strikes, 100 to 500 ms apart, each of one to three
// bolts that fade where they appear, with a cyan flash over the battle scene. A burst that
// has begun runs its strikes to the end on delays of its own, holding its layer; `index`
// is shared by every burst and is 0 again once a burst has ended.

#include "game/model/weather/Weather.h"

class ThunderWeather : public Weather, public std::enable_shared_from_this<ThunderWeather> {
public:
    ThunderWeather() { drawTime = 3000; }
    void createWeather(const std::shared_ptr<qv::Container>& layer, Particle::Motion motion) override;
    void motion(Particle& particle) override;

    int maxCount = 3;  // strikes in a burst
    int index = 0;     // strikes made in the burst under way

private:
    void scheduleStrike(const std::shared_ptr<qv::Container>& layer, const Particle::Motion& motion);
    void strike(const std::shared_ptr<qv::Container>& layer, const Particle::Motion& motion);
    void addBolt(qv::Container& layer, const Particle::Motion& motion);
};
