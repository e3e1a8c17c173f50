/*
 * Turns marked-up or plain text into runs of styled text. parseHtmlText scans once from left to
 * right, handing tags to parseTag and entities to parseEntity; whatever they refuse stays in the
 * text. A stack of open elements remembers the style to restore at each closing tag. Both entry
 * points write through RunBuilder, which merges neighbours of equal style, and send literal text
 * through appendNormalisingBreaks first.
 */
#include "platform/text/HtmlText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace qv {

namespace {

// Sizes outside this range are typing mistakes; they would only make huge or invisible faces.
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

struct Attribute {
    std::string name;
    std::string value;
};

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::vector<Attribute> attributes;
};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The cast matters: bytes of UTF-8 text can be negative as char, and the cctype functions are
// undefined for such values.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The inside of <...>; nullopt when it is not a tag, so the '<' shows as text.
std::optional<Tag> parseTag(std::string_view inner) {
    Tag tag;
    std::size_t i = 0;
    if (i < inner.size() && inner[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // A letter must follow the '<' or "</" directly, so "<3" and "a < b" remain text.
    if (i >= inner.size() || !std::isalpha(static_cast<unsigned char>(inner[i]))) return std::nullopt;
    const std::size_t nameStart = i;
    while (i < inner.size() && isNameChar(inner[i])) ++i;
    tag.name = lower(inner.substr(nameStart, i - nameStart));
    while (true) {
        while (i < inner.size() && isBlank(inner[i])) ++i;
        if (i >= inner.size()) return tag;
        if (inner[i] == '/' && i + 1 == inner.size()) return tag;  // <br/>
        // A character that cannot start an attribute name rejects the whole tag, not just that
        // attribute.
        if (!isNameChar(inner[i])) return std::nullopt;
        Attribute attribute;
        const std::size_t attrStart = i;
        while (i < inner.size() && isNameChar(inner[i])) ++i;
        attribute.name = lower(inner.substr(attrStart, i - attrStart));
        while (i < inner.size() && isBlank(inner[i])) ++i;
        // An attribute without '=' is kept with an empty value, while '=' with nothing after it
        // rejects the tag.
        if (i < inner.size() && inner[i] == '=') {
            ++i;
            while (i < inner.size() && isBlank(inner[i])) ++i;
            if (i >= inner.size()) return std::nullopt;
            if (inner[i] == '\'' || inner[i] == '"') {
                const char quote = inner[i++];
                const std::size_t end = inner.find(quote, i);
                if (end == std::string_view::npos) return std::nullopt;
                attribute.value = std::string(inner.substr(i, end - i));
                i = end + 1;
            } else {
                // An unquoted value runs to the next blank, or to a slash that is the last
                // character: "size=20/" gives 20, while a slash further in belongs to the value.
                const std::size_t valueStart = i;
                while (i < inner.size() && !isBlank(inner[i]) && !(inner[i] == '/' && i + 1 == inner.size())) ++i;
                attribute.value = std::string(inner.substr(valueStart, i - valueStart));
            }
        }
        tag.attributes.push_back(std::move(attribute));
    }
}

// Accepts a '#' or "0x" prefix followed by three or six hex digits; anything else gives nullopt
// and the caller keeps its colour. With three digits, "#f80" grows as 0xff, 0xff88, 0xff8800.
std::optional<std::uint32_t> parseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') value.remove_prefix(1);
    else if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) value.remove_prefix(2);
    else return std::nullopt;
    if (value.size() != 6 && value.size() != 3) return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : value) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const std::uint32_t digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
        rgb = (rgb << 4) | digit;
        if (value.size() == 3) rgb = (rgb << 4) | digit;  // #RGB doubles each digit
    }
    return rgb;
}

// A signed value is relative to the current size and an unsigned one replaces it, both clamped to
// the allowed range. From 12, "+4" gives 16, "-20" gives -8 and so 1, and "9999" gives 512.
std::optional<int> parseSize(std::string_view value, int current) {
    int sign = 0;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        sign = value.front() == '+' ? 1 : -1;
        value.remove_prefix(1);
    }
    // Four digits at most keep the sum below far from overflowing an int; a bare sign is refused
    // too.
    if (value.empty() || value.size() > 4) return std::nullopt;
    int number = 0;
    for (char c : value) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        number = number * 10 + (c - '0');
    }
    const int size = sign == 0 ? number : current + sign * number;
    return std::clamp(size, kMinSize, kMaxSize);
}

// The entity starting at '&' (text[pos]); nullopt when it is none we know.
std::optional<char32_t> parseEntity(std::string_view text, std::size_t pos, std::size_t& length) {
    const std::size_t semicolon = text.find(';', pos + 1);
    // The limit leaves room for nine characters between '&' and ';', enough for "#x10FFFF", and
    // keeps a plain ampersand from pairing with a distant semicolon.
    if (semicolon == std::string_view::npos || semicolon - pos > 10) return std::nullopt;
    const std::string_view name = text.substr(pos + 1, semicolon - pos - 1);
    // Set before the name is recognised, so the caller may use length only when a code point comes
    // back.
    length = semicolon - pos + 1;
    static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}};
    for (const auto& [entity, cp] : kNamed)
        if (name == entity) return cp;
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    char32_t cp = 0;
    for (char c : digits) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (hex ? !std::isxdigit(u) : !std::isdigit(u)) return std::nullopt;
        const char32_t digit = std::isdigit(u) ? c - '0' : (std::tolower(u) - 'a' + 10);
        cp = cp * (hex ? 16 : 10) + digit;
        // Checking after each digit also prevents wrap-around: cp is at most 0x10FFFF before the
        // next multiplication, which fits in 32 bits even times 16.
        if (cp > 0x10FFFF) return std::nullopt;
    }
    // Zero and the surrogate range are not characters that can be encoded as text, so such an
    // entity is shown as written.
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

