#pragma once
// A runtime of fakes for the game layer's tests: a manual clock driving the loop, the
// stage, the tween engine, a seeded random source and the text bundles, installed as the
// context for the duration of a test. The application's static holders are reset around it,
// and the release hooks of cleared subtrees are installed afresh, as at start-up.

#include "engine/manager/DisposeHooks.h"
#include "engine/manager/SoundManager.h"
#include "engine/manager/ViewManager.h"
#include "engine/utils/SceneUtil.h"
#include "engine/utils/MyNumberUtil.h"
#include "platform/bundle/TextBundles.h"
#include "platform/core/Context.h"
#include "platform/core/Random.h"
#include "platform/device/FakeDevice.h"
#include "platform/display/Stage.h"
#include "platform/display/Tweener.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"
#include "platform/sound/RecordingSoundSystem.h"

#include <gtest/gtest.h>

#include <memory>

class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() : loop(clock), tweens(loop), random(1) {
        stage = qv::Stage::create(&loop);
        ctx.clock = &clock;
        ctx.loop = &loop;
        ctx.random = &random;
        ctx.stage = stage.get();
        ctx.tweens = &tweens;
        ctx.texts = &texts;
        ctx.sound = &sound;
        ctx.device = &device;
        previous_ = qv::installContext(&ctx);
        ViewManager::reset();
        SoundManager::reset();
        MyNumberUtil::Scripted::clear();
        DisposeHooks::install();
    }
    ~RuntimeFixture() override {
        ViewManager::reset();
        MyNumberUtil::Scripted::clear();
        tweens.killAll();
        SceneUtil::clearDisposeHooks();  // with any hook a test added, which may hold its locals
        qv::installContext(previous_);
    }

    // Runs everything due up to `ms` from now, that moment included.
    void runFor(std::int64_t ms) { loop.runUntil(clock.nowMs() + ms); }

    qv::ManualClock clock;
    qv::EventLoop loop;
    qv::Tweener tweens;
    qv::Random random;
    qv::TextBundles texts;
    qv::RecordingSoundSystem sound;
    qv::FakeDevice device;
    std::shared_ptr<qv::Stage> stage;
    qv::Context ctx;

private:
    qv::Context* previous_ = nullptr;
};
