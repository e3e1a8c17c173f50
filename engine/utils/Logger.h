#pragma once
// The one logging entry point of the game's rules, and it writes nothing: failures that
// the rules swallow stay silent. The program's own diagnostics (bad data, failed loads)
// go to stderr through qv::log::diagnostic instead.

class Logger {
public:
    template <class... Values>
    static void info(const Values&...) {}
};