// Keeps two rules for the list it fills: no run is empty, and no two neighbours share a style. It
// holds a reference, so the vector must outlive it.
class RunBuilder {
public:
    explicit RunBuilder(std::vector<StyledRun>& runs) : runs_(runs) {}

    void append(std::string_view text, const TextStyle& style) {
        if (text.empty()) return;
        if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({std::string(), style});
        runs_.back().text += text;
    }

private:
    std::vector<StyledRun>& runs_;
};

// Appends text with every "\r\n" and lone "\r" turned into '\n'.
void appendNormalisingBreaks(RunBuilder& out, std::string_view text, const TextStyle& style) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') continue;
        out.append(text.substr(start, i - start), style);
        out.append("\n", style);
        // Skips the '\n' of a pair so that it counts as one break: "a\r\nb" appends "a", "\n" and,
        // from index 3, "b".
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    out.append(text.substr(start), style);
}

struct OpenElement {
    std::string name;
    TextStyle outer;  // the style to return to when it closes
};

}  // namespace

std::vector<StyledRun> plainTextRuns(std::string_view text, const TextStyle& base) {
    std::vector<StyledRun> runs;
    RunBuilder out(runs);
    appendNormalisingBreaks(out, text, base);
    return runs;
}

std::vector<StyledRun> parseHtmlText(std::string_view html, const TextStyle& base) {
    std::vector<StyledRun> runs;
    RunBuilder out(runs);
    std::vector<OpenElement> open;
    TextStyle style = base;
    std::size_t textStart = 0;
    std::size_t i = 0;
    // Writes the pending text, from textStart up to end, in the current style. It must run before
    // style changes, or text ahead of a tag would take the style the tag sets.
    const auto flushText = [&](std::size_t end) {
        appendNormalisingBreaks(out, html.substr(textStart, end - textStart), style);
    };

    while (i < html.size()) {
        const char c = html[i];
        if (c == '&') {
            std::size_t length = 0;
            if (const auto cp = parseEntity(html, i, length)) {
                flushText(i);
                std::string decoded;
                utf8::append(decoded, *cp);
                // The decoded character goes straight to the output and is not scanned again, so
                // "&lt;b>" shows "<b>" and opens nothing.
                out.append(decoded, style);
                i += length;
                textStart = i;
                continue;
            }
            ++i;
            continue;
        }
        if (c != '<') {
            ++i;
            continue;
        }
        const std::size_t close = html.find('>', i + 1);
        const std::optional<Tag> tag =
            close == std::string_view::npos ? std::nullopt : parseTag(html.substr(i + 1, close - i - 1));
        if (!tag) {
            // Moving on by one character, not past the '>', lets a real tag further on be found:
            // in "a < b <br>" the first '<' is text and the break still works.
            ++i;  // a stray '<' stays in the text
            continue;
        }
        flushText(i);
        i = close + 1;
        textStart = i;

        if (tag->name == "br") {
            if (!tag->closing) out.append("\n", style);
            continue;
        }
        const bool styling = tag->name == "font" || tag->name == "b" || tag->name == "strong";
        if (!styling) continue;
        if (tag->closing) {
            // Closing an element also closes whatever was left open inside it;
            // a closing tag with nothing to close is ignored.
            const auto match = std::find_if(open.rbegin(), open.rend(),
                                            [&](const OpenElement& e) { return e.name == tag->name; });
            if (match == open.rend()) continue;
            // In "<font><b>x</font>" the match is the font element, so its outer style returns and
            // both entries go. The style is copied before the erase invalidates match, and
            // std::prev(match.base()) is the forward iterator to the same element.
            style = match->outer;
            open.erase(std::prev(match.base()), open.end());
            continue;
        }
        // Pushed before the attributes apply, so it saves the surrounding style. A font tag with
        // no usable attribute is pushed as well, so that its closing tag finds its own entry.
        open.push_back({tag->name, style});
        if (tag->name == "font") {
            for (const Attribute& attribute : tag->attributes) {
                if (attribute.name == "color") {
                    if (const auto rgb = parseColor(attribute.value)) style.color = *rgb;
                } else if (attribute.name == "size") {
                    // Relative sizes build on the enclosing element: from 12, two nested "+2" tags
                    // give 14 and then 16.
                    if (const auto size = parseSize(attribute.value, style.size)) style.size = *size;
                }
            }
        } else {
            style.bold = true;
        }
    }
    flushText(html.size());
    return runs;
}

}  // namespace qv
