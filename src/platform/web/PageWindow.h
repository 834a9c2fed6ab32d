#pragma once
#include <optional>
#include <string>
#include <utility>

#include "frontpanel/HostWindow.h"

// The front panel's window on a web page: a canvas the page lays out itself.
// It only records what the panel asks for (the canvas's size, the area to
// paint, the text to copy) until the page collects it;
// the page hands it the text of a paste before the panel asks for it.
//
// The canvas cannot move on the page: a drag moves nothing and snaps to
// nothing, and the page captures the pointer itself.
class PageWindow final : public HostWindow {
public:
    // HostWindow
    void setWindowShape(int width, int height, const Region& outline) override;
    Rect windowRect() override { return {0, 0, canvasWidth, canvasHeight}; }
    void moveWindow(int, int) override {}
    // The page sizes the canvas to the browser's window itself: any scale fits.
    Rect screenArea() override { return {0, 0, 1 << 16, 1 << 16}; }
    void captureMouse() override {}
    void releaseMouse() override {}
    void invalidate(const Rect& area) override;
    void startTimer(unsigned) override {}
    void setClipboardText(const std::string& text) override { copied = text; }
    std::optional<std::string> clipboardText() override { return pasted; }

    int width() const { return canvasWidth; }
    int height() const { return canvasHeight; }

    // The area that waits for a paint, window pixels; empty when none does.
    // Taken, it is empty again.
    Rect takeInvalidArea();

    // The text the panel copied, once.
    std::optional<std::string> takeCopiedText() { return std::exchange(copied, std::nullopt); }
    // What a paste finds on the clipboard.
    void setPastedText(std::optional<std::string> text) { pasted = std::move(text); }

private:
    int canvasWidth = 0;
    int canvasHeight = 0;
    Rect invalid;
    std::optional<std::string> copied;
    std::optional<std::string> pasted;
};
