/*
 * Keeps the stored language code and the text lookups in step: the start-up choice, mapped from
 * the device's language, goes through the same setter as later changes.
 */
#include "engine/conf/SettingsConfig.h"

#include "engine/utils/ResourceUtil.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

void SettingsConfig::setLangueString(std::string code) {
    langueString_ = std::move(code);
    ResourceUtil::language(langueString_);
    qv::log::step("language " + langueString_);
}

void SettingsConfig::initLanguage() {
    qv::Device* device = qv::context().device;
    setLangueString(ResourceUtil::codeForDeviceLanguage(device ? device->language() : std::string()));
}
