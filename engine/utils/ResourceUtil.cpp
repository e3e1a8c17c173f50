#include "engine/utils/ResourceUtil.h"

#include "platform/core/Context.h"

std::string ResourceUtil::codeForDeviceLanguage(std::string_view deviceLanguage) {
    if (deviceLanguage == "zh-CN") return LANGUE_ZH;
    if (deviceLanguage == "zh-TW") return LANGUE_TW_ZH;
    return LANGUE_EN;
}

std::string ResourceUtil::getString(std::string_view key, const std::vector<std::string>& parameters) {
    // Until the text bundles are reachable, the key stands for its text.
    (void)parameters;
    return std::string(key);
}
