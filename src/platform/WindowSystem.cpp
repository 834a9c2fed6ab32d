// The one file that sees the window system's own types (Xlib names a Region
// and a KeyCode of its own).
#include "platform/WindowSystem.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::function<int()> lastWordsBeforeTheEnd;

#if defined(SDL_VIDEO_DRIVER_X11)
// The window's X display and window; nothing under another driver.
std::optional<std::pair<Display*, Window>> x11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return std::pair{info.info.x11.display, info.info.x11.window};
}

// "Xft.dpi:\t192" in the X resources, as desktops set it when they scale.
std::optional<double> xftDpi() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return std::nullopt;
    Display* display = XOpenDisplay(name);
    if (!display) return std::nullopt;
    std::optional<double> dpi;
    if (const char* resources = XResourceManagerString(display)) {
        constexpr std::string_view key = "Xft.dpi:";
        for (std::string_view rest = resources; !rest.empty();) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            if (line.starts_with(key)) dpi = std::strtod(std::string(line.substr(key.size())).c_str(), nullptr);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    XCloseDisplay(display);
    return dpi;
}

// SDL keeps more than one connection to the display, only one of which it
// shows; whichever finds it gone first comes here, and Xlib would end the
// program once this returns.
int displayConnectionLost(Display*) {
    static bool ending = false;
    const int status = !ending && lastWordsBeforeTheEnd ? (ending = true, lastWordsBeforeTheEnd()) : 1;
    std::_Exit(status);
}
#endif

}  // namespace

std::optional<std::pair<int, int>> screenPositionOfMove(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == MotionNotify)
        return std::pair{message.msg.x11.event.xmotion.x_root, message.msg.x11.event.xmotion.y_root};
#endif
    return std::nullopt;
}

int desktopScaleFactor() {
    if (const char* gdkScale = std::getenv("GDK_SCALE"); gdkScale && *gdkScale) {
        const int scale = std::atoi(gdkScale);
        if (scale >= 1) return scale;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto dpi = xftDpi(); dpi && *dpi > 0) return std::max(1, static_cast<int>(std::lround(*dpi / 96)));
#endif
    return 1;
}

void setWindowIcons(SDL_Window* window, const std::vector<RgbaImage>& icons) {
    if (icons.empty()) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x11 = x11Window(window)) {
        // _NET_WM_ICON: width, height and the ARGB pixels of each picture in
        // turn, each value in a long.
        std::vector<long> property;
        for (const RgbaImage& icon : icons) {
            property.push_back(icon.width);
            property.push_back(icon.height);
            for (std::size_t i = 0; i + 3 < icon.pixels.size(); i += 4) {
                const unsigned long argb = static_cast<unsigned long>(icon.pixels[i + 3]) << 24 |
                                           static_cast<unsigned long>(icon.pixels[i]) << 16 |
                                           static_cast<unsigned long>(icon.pixels[i + 1]) << 8 | icon.pixels[i + 2];
                property.push_back(static_cast<long>(argb));
            }
        }
        const auto [display, xwindow] = *x11;
        XChangeProperty(display, xwindow, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(property.data()), static_cast<int>(property.size()));
        XFlush(display);
        return;
    }
#endif
    const RgbaImage* nearest = &icons.front();
    for (const RgbaImage& icon : icons)
        if (std::abs(icon.width - 64) < std::abs(nearest->width - 64)) nearest = &icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(nearest->pixels.data()), nearest->width,
                                                              nearest->height, 32, nearest->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void whenTheDisplayGoes(std::function<int()> lastWords) {
    lastWordsBeforeTheEnd = std::move(lastWords);
#if defined(SDL_VIDEO_DRIVER_X11)
    XSetIOErrorHandler(displayConnectionLost);
#endif
}
