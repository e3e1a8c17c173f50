#pragma once
// The device as SDL sees it. The host's event pump hands every SDL event to
// handleEvent first; what it consumes goes no further.

#include <string>

#include "platform/device/Device.h"

union SDL_Event;

namespace qv {

class SdlDevice : public Device {
public:
    // languageOverride: the --lang value ("en", "zh", "tw"), empty for the system's.
    explicit SdlDevice(std::string languageOverride = {});

    std::string language() const override;
    ScreenSize resolution() const override;
    bool hasTouch() const override;
    void keepAwake(bool on) override;
    // A hint SDL reads when it makes the window: call it before.
    void lockLandscape() override;
    // Without opensLinks (headless runs) an acceptable link is only reported as opened.
    bool openUrl(const std::string& url) override;
    void opensLinks(bool on) { opensLinks_ = on; }
    void setRenderQuality(RenderQuality quality) override;
    RenderQuality renderQuality() const override { return quality_; }
    void reclaimMemory() override {}

    // True when the event was the device's: focus, background and foreground, the
    // Back and Home keys, closing the window.
    bool handleEvent(const SDL_Event& event);

private:
    std::string override_;
    RenderQuality quality_ = RenderQuality::High;
    bool opensLinks_ = true;
};

}  // namespace qv
