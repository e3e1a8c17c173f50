#include "platform/host/Host.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/AssetPath.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/Tweener.h"
#include "platform/host/HostServices.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/RealClock.h"
#include "platform/render/PngFile.h"
#include "platform/render/SdlRenderer.h"
#include "platform/text/FontLibrary.h"

namespace qv {

namespace {

constexpr const char* kFontFile = "font/wqy-microhei.ttc";

// Pictures are large and short-lived while a stage loads, several decoded at once on the
// asset loader's threads. glibc's sliding threshold would soon keep blocks of their size in
// the heap of each thread, where freed ones stay resident; blocks this large are mapped
// and unmapped instead, so the memory a load needed goes back once it is done.
void keepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

Host::Host(Options options) : options_(std::move(options)) {}

Host::~Host() {
    // Whatever the game still holds goes before the services it might call on the way out.
    if (stage_) stage_->removeChildren();
    tweens_.reset();
    services_.reset();
    renderer_.reset();
    stage_.reset();
    fonts_.reset();
    loop_.reset();
    clock_.reset();
    installContext(previousContext_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        IMG_Quit();
        SDL_Quit();
    }
}

int Host::start() {
    keepLargeBlocksOutOfTheHeap();
    log::setVerbose(options_.verbose);
    random_.reseed(options_.seedGiven ? options_.seed : static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));

    assetsDir_ = options_.assetsDir.empty() ? defaultAssetsFolder() : options_.assetsDir;
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsDir_, ec)) {
        log::diagnostic("the assets folder " + assetsDir_ + " does not exist (build the game, or name it with --assets)");
        return 1;
    }

    std::string error;
    if (!loadScript(error)) {
        log::diagnostic(error);
        return 2;
    }
    if (!startSdl(error)) {
        log::diagnostic(error);
        return 1;
    }

    clock_ = options_.simulate ? std::unique_ptr<Clock>(std::make_unique<ManualClock>())
                               : std::unique_ptr<Clock>(std::make_unique<RealClock>());
    loop_ = std::make_unique<EventLoop>(*clock_);
    stage_ = Stage::create(loop_.get());
    tweens_ = std::make_unique<Tweener>(*loop_);
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);

    fonts_ = std::make_unique<FontLibrary>();
    if (!fonts_->open(assetsDir_ + "/" + kFontFile, &error)) {
        log::diagnostic(error);
        return 1;
    }

    context_.clock = clock_.get();
    context_.loop = loop_.get();
    context_.random = &random_;
    context_.stage = stage_.get();
    context_.renderer = renderer_.get();
    context_.fonts = fonts_.get();
    context_.tweens = tweens_.get();
    if (!startServices(error)) {
        log::diagnostic(error);
        return 1;
    }
    previousContext_ = installContext(&context_);

    loop_->setInputPoller([this] { pollInput(); });
    loop_->setDrawHandler([this] { draw(); });
    scheduleScript();
    if (options_.runForMs) {
        loop_->callLater(static_cast<double>(*options_.runForMs), [this] { loop_->quit(0); });
    }
    return 0;
}

bool Host::startSdl(std::string& error) {
    // Our own code reports the primary touch point as mouse input; SDL must not add its own copies.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // Naming a driver turns batching off unless asked for; it halves the cost of many sprites.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    IMG_Init(IMG_INIT_PNG);

    const Uint32 flags = options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                               options_.windowHeight, flags);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    const Uint32 rendererFlags = options_.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!sdlRenderer_ && !options_.headless) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool Host::loadScript(std::string& error) {
    if (options_.scriptFile.empty()) return true;
    std::ifstream in(options_.scriptFile, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + options_.scriptFile;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    ParsedScript parsed = parseScript(text.str());
    if (!parsed.error.empty()) {
        error = options_.scriptFile + ": " + parsed.error;
        return false;
    }
    script_ = std::move(parsed.events);
    return true;
}

void Host::scheduleScript() {
    const double frameMs = 1000.0 / loop_->frameRate();
    for (const ScriptEvent& e : script_) {
        switch (e.kind) {
            case ScriptEvent::Kind::Down:
                loop_->postInputAt(e.atMs, [this, e] { stage_->handlePointer(PointerPhase::Press, e.x, e.y); });
                break;
            case ScriptEvent::Kind::Move:
                loop_->postInputAt(e.atMs, [this, e] { stage_->handlePointer(PointerPhase::Move, e.x, e.y); });
                break;
            case ScriptEvent::Kind::Up:
                loop_->postInputAt(e.atMs, [this, e] { stage_->handlePointer(PointerPhase::Release, e.x, e.y); });
                break;
            case ScriptEvent::Kind::Tap:
                loop_->postInputAt(e.atMs, [this, e] { stage_->handlePointer(PointerPhase::Press, e.x, e.y); });
                loop_->postInputAt(e.atMs + static_cast<std::int64_t>(frameMs + 0.5),
                                   [this, e] { stage_->handlePointer(PointerPhase::Release, e.x, e.y); });
                break;
            case ScriptEvent::Kind::Key: {
                SDL_Keycode key = e.text == "back"   ? SDLK_AC_BACK
                                  : e.text == "home" ? SDLK_AC_HOME
                                                     : SDL_GetKeyFromName(e.text.c_str());
                if (key == SDLK_UNKNOWN) log::diagnostic("script line " + std::to_string(e.line) + ": unknown key " + e.text);
                loop_->postInputAt(e.atMs, [this, key] { sendKey(key); });
                break;
            }
            case ScriptEvent::Kind::Screenshot:
                loop_->postInputAt(e.atMs, [this, file = e.text] { pendingShots_.push_back(file); });
                break;
            case ScriptEvent::Kind::Quit:
                loop_->postInputAt(e.atMs, [this] { loop_->quit(0); });
                break;
        }
    }
}

void Host::sendKey(int keycode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = keycode;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    event.key.state = SDL_PRESSED;
    handleSdlEvent(event);
}

void Host::pollInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Input runs in the loop's input phase, like everything a player does.
        if (event.type == SDL_QUIT) {
            loop_->postInput([this] { loop_->quit(0); });
            continue;
        }
        loop_->postInput([this, event] { handleSdlEvent(event); });
    }
}

