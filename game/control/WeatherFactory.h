#pragma once
// The weather kinds: the one shared instance of each, and the kind each map type plays.

#include <memory>

class IWeather;

class WeatherFactory {
public:
    // The first call also makes the instance of every kind (WeatherInfo::weatherList).
    static WeatherFactory& getInstance();

    // The kind's shared instance, the same at every call; none for a value that is no kind.
    std::shared_ptr<IWeather> createWeather(int kind) const;
    // Plain: clouds; lava land: thunder; ridge: leaves; old battlefield: rain; snowfield:
    // snow; underground: bubbles; the desert and any other value: petals.
    int getMapWeatherId(int mapType) const;

    WeatherFactory();
};
