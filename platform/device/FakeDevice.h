/*
 * Setters fill the fields that the overrides answer from, and the overrides leave their requests
 * in fields that the getters show. The event methods go through the protected functions of Device,
 * so the real filtering applies: two deactivate() calls in a row reach the listener once.
 */
#pragma once
// A device for tests: everything it reports is set by the test, everything asked of
// it is recorded, and the test fires the device's events.

#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace qv {

class FakeDevice : public Device {
public:
    std::string language() const override { return language_; }
    ScreenSize resolution() const override { return resolution_; }
    bool hasTouch() const override { return touch_; }
    // Keeps the latest request only, not how often it was made.
    void keepAwake(bool on) override { awake_ = on; }
    void lockLandscape() override { landscapeLocked_ = true; }
    bool openUrl(const std::string& url) override {
        // Uses the same check as the SDL device, so a refused link returns false and leaves no
        // entry in openedUrls().
        if (!isOpenableUrl(url)) return false;
        openedUrls_.push_back(url);
        return true;
    }
    void setRenderQuality(RenderQuality quality) override { quality_ = quality; }
    RenderQuality renderQuality() const override { return quality_; }
    void reclaimMemory() override { ++reclaimCount_; }

    void setLanguage(std::string locale) { language_ = std::move(locale); }
    void setResolution(int width, int height) { resolution_ = ScreenSize{width, height}; }
    void setTouch(bool touch) { touch_ = touch; }

    // A new fake is already active, so this calls no listener until deactivate() has run.
    void activate() { becomeActive(); }
    void deactivate() { becomeInactive(); }
    void pressKey(DeviceKey key) { reportKey(key); }
    void pressClose() { reportCloseRequest(); }

    bool keptAwake() const { return awake_; }
    bool landscapeLocked() const { return landscapeLocked_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    int reclaimCount() const { return reclaimCount_; }

private:
    std::string language_ = "en-US";
    ScreenSize resolution_{1136, 640};
    bool touch_ = false;
    bool awake_ = false;
    bool landscapeLocked_ = false;
    RenderQuality quality_ = RenderQuality::High;
    std::vector<std::string> openedUrls_;
    int reclaimCount_ = 0;
};

}  // namespace qv
