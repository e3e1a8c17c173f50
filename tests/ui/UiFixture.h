#pragma once
// The runtime of fakes plus what widgets need besides: the real font (labels measure
// their text), an in-memory assets folder delivering on later turns, and the main view
// with its two layers on the stage. Pointer helpers inject input through the stage.

#include "engine/RuntimeFixture.h"
#include "platform/assets/FakeAssetLoader.h"
#include "platform/text/FontLibrary.h"

#include <string>

class UiFixture : public RuntimeFixture {
protected:
    UiFixture() : assets(&loop) {
        std::string error;
        fontsOpen = fonts.open("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", &error);
        EXPECT_TRUE(fontsOpen) << error;
        ctx.fonts = &fonts;
        ctx.assets = &assets;
        ViewManager::initLayers(*stage);
    }

    void press(double x, double y) { stage->handlePointer(qv::PointerPhase::Press, x, y); }
    void move(double x, double y) { stage->handlePointer(qv::PointerPhase::Move, x, y); }
    void release(double x, double y) { stage->handlePointer(qv::PointerPhase::Release, x, y); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // One frame at 50 frames per second.
    void frame() { runFor(20); }

    // Interface sounds played so far (the click of buttons and tabs).
    int clickSounds() const {
        int n = 0;
        for (const auto& call : sound.calls())
            if (call.rfind("playEffect " + SoundManager::buttonClickSound + " ", 0) == 0) ++n;
        return n;
    }

    qv::FontLibrary fonts;
    qv::FakeAssetLoader assets;
    bool fontsOpen = false;
};