void Host::toDesign(int windowX, int windowY, double& x, double& y) const {
    int w = options_.windowWidth, h = options_.windowHeight;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    x = w > 0 ? windowX * static_cast<double>(Stage::DESIGN_WIDTH) / w : windowX;
    y = h > 0 ? windowY * static_cast<double>(Stage::DESIGN_HEIGHT) / h : windowY;
}

void Host::handleSdlEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
        renderer_->onDeviceReset();  // textures are made again from their pixels
        return;
    }
    if (services_ && services_->handleEvent(event)) return;
    double x = 0, y = 0;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            toDesign(event.button.x, event.button.y, x, y);
            stage_->handlePointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Press : PointerPhase::Release, x, y);
            break;
        case SDL_MOUSEMOTION:
            toDesign(event.motion.x, event.motion.y, x, y);
            stage_->handlePointer(PointerPhase::Move, x, y);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) stage_->handlePointerLeave();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come in normalised window coordinates.
            x = event.tfinger.x * Stage::DESIGN_WIDTH;
            y = event.tfinger.y * Stage::DESIGN_HEIGHT;
            const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN && primaryFinger_ < 0) primaryFinger_ = finger;
            const bool primary = finger == primaryFinger_;
            const PointerPhase phase = event.type == SDL_FINGERDOWN   ? PointerPhase::Press
                                       : event.type == SDL_FINGERUP ? PointerPhase::Release
                                                                    : PointerPhase::Move;
            stage_->handlePointer(phase, x, y, PointerSource::Touch, static_cast<int>(finger & 0x7fffffff), primary);
            if (event.type == SDL_FINGERUP && primary) primaryFinger_ = -1;
            break;
        }
        default:
            break;
    }
}

bool Host::drawsEveryFrame() const { return !(options_.headless && options_.simulate) || options_.drawAll; }

void Host::draw() {
    // Nobody sees a headless simulated run, and drawing is nearly all of its cost: only
    // the frames a screenshot shows are drawn. The turn around the draw is the same
    // either way, so nothing the game does can tell.
    if (pendingShots_.empty() && !drawsEveryFrame()) return;
    renderer_->draw(*stage_);
    writePendingShots();
    renderer_->present();
}

void Host::writePendingShots() {
    if (pendingShots_.empty()) return;
    const PixelBuffer frame = renderer_->readPixels();
    for (const std::string& file : pendingShots_) {
        if (frame.empty()) {
            log::diagnostic("no screenshot " + file + ": the screen could not be read");
            continue;
        }
        savePng(frame, file);  // names the file when it cannot be written
    }
    pendingShots_.clear();
}

int Host::run() {
    const int code = loop_->run();
    // The run may end part-way through a turn, after the last frame was drawn, and a
    // script's screenshot may still wait for its frame: both show the screen as it
    // stands at the end, drawn now, whether or not the frames before were drawn.
    if (!options_.screenshotFile.empty()) pendingShots_.push_back(options_.screenshotFile);
    if (!pendingShots_.empty()) {
        renderer_->draw(*stage_);
        writePendingShots();
    }
    return code;
}

}  // namespace qv

namespace qv {

bool Host::startServices(std::string& error) {
    services_ = std::make_unique<HostServices>();
    return services_->start(options_, assetsDir_, *loop_, context_, error);
}

}  // namespace qv
