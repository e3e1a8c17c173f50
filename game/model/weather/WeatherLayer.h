#pragma once
// The weather over a screen's scene, on the design screen (it does not scroll). It runs a
// cycle of 100 s: at each tick the weather of the current stage's map type spawns for a
// random 60 to 80 s, then rests. Spawning itself is the drawn-effects facade's, shared by
// every layer; the layer only starts and stops runs.
//
// Made by create(), which starts the cycle; it stops for good when the layer leaves its
// parent, and the host makes a new layer the next time it builds. Nothing in it takes input.

#include "engine/iface/ILayer.h"
#include "platform/display/Container.h"
#include "platform/loop/EventLoop.h"

#include <memory>

namespace qv {
class Timer;
}

class WeatherLayer : public qv::Container, public ILayer {
public:
    static constexpr int CYCLE_MS = 100000;
    static constexpr int RUN_MIN_MS = 60000;
    static constexpr int RUN_MAX_MS = 80000;

    WeatherLayer();
    ~WeatherLayer() override;
    static std::shared_ptr<WeatherLayer> create();

    // No content of its own: it only holds the particles.
    void addLayer() override {}
    // With the weather and effects switches both on: the cycle runs (a running one keeps
    // its phase) and one tick comes at once. Otherwise nothing.
    void startDelayTimer();
    // Stops the cycle, the spawning and the scheduled end of the run; quiet when idle.
    void stopDelayTimer();
    bool cycleRunning() const;

    std::unique_ptr<qv::Timer> delayTimer;
    qv::CallId tid = 0;  // the scheduled end of the current run

private:
    void cycleTick();
    void cancelStop();
    // Ends the current run's spawning, with its trace line.
    void endRun();

    qv::EventLoop* loop_;
    std::weak_ptr<const void> loopAlive_;  // a layer kept by a screen may outlive the loop
    bool removed_ = false;
};
