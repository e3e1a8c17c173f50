#pragma once
// The language and the two display switches, for this run only (nothing here is saved).

#include <string>

class SettingsConfig {
public:
    // The current language code; setting it also switches the text lookups at once.
    static const std::string& getLangueString() { return langueString_; }
    static void setLangueString(std::string code);

    // Visual effects: the afterimage trail and, with the weather switch, the weather cycle.
    // Start-up turns it off on small screens.
    inline static bool effectOpenStutas = true;
    // Weather is created only while this is on; nothing changes it.
    inline static bool weatherOpenStutas = true;

    // Picks the language from the device (once, at start-up).
    static void initLanguage();

private:
    inline static std::string langueString_ = "zh";
};
