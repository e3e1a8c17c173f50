/*
 * Keeps one map of texts per language code and answers lookups from the map of the current
 * language. load() checks a whole JSON object before it replaces a bundle, and a failed lookup
 * falls back to the key and is remembered, so that it is reported once.
 */
#include "platform/bundle/TextBundles.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace qv {

namespace {
constexpr std::string_view kParameterMark = "{0}";
}

std::string fillParameter(std::string_view text, std::string_view parameter) {
    std::string filled;
    filled.reserve(text.size() + parameter.size());
    std::size_t from = 0;
    // The search resumes after each mark in the original text, so a {0} inside the parameter is
    // not filled again: "a{0}b{0}" with "x" gives "axbx".
    for (std::size_t at; (at = text.find(kParameterMark, from)) != std::string_view::npos; from = at + kParameterMark.size()) {
        filled.append(text.substr(from, at - from));
        filled.append(parameter);
    }
    filled.append(text.substr(from));
    return filled;
}

bool TextBundles::load(const std::string& code, std::string_view jsonText, std::string* error) {
    const auto fault = [&](std::string why) {
        if (error) *error = "text bundle \"" + code + "\": " + why;
        return false;
    };
    const nlohmann::json parsed = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return fault("not JSON");
    if (!parsed.is_object()) return fault("not an object of texts");
    // Built aside and moved in only when every value has proved to be a string, so a fault halfway
    // leaves the old bundle whole.
    std::map<std::string, std::string, std::less<>> bundle;
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string()) return fault("the value of \"" + key + "\" is not a text");
        bundle.emplace(key, value.get<std::string>());
    }
    bundles_[code] = std::move(bundle);
    return true;
}

std::string TextBundles::text(std::string_view key) const {
    if (const auto bundle = bundles_.find(language_); bundle != bundles_.end()) {
        if (const auto found = bundle->second.find(key); found != bundle->second.end()) return found->second;
    }
    // The insertion succeeds only for a new pair of language and key, so the same key missed in
    // another language is reported again.
    if (reported_.emplace(language_, std::string(key)).second) {
        log::diagnostic("no text for \"" + std::string(key) + "\" in language \"" + language_ + "\"");
    }
    return std::string(key);
}

std::string TextBundles::text(std::string_view key, std::string_view parameter) const {
    // A missing key is filled too: without {0} in it, it comes back unchanged.
    return fillParameter(text(key), parameter);
}

bool TextBundles::has(const std::string& code, std::string_view key) const {
    const auto bundle = bundles_.find(code);
    return bundle != bundles_.end() && bundle->second.find(key) != bundle->second.end();
}

std::vector<std::string> TextBundles::keys(const std::string& code) const {
    std::vector<std::string> names;
    if (const auto bundle = bundles_.find(code); bundle != bundles_.end()) {
        for (const auto& [key, text] : bundle->second) names.push_back(key);
    }
    return names;
}

}  // namespace qv
