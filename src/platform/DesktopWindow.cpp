/*
 * Wraps a borderless SDL shaped window for the front panel. create makes it hidden; setWindowShape
 * sizes it, cuts its outline and allocates the RGBA frame; show centres it and shows it. Calls to
 * invalidate widen one bounding rectangle, and paint lets the panel draw into the frame, then
 * converts the area the panel returns into the window surface and pushes only that part to the
 * screen. Position, screen area, mouse capture, clipboard and timer calls go straight to SDL or
 * the WindowTimer.
 */
#include "platform/DesktopWindow.h"

#include <algorithm>

#include "frontpanel/FrontPanel.h"
#include "platform/WindowShape.h"
#include "platform/WindowSystem.h"

namespace {

// Bounding box of two rectangles, with an empty one ignored. Example: {0,0,10,10} and {5,5,20,8}
// give {0,0,20,10}, which also covers any gap between them.
Rect bothOf(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Clips the area to the frame; the result may be empty, and paint tests for that.
Rect inside(const Rect& area, int width, int height) {
    return {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width), std::min(area.bottom, height)};
}

}  // namespace

DesktopWindow::~DesktopWindow() {
    if (window) SDL_DestroyWindow(window);
}

bool DesktopWindow::create(int width, int height, std::string& error) {
    window = SDL_CreateShapedWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<unsigned>(width),
                                    static_cast<unsigned>(height), SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!window) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void DesktopWindow::show() {
    // SDL keeps a shaped window off-screen until it is shaped; place it now.
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
    // Invalidating the whole frame makes the first paint cover every pixel.
    invalidate({0, 0, frame.width, frame.height});
}

void DesktopWindow::setIcons(const std::vector<RgbaImage>& icons) { setWindowIcons(window, icons); }

void DesktopWindow::setWindowShape(int width, int height, const Region& outline) {
    SDL_SetWindowSize(window, width, height);
    // Without a mask the outline is left as it was, but the frame is still reallocated. The old
    // frame contents are lost, hence the full invalidate.
    const SurfacePtr mask = shapeMask(width, height, outline);
    SDL_WindowShapeMode mode = shapeModeOfMask();
    if (mask) SDL_SetWindowShape(window, mask.get(), &mode);
    frame = RgbaImage(width, height);
    invalidate({0, 0, width, height});
}

Rect DesktopWindow::windowRect() {
    int left = 0, top = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &left, &top);
    SDL_GetWindowSize(window, &width, &height);
    return {left, top, left + width, top + height};
}

void DesktopWindow::moveWindow(int left, int top) { SDL_SetWindowPosition(window, left, top); }

Rect DesktopWindow::screenArea() {
    SDL_Rect usable{};
    // A failed display lookup returns a negative index, which falls back to display 0.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    // The usable bounds leave out areas such as task bars; if SDL cannot give them, the full
    // display bounds are used.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
    return {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
}

// A captured mouse on a window without the keyboard focus fails; SDL then
// still keeps the mouse while a button is held, which is what a drag needs.
void DesktopWindow::captureMouse() { SDL_CaptureMouse(SDL_TRUE); }

void DesktopWindow::releaseMouse() { SDL_CaptureMouse(SDL_FALSE); }

void DesktopWindow::invalidate(const Rect& area) { invalid = bothOf(invalid, area); }

// The timer's period is measured from SDL's current tick count.
void DesktopWindow::startTimer(unsigned periodMilliseconds) { refreshTimer.start(periodMilliseconds, SDL_GetTicks64()); }

void DesktopWindow::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::optional<std::string> DesktopWindow::clipboardText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    std::optional<std::string> result;
    // An empty clipboard string is returned as no value; the string SDL returns is freed in either
    // case.
    if (text && *text) result = std::string(text);
    SDL_free(text);
    return result;
}

// The panel paints the invalid area, and the display too when it changed
// since the last paint: reading it for the paint clears its changed flag, so
// the part to show is the one the panel returns.
void DesktopWindow::paint(FrontPanel& panel) {
    const Rect area = inside(panel.paint(frame, invalid), frame.width, frame.height);
    // invalid is cleared before the checks below, so a paint skipped by them is not retried until
    // something invalidates again.
    invalid = {};
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // The copy assumes the surface is at least frame-sized; a smaller surface skips the paint.
    if (!surface || area.empty() || surface->w < frame.width || surface->h < frame.height) return;

    const int sourcePitch = frame.width * 4;
    // 4 bytes per RGBA pixel. Example: frame width 200 and area top-left (10, 5) give offset 5 ×
    // 800 + 10 × 4 = 4040.
    const std::uint8_t* source = frame.pixels.data() + area.top * sourcePitch + area.left * 4;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    auto* target = static_cast<std::uint8_t*>(surface->pixels) + area.top * surface->pitch + area.left * surface->format->BytesPerPixel;
    // Only the area's rectangle is converted from RGBA32 into the surface's own pixel format.
    SDL_ConvertPixels(area.right - area.left, area.bottom - area.top, SDL_PIXELFORMAT_RGBA32, source, sourcePitch,
                      surface->format->format, target, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const SDL_Rect shown{area.left, area.top, area.right - area.left, area.bottom - area.top};
    SDL_UpdateWindowSurfaceRects(window, &shown, 1);
}
