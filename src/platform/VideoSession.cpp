#include "platform/VideoSession.h"

#include <SDL.h>

#include <cstdlib>

namespace {

bool environmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The video drivers that show windows on a desktop whose display the
// environment names. Left to itself SDL falls back to an off-screen driver,
// where nobody would see the calculator.
std::string desktopDrivers() {
    std::string drivers;
    if (environmentSet("DISPLAY")) drivers = "x11";
    if (environmentSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

}  // namespace

VideoSession::~VideoSession() {
    if (opened) SDL_Quit();
}

bool VideoSession::open(std::string& error) {
    if (opened) return true;
    // A driver the user chose by SDL_VIDEODRIVER stands.
    if (!environmentSet("SDL_VIDEODRIVER")) {
        const std::string drivers = desktopDrivers();
        if (drivers.empty()) {
            error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // The program catches the signals that end it itself (StopSignals.h).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The calculator is no game: let the desktop blank its screen as usual.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's pixels go straight to the window system. A renderer behind
    // the window surface would make SDL create the window a second time, for
    // OpenGL, after it has been shaped.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    opened = true;
    return true;
}
