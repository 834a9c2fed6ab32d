#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/RgbImage.h"
#include "frontpanel/HostWindow.h"
#include "platform/WindowTimer.h"

class FrontPanel;

// The calculator's window on the desktop: a borderless SDL window cut to the
// faceplate's outline, painted from the panel's composed frame. It collects
// the invalidated area and the timer until the message pump asks for them.
class DesktopWindow final : public HostWindow {
public:
    static constexpr const char* title = "Abacor";

    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow() override;

    // Creates the window, hidden, width × height pixels, centred on the
    // desktop; false with SDL's reason in error.
    bool create(int width, int height, std::string& error);
    void show();
    // The program's icon at each of its sizes.
    void setIcons(const std::vector<RgbaImage>& icons);
    Uint32 id() const { return SDL_GetWindowID(window); }

    // HostWindow
    void setWindowShape(int width, int height, const Region& outline) override;
    Rect windowRect() override;
    void moveWindow(int left, int top) override;
    Rect screenArea() override;
    void captureMouse() override;
    void releaseMouse() override;
    void invalidate(const Rect& area) override;
    void startTimer(unsigned periodMilliseconds) override;
    void setClipboardText(const std::string& text) override;
    std::optional<std::string> clipboardText() override;

    // For the message pump.
    bool needsPaint() const { return !invalid.empty(); }
    // Lets the panel paint the frame and shows the invalidated part of it.
    void paint(FrontPanel& panel);
    WindowTimer& timer() { return refreshTimer; }

private:
    SDL_Window* window = nullptr;
    RgbaImage frame;
    Rect invalid;  // window pixels; empty when nothing waits for a paint
    WindowTimer refreshTimer;
};
