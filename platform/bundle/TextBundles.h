#pragma once
// The interface texts of the three languages, "en", "zh" and "tw": one bundle per
// language, each a JSON object from key to text. A text may hold one parameter,
// written {0} where the value goes.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

class TextBundles {
public:
    // Replaces the bundle of a language code by a JSON object of texts. False (and
    // error names the fault) when the text is not such an object; the old bundle stays.
    bool load(const std::string& code, std::string_view jsonText, std::string* error = nullptr);

    // The language whose bundle the lookups use from now on.
    void setLanguage(std::string code) { language_ = std::move(code); }
    const std::string& language() const { return language_; }

    // The key's text in the current language. A missing key answers with the key itself
    // and writes one diagnostic, the first time it is missed in that language.
    std::string text(std::string_view key) const;
    // The same with the one parameter put in place of {0}.
    std::string text(std::string_view key, std::string_view parameter) const;

    bool has(const std::string& code, std::string_view key) const;
    // Every key of a bundle, in key order.
    std::vector<std::string> keys(const std::string& code) const;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>> bundles_;
    std::string language_ = "zh";
    mutable std::set<std::pair<std::string, std::string>> reported_;
};

// Puts the parameter in place of every {0} of a text.
std::string fillParameter(std::string_view text, std::string_view parameter);

}  // namespace qv
