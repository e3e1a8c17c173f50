#pragma once
// The services of the runtime, installed once at start-up (or by a test) and reached
// from everywhere through qv::context(). Each service has a real implementation and a
// fake; nothing here knows which one it holds.

namespace qv {

class Clock;
class EventLoop;
class Random;
class Stage;
class Renderer;
class AssetLoader;
class Store;
class SoundSystem;
class Device;
class TextBundles;
class FontLibrary;
class Tweener;

struct Context {
    Clock* clock = nullptr;
    EventLoop* loop = nullptr;
    Random* random = nullptr;
    Stage* stage = nullptr;
    Renderer* renderer = nullptr;
    AssetLoader* assets = nullptr;
    Store* store = nullptr;
    SoundSystem* sound = nullptr;
    Device* device = nullptr;
    TextBundles* texts = nullptr;
    FontLibrary* fonts = nullptr;
    Tweener* tweens = nullptr;     // the one tween engine, stepped on the loop's frame event
};

// The installed context. Calling it before anything was installed is a programming error.
Context& context();
// Installs a context (not owned); returns the previous one so a test can restore it.
Context* installContext(Context* ctx);

}  // namespace qv
