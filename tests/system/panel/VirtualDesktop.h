#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "formats/RgbImage.h"

// Xlib names a Region, a KeyCode and a Window of its own: this header keeps
// Xlib out of the files that include it, and VirtualDesktop.cpp keeps away
// from formats/Region.h.
using WindowId = unsigned long;  // an X window
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class ClipboardOwner;

// An X server of our own (Xvfb on a display number it picks itself), with no
// window manager, and a client connection to look at its windows. Input goes
// through xdotool, as a user's would: pointer moves, clicks, typed keys.
class VirtualDesktop {
public:
    static constexpr int screenWidth = 2048;
    static constexpr int screenHeight = 2048;

    // Starts the server; check ready() and error() afterwards.
    VirtualDesktop();
    ~VirtualDesktop();

    bool ready() const { return connection != nullptr; }
    const std::string& error() const { return failure; }
    // "DISPLAY=:n", for the environment of programs shown on this desktop.
    std::string displayVariable() const { return "DISPLAY=" + displayName; }

    // A mapped top-level window with this exact title, waited for up to timeout.
    std::optional<WindowId> waitForWindow(const std::string& title, std::chrono::milliseconds timeout);
    bool windowExists(WindowId window);
    // In screen pixels.
    ScreenRect windowRect(WindowId window);
    // The rectangles of the window's shape, in window pixels.
    std::vector<ScreenRect> windowShape(WindowId window);
    // The window's pixels as the server holds them; nothing if it is gone.
    std::optional<RgbImage> capture(WindowId window);

    // Runs xdotool with these arguments on this desktop; false if it failed.
    bool xdotool(const std::vector<std::string>& arguments);

    // Sets the X resources of the screen (as xrdb does), "" for none.
    void setResources(const std::string& resources);

    // Puts UTF-8 text on the desktop's clipboard, as another program copying
    // it would; a thread of ours hands it to whoever asks, until the next call.
    bool setClipboard(const std::string& text);

private:
    std::unique_ptr<ClipboardOwner> clipboard;
    std::unique_ptr<ChildProcess> server;
    std::string displayName;
    struct _XDisplay* connection = nullptr;
    std::string failure;
};
