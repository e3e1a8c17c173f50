#pragma once
// A full screen with weather over it (the main menu, the battle view): while it is the
// current screen, the weather spawns into its layer.

#include <memory>

class WeatherLayer;

class WeatherHost {
public:
    virtual ~WeatherHost() = default;
    std::shared_ptr<WeatherLayer> weatherLayer;
};
