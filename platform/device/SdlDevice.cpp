/*
 * Answers the device questions straight from SDL and translates SDL events into the reports of the
 * base class. Nothing is cached except the language override, the quality and the link switch, so
 * a changed system language or display shows at the next call.
 */
#include "platform/device/SdlDevice.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace qv {

// The override is stored as a full locale; an unknown code becomes empty and so leaves the choice
// to the system.
SdlDevice::SdlDevice(std::string languageOverride) : override_(localeForLanguageOverride(languageOverride)) {}

std::string SdlDevice::language() const {
    if (!override_.empty()) return override_;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    const std::string first = localeName(locales[0].language, locales[0].country);
    // The names were copied into a string above, so the list can be freed here; SDL hands its
    // ownership to the caller.
    SDL_free(locales);
    return first;
}

ScreenSize SdlDevice::resolution() const {
    SDL_DisplayMode mode;
    // Asks for the first display. Before video is started, or when the query fails, the size is 0
    // by 0.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetCurrentDisplayMode(0, &mode) != 0) return {};
    return ScreenSize{mode.w, mode.h};
}

bool SdlDevice::hasTouch() const { return SDL_GetNumTouchDevices() > 0; }

void SdlDevice::keepAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlDevice::lockLandscape() { SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight"); }

bool SdlDevice::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        log::diagnostic("refused to open a link that is not a plain web address");
        return false;
    }
    // Comes after the check, so a headless run still refuses the links a real run would refuse.
    if (!opensLinks_) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::diagnostic(std::string("cannot open a link: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlDevice::setRenderQuality(RenderQuality quality) {
    quality_ = quality;
    // Textures made from now on are scaled by this filter.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality == RenderQuality::Low ? "nearest" : "linear");
}

bool SdlDevice::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: becomeActive(); return true;
                case SDL_WINDOWEVENT_FOCUS_LOST: becomeInactive(); return true;
                case SDL_WINDOWEVENT_CLOSE: reportCloseRequest(); return true;
                default: return false;
            }
        // Going to the background may follow a focus loss; the second report then finds the device
        // inactive and does nothing.
        case SDL_APP_WILLENTERBACKGROUND: becomeInactive(); return true;
        case SDL_APP_DIDENTERFOREGROUND: becomeActive(); return true;
        case SDL_QUIT: reportCloseRequest(); return true;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_AC_BACK) {
                reportKey(DeviceKey::Back);
                return true;
            }
            if (event.key.keysym.sym == SDLK_AC_HOME) {
                reportKey(DeviceKey::Home);
                return true;
            }
            // Other keys are left unconsumed, so the caller can pass them on.
            return false;
        default: return false;
    }
}

}  // namespace qv
