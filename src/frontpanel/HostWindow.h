#pragma once
#include <optional>
#include <string>

#include "formats/Region.h"

// What the front panel asks of the window system, for its one window. The
// platform layer implements it on the real desktop; the tests implement it with
// a fake that records the calls.
//
// Coordinates: "window pixels" are the window's client pixels at the current
// scale, (0, 0) at its top-left corner; "screen pixels" are desktop coordinates.
class HostWindow {
public:
    virtual ~HostWindow() = default;

    // Size the window to width × height window pixels and cut it to outline (in
    // window pixels); its top-left corner stays where it is. Called when the
    // window is created and after every change of scale.
    virtual void setWindowShape(int width, int height, const Region& outline) = 0;

    // The window's rectangle in screen pixels.
    virtual Rect windowRect() = 0;
    // Move the window so that its top-left corner is at (left, top) in screen
    // pixels, keeping its size and stacking order.
    virtual void moveWindow(int left, int top) = 0;
    // The part of the desktop that windows may use, in screen pixels; the window
    // snaps to its edges.
    virtual Rect screenArea() = 0;

    // While captured, the window gets every mouse move and button release, also
    // outside its outline, in window pixels (so they may be negative).
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;

    // Ask for a paint of (at least) this area, in window pixels; the panel's
    // paint is then called at the next chance. The background is never erased.
    virtual void invalidate(const Rect& area) = 0;

    // Call the panel's onTimer every periodMilliseconds of real time from now on.
    virtual void startTimer(unsigned periodMilliseconds) = 0;

    // The desktop's clipboard, as UTF-8 text; nothing when it holds no text.
    virtual void setClipboardText(const std::string& text) = 0;
    virtual std::optional<std::string> clipboardText() = 0;
};
