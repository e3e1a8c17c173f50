// build/quorvane: parses the command line, brings up the runtime and runs the game.

#include <cstdio>
#include <string>
#include <vector>

#include "Quorvane.h"
#include "platform/host/Host.h"
#include "platform/host/Options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const qv::ParsedOptions parsed = qv::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quorvane: %s\n%s\n", parsed.error.c_str(), qv::usageLine());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", qv::helpText().c_str());
        return 0;
    }
    if (parsed.options.version) {
        std::printf("quorvane %s\n", QUORVANE_VERSION);
        return 0;
    }

    qv::Host host(parsed.options);
    if (const int code = host.start(); code != 0) return code;
    // The application object joins the stage and runs the start-up sequence; it lives
    // as long as the loop runs.
    auto app = std::make_shared<Quorvane>();
    app->start();
    return host.run();
}
