#pragma once
// Every shown text comes from the bundle of the current language, looked up by key.

#include <string>
#include <string_view>
#include <vector>

class ResourceUtil {
public:
    static constexpr const char* LANGUE_EN = "en";
    static constexpr const char* LANGUE_ZH = "zh";
    static constexpr const char* LANGUE_TW_ZH = "tw";

    // The code whose bundle the next lookups use.
    static void language(std::string code) { language_ = std::move(code); }
    static const std::string& language() { return language_; }

    // The code a device language selects: only the exact "zh-CN" and "zh-TW" pick Chinese.
    static std::string codeForDeviceLanguage(std::string_view deviceLanguage);

    // The text of a key in the current language, with the parameters put in.
    static std::string getString(std::string_view key, const std::vector<std::string>& parameters = {});
    static std::string getLanguageStr(std::string_view key) { return getString(key); }
    static std::string getLanguageValue(std::string_view key, std::string value) {
        return getString(key, {std::move(value)});
    }

private:
    // Follows the initial language setting until start-up reads the device.
    inline static std::string language_ = LANGUE_ZH;
};
