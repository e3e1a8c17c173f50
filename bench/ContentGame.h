#pragma once
// The game's data from the content set in build/assets, read into the registries, with a
// runtime of fakes around it whose pictures come from the real files (the file loader on a
// manual clock): what the stage-load and battlefield benchmarks stand on.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/FileAssetLoader.h"
#include "platform/bundle/TextBundles.h"
#include "platform/core/Context.h"
#include "platform/core/Random.h"
#include "platform/device/FakeDevice.h"
#include "platform/display/Stage.h"
#include "platform/display/Tweener.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"
#include "platform/sound/RecordingSoundSystem.h"
#include "platform/store/MemoryStore.h"

namespace bench {

class ContentGame {
public:
    // Installs the runtime and reads the data files; ok() says whether they could be read.
    ContentGame();
    ~ContentGame();
    ContentGame(const ContentGame&) = delete;
    ContentGame& operator=(const ContentGame&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Stage 1's spawn lists, as its battle flow builds them for a new profile.
    void prepareStageOne();
    // Empties the frame cache and runs stage 1's battle preload to its end; false when it
    // did not finish.
    bool preloadStageOne();

    qv::Stage& stage() { return *stage_; }
    // Runs the game's clock on by that many ms.
    void runFor(std::int64_t ms) { loop_.runUntil(clock_.nowMs() + ms); }

private:
    qv::ManualClock clock_;
    qv::EventLoop loop_;
    qv::Tweener tweens_;
    qv::Random random_;
    qv::TextBundles texts_;
    qv::RecordingSoundSystem sound_;
    qv::FakeDevice device_;
    qv::MemoryStore store_;
    qv::FileAssetLoader assets_;
    std::shared_ptr<qv::Stage> stage_;
    qv::Context ctx_;
    qv::Context* previous_ = nullptr;
    std::string error_;
};

}  // namespace bench
