/*
 * Passes device events on to the listeners and holds the text rules for locale names and links.
 * Activation is filtered by active_, which starts true; keys and close requests are not filtered.
 */
#include "platform/device/Device.h"

namespace qv {

void Device::becomeActive() {
    if (active_) return;
    // Set before the call, so a listener sees the new state and a nested report returns early.
    active_ = true;
    if (auto listener = onActivate_) listener();
}

void Device::becomeInactive() {
    if (!active_) return;
    active_ = false;
    if (auto listener = onDeactivate_) listener();
}

void Device::reportKey(DeviceKey key) {
    if (auto listener = onKey_) listener(key);
}

void Device::reportCloseRequest() {
    if (auto listener = onCloseRequest_) listener();
}

std::string localeName(const char* language, const char* region) {
    if (!language || !*language) return {};
    std::string name = language;
    if (region && *region) name += std::string("-") + region;
    return name;
}

std::string localeForLanguageOverride(const std::string& code) {
    if (code == "en") return "en-US";
    if (code == "zh") return "zh-CN";
    if (code == "tw") return "zh-TW";
    return {};
}

bool isOpenableUrl(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) return false;
    for (const char c : url) {
        // Without the cast, UTF-8 bytes would be negative where char is signed, and refused.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    }
    return url.find("://") + 3 < url.size();
}

}  // namespace qv
