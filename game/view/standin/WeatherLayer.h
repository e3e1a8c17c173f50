#pragma once
// Temporary stand-in for the weather over the battlefield, which the weather change
// replaces: a layer that takes no input and counts the starts and stops of its cycle.

#include "platform/display/Container.h"

#include <memory>

class WeatherLayer : public qv::Container {
public:
    static std::shared_ptr<WeatherLayer> create() {
        auto layer = std::make_shared<WeatherLayer>();
        layer->setMouseEnabled(false);
        layer->setMouseChildren(false);
        return layer;
    }
    void startDelayTimer() { ++starts; }
    void stopDelayTimer() { ++stops; }
    int starts = 0, stops = 0;
};
