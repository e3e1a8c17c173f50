/*
 * Picks a bundle code for a device language and fetches texts, moving the shared bundles to the
 * chosen language only when a text is asked for.
 */
#include "engine/utils/ResourceUtil.h"

#include "platform/bundle/TextBundles.h"
#include "platform/core/Context.h"

std::string ResourceUtil::codeForDeviceLanguage(std::string_view deviceLanguage) {
    if (deviceLanguage == "zh-CN") return LANGUE_ZH;
    if (deviceLanguage == "zh-TW") return LANGUE_TW_ZH;
    return LANGUE_EN;
}

std::string ResourceUtil::getString(std::string_view key, const std::vector<std::string>& parameters) {
    qv::TextBundles* texts = qv::context().texts;
    // Without bundles the key itself stands in for the text.
    if (!texts) return std::string(key);
    if (texts->language() != language_) texts->setLanguage(language_);
    // A text holds at most one parameter.
    return parameters.empty() ? texts->text(key) : texts->text(key, parameters.front());
}
