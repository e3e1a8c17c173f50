#pragma once
// The one entry through which drawn effects start: the weather's spawn timer, shared by
// every weather layer (its tick spawns into the layer of the screen showing), the weather
// and particle pictures loaded on first use, the afterimage trail and the particle effects.

#include "engine/utils/HashMap.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {
class Bitmap;
class BitmapData;
class Container;
class DisplayObject;
class Timer;
}  // namespace qv
class IParticle;
class IWeather;
class WeatherLayer;

class DrawFactory {
public:
    static constexpr const char* WEATHER_FOLDER = "assets/resource/game/game/weather/";
    static constexpr const char* PARTICLE_FOLDER = "assets/resource/game/game/particle/";
    // Picture names by index.
    inline static const std::vector<std::string> weatherList{
        "Cloud0", "Cloud1", "Cloud2", "Cloud3", "Cloud4", "Cloud5", "Leaf0",    "Leaf1",    "Leaf2",
        "Leaf3",  "Leaf4",  "Rain",   "Snow0",  "Snow1",  "Thunder0", "Thunder1", "Thunder2", "Blister"};
    inline static const std::vector<std::string> particleList{"Ball0",  "Flash0", "Ice0",  "Light0",
                                                              "Smoke0", "Spark0", "Star0", "Blood0"};

    static DrawFactory& getInstance();

    // The frame-cache keys: the prefix followed by the index as text ("900210").
    static std::string weatherKey(int index);
    static std::string particleKey(int index);

    // With the weather switch on: the kind's instance becomes the current weather and
    // spawning restarts at its interval.
    void addWeather(int kind);
    // The first spawn comes ms after the call.
    void startAddWeather(int ms);
    void stopAddWeather();
    bool spawning() const;

    // Start loading one picture into the frame cache; nothing waits for it.
    void loadWeatherRes(int index);
    void loadParticleRes(int index);

    // With the effects switch on and all three of display, bitmap and container: an
    // afterimage trail of the display's current picture into the container, drawTime ms
    // long, a copy every drawDelay ms, mirrored when direction is LEFT.
    void drawDisplayEffect(const std::shared_ptr<qv::DisplayObject>& display, const std::shared_ptr<qv::Bitmap>& bitmap,
                           const std::shared_ptr<qv::Container>& container, int direction, int drawTime, int drawDelay);

    // With the weather switch on and a picture: the particle kind's effect for the display.
    void addParticle(int kind, const std::shared_ptr<qv::BitmapData>& picture,
                     const std::shared_ptr<qv::DisplayObject>& display, const std::shared_ptr<qv::Container>& container,
                     int direction, int speed);

    std::shared_ptr<IWeather> iWeather;    // the kind spawning, none at first
    std::shared_ptr<IParticle> iParticle;  // the particle kind last started
    std::unique_ptr<qv::Timer> weatherTimer;

    DrawFactory();
    ~DrawFactory();
    DrawFactory(const DrawFactory&) = delete;
    DrawFactory& operator=(const DrawFactory&) = delete;

private:
    void spawnTick();
    // The weather layer of the current screen, when it is the main menu or the battle view.
    static std::shared_ptr<WeatherLayer> spawnTarget();
    static void loadPicture(int prefix, const std::string& folder, const std::vector<std::string>& names, int index);
};
