#pragma once
// Brings the runtime up around the game: SDL, the window and renderer, the clock and
// event loop, the stage, the services, and the one context that holds them. It also
// owns the input side of the loop: SDL's events, mapped to design coordinates here and
// nowhere else, and the input of a --script.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/PixelBuffer.h"
#include "platform/core/Random.h"
#include "platform/host/Options.h"
#include "platform/host/Script.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace qv {

class Clock;
class EventLoop;
class Stage;
class Tweener;
class SdlRenderer;
class FontLibrary;
struct HostServices;

class Host {
public:
    explicit Host(Options options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Brings everything up and installs the context. Returns 0, or the exit code the
    // program should end with (1: missing assets or font, or SDL failed; 2: bad script).
    int start();

    Context& context() { return context_; }
    const Options& options() const { return options_; }
    const std::string& assetsDir() const { return assetsDir_; }
    Stage& stage() { return *stage_; }

    // Runs the loop until something quits (or --run-for ends it), writes the
    // screenshot of the screen as it stands then, and returns the exit code.
    int run();

private:
    bool startSdl(std::string& error);
    bool startServices(std::string& error);
    bool loadScript(std::string& error);
    void scheduleScript();
    void pollInput();
    void handleSdlEvent(const SDL_Event& event);
    void sendKey(int keycode);
    void draw();
    // Whether every frame is drawn, or only those a screenshot shows.
    bool drawsEveryFrame() const;
    // Reads the frame just drawn into every screenshot asked for.
    void writePendingShots();
    // Window coordinates to design coordinates: the stage is stretched to the window
    // on each axis by its own factor.
    void toDesign(int windowX, int windowY, double& x, double& y) const;

    Options options_;
    std::string assetsDir_;
    std::string dataDir_;
    Context context_;
    Context* previousContext_ = nullptr;
    Random random_;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    bool sdlStarted_ = false;

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<EventLoop> loop_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<Tweener> tweens_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<HostServices> services_;

    std::vector<ScriptEvent> script_;
    std::vector<std::string> pendingShots_;
    std::int64_t primaryFinger_ = -1;
};

}  // namespace qv
