/*
 * Turns the argument list into an Options value in one pass from left to right, stopping at the
 * first argument it cannot accept. Each option that takes a value pulls the next argument through
 * a small lambda, and numbers must be used up to their last character. A repeated option
 * overwrites the earlier value, so the last one counts. On failure the caller gets the error text
 * together with the options read up to then, so it has to test the error first.
 */
#include "platform/host/Options.h"

#include <charconv>

namespace qv {
namespace {

// Accepts digits only to the very end of the text: "12ms" stops at 'm' and is refused, as are "+5"
// and " 5", which from_chars does not read. A number too large for T fails through ec. The out
// value may have been written even when the result is false.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, int& w, int& h) {
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is not wholly a number.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384;
}

}  // namespace

const char* usageLine() {
    return "usage: quorvane [--assets DIR] [--data-dir DIR] [--lang en|zh|tw] [--window WxH] [--headless] "
           "[--simulate] [--draw-all] [--run-for MS] [--script FILE] [--screenshot FILE] [--seed N] [--verbose] [--help] "
           "[--version]";
}

std::string helpText() {
    return std::string(usageLine()) +
           "\n\n"
           "  --assets DIR       the assets folder (default: \"assets\" beside the binary)\n"
           "  --data-dir DIR     where the player's profile is kept (default: the user's data folder)\n"
           "  --lang CODE        play as if the device language were en, zh (zh-CN) or tw (zh-TW)\n"
           "  --window WxH       window size; the 1136x640 design screen is stretched to it\n"
           "  --headless         no visible window and no sound card (SDL's dummy drivers)\n"
           "  --simulate         game time runs on a manual clock as fast as the machine allows\n"
           "  --draw-all         draw every frame under --headless --simulate, not only those shown\n"
           "  --run-for MS       end with exit code 0 after MS milliseconds of game time\n"
           "  --script FILE      play input at given game times (see README)\n"
           "  --screenshot FILE  write a PNG of the screen at exit\n"
           "  --seed N           seed the game's random source\n"
           "  --verbose          trace notable steps on stderr as \"[MS] WORDS\"\n"
           "  --help, --version\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    // Returns a copy of the whole result, so each error branch can report and leave in one
    // statement.
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances the outer loop's index, so the value is not read again as an option. It takes
        // the next argument whatever it looks like: after --assets, "--headless" becomes the
        // folder name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--simulate") {
            o.simulate = true;
        } else if (arg == "--draw-all") {
            o.drawAll = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--assets") {
            if (!value(o.assetsDir) || o.assetsDir.empty()) return fail("--assets needs a folder");
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--lang") {
            if (!value(o.lang) || (o.lang != "en" && o.lang != "zh" && o.lang != "tw"))
                return fail("--lang takes en, zh or tw");
        } else if (arg == "--window") {
            if (!value(v) || !parseSize(v, o.windowWidth, o.windowHeight))
                return fail("--window takes a size like 1280x720");
        } else if (arg == "--run-for") {
            // Parsed into a local first, so runForMs stays unset unless the number is good. Zero
            // is accepted and differs from unset.
            std::int64_t ms = 0;
            if (!value(v) || !parseNumber(v, ms) || ms < 0) return fail("--run-for takes milliseconds");
            o.runForMs = ms;
        } else if (arg == "--script") {
            if (!value(o.scriptFile) || o.scriptFile.empty()) return fail("--script needs a file");
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile) || o.screenshotFile.empty()) return fail("--screenshot needs a file");
        } else if (arg == "--seed") {
            if (!value(v) || !parseNumber(v, o.seed)) return fail("--seed takes a whole number");
            // Tells "--seed 0" apart from no seed at all, since the seed field is 0 in both cases.
            o.seedGiven = true;
        } else {
            return fail("unknown argument '" + arg + "'");
        }
    }
    return result;
}

}  // namespace qv
