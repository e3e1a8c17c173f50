#pragma once
// Hands the built-in sounds to the sound system, each once per sound system, when it is
// first played: the conversion to the output's format takes a fraction of a millisecond,
// so the sound still starts in the frame that asked for it.

#include <string>

class BuiltinSounds {
public:
    // Registers the sound of that name with the context's sound system unless done already;
    // false (with one diagnostic) when the program was built without it or the sound cannot
    // be read, and false without one when the game runs silently.
    static bool prepare(const std::string& name);
};
