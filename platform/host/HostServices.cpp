/*
 * Makes the services in a fixed order and points the shared context at each one as soon as it
 * exists, so a start that fails part way leaves the context holding those already made. This
 * object owns the services; the context gets plain pointers taken with get(), which are good only
 * as long as their owners here.
 */
#include "platform/host/HostServices.h"

#include <SDL.h>

#include "platform/assets/FileAssetLoader.h"
#include "platform/builtin/Builtin.h"
#include "platform/bundle/TextBundles.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/device/SdlDevice.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SdlSoundSystem.h"
#include "platform/store/FileStore.h"

namespace qv {

HostServices::HostServices() = default;
HostServices::~HostServices() = default;

bool HostServices::start(const Options& options, const std::string& assetsDir, EventLoop& loop, Context& context,
                         std::string& error) {
    // The close handler below captures the loop by reference, so the loop has to exist whenever
    // the device may call it.
    device = std::make_unique<SdlDevice>(options.lang);
    // Nobody sees a headless run: it starts no browser.
    device->opensLinks(!options.headless);
    // The window's close button ends the program; the game may listen for it itself.
    device->setOnCloseRequest([&loop] { loop.quit(0); });
    context.device = device.get();

    assets = std::make_unique<FileAssetLoader>(loop, assetsDir);
    context.assets = assets.get();

    sound = std::make_unique<SdlSoundSystem>(assetsDir);
    context.sound = sound.get();

    std::string folder = options.dataDir.empty() ? FileStore::defaultFolder() : options.dataDir;
    // The one check that fails the start.
    if (folder.empty()) {
        error = "there is no folder to keep the profile in (name one with --data-dir)";
        return false;
    }
    store = std::make_unique<FileStore>(folder);
    context.store = store.get();

    texts = std::make_unique<TextBundles>();
    for (const char* code : {"en", "zh", "tw"}) {
        // A bundle that is absent or does not load costs a diagnostic only: the other languages
        // are still tried and the start succeeds.
        std::string bundleError;
        const auto bytes = builtin::textBundle(code);
        if (bytes.empty()) {
            log::diagnostic(std::string("the text bundle '") + code + "' is not built in");
        } else if (!texts->load(code, builtin::asString(bytes), &bundleError)) {
            log::diagnostic(std::string("the text bundle '") + code + "' is damaged: " + bundleError);
        }
    }
    context.texts = texts.get();
    return true;
}

// Before start() has made the device this is false, so the caller keeps the event.
bool HostServices::handleEvent(const SDL_Event& event) { return device && device->handleEvent(event); }

}  // namespace qv
