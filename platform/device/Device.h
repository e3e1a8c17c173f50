#pragma once
// What the game asks of the device: its language and screen, touch, staying awake,
// landscape only, links, render quality; and what the device tells the game: the
// program was activated or deactivated, Back or Home was pressed, the window's close
// button was pressed.
//
// Activation and deactivation are reported on changes only: a phone that sends both
// "focus lost" and "entering background" deactivates the game once.

#include <functional>
#include <string>

namespace qv {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

enum class DeviceKey { Back, Home };

enum class RenderQuality { Low, High };

class Device {
public:
    virtual ~Device() = default;

    // The device language as "zh-CN", "zh-TW", "en-US" (language, then region when
    // there is one); empty when the system names none.
    virtual std::string language() const = 0;
    virtual ScreenSize resolution() const = 0;
    virtual bool hasTouch() const = 0;
    virtual void keepAwake(bool on) = 0;
    // Only the two landscape orientations; portrait either way up is refused.
    virtual void lockLandscape() = 0;
    // Opens an http or https link in the browser; false when refused or it failed.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void setRenderQuality(RenderQuality quality) = 0;
    virtual RenderQuality renderQuality() const = 0;
    // A request to give free memory back; nothing to do where memory is released at once.
    virtual void reclaimMemory() = 0;

    void setOnActivate(std::function<void()> listener) { onActivate_ = std::move(listener); }
    void setOnDeactivate(std::function<void()> listener) { onDeactivate_ = std::move(listener); }
    void setOnKey(std::function<void(DeviceKey)> listener) { onKey_ = std::move(listener); }
    void setOnCloseRequest(std::function<void()> listener) { onCloseRequest_ = std::move(listener); }

    bool active() const { return active_; }

protected:
    // Each calls its listener through a copy, so a listener may replace itself.
    void becomeActive();
    void becomeInactive();
    void reportKey(DeviceKey key);
    void reportCloseRequest();

private:
    std::function<void()> onActivate_;
    std::function<void()> onDeactivate_;
    std::function<void(DeviceKey)> onKey_;
    std::function<void()> onCloseRequest_;
    bool active_ = true;
};

// "zh" + "CN" gives "zh-CN"; without a region, the language alone.
std::string localeName(const char* language, const char* region);
// The --lang override: "en", "zh" and "tw" stand for "en-US", "zh-CN" and "zh-TW";
// anything else for no override (empty).
std::string localeForLanguageOverride(const std::string& code);
// Only plain web links leave the game: http or https, no blanks or control characters.
bool isOpenableUrl(const std::string& url);

}  // namespace qv
