#pragma once
// The frame-cache key prefixes of the weather and particle pictures, and the particle kinds.

class ParticleConst {
public:
    // A picture's key is the prefix followed by its index as text: "900210" for weather 10.
    static constexpr int WEATHER_KEY = 9002;
    static constexpr int PARTICLE_KEY = 9001;

    static constexpr int WIND = 0;   // streaks blowing off a skill effect
    static constexpr int BLOOD = 1;  // splashes over the screen
};
