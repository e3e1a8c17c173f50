#include "engine/conf/SettingsConfig.h"

#include "engine/utils/ResourceUtil.h"

void SettingsConfig::setLangueString(std::string code) {
    langueString_ = std::move(code);
    ResourceUtil::language(langueString_);
}

void SettingsConfig::initLanguage() {
    // The device's language comes with the device service.
    setLangueString(ResourceUtil::codeForDeviceLanguage(""));
}
