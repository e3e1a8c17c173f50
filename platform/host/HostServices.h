#pragma once
// The services the host makes for the game, apart from the loop, stage and renderer:
// assets, the profile store, sound, the device and the text bundles.

#include <memory>
#include <string>

#include "platform/host/Options.h"

union SDL_Event;

namespace qv {

struct Context;
class AssetLoader;
class Store;
class SoundSystem;
class Device;
class SdlDevice;
class TextBundles;
class EventLoop;

struct HostServices {
    std::unique_ptr<AssetLoader> assets;
    std::unique_ptr<Store> store;
    std::unique_ptr<SoundSystem> sound;
    std::unique_ptr<SdlDevice> device;
    std::unique_ptr<TextBundles> texts;

    HostServices();
    ~HostServices();

    // Makes every service and puts it into the context; false with error set when one
    // the game cannot do without fails.
    bool start(const Options& options, const std::string& assetsDir, EventLoop& loop, Context& context,
               std::string& error);

    // Gives the device the first look at an SDL event; true when it took it.
    bool handleEvent(const SDL_Event& event);
};

}  // namespace qv
