/*
 * Test doubles for the front panel. FakeCalculator records each call the panel makes as a string
 * in log, and serves a display image with a changed flag. FakeHostWindow keeps the window
 * rectangle and outline, and records moves, invalidated areas, the timer period, mouse capture and
 * the clipboard. Tests drive the panel and then read these public fields.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Calculator.h"
#include "frontpanel/HostWindow.h"

// A calculator that logs what the panel asks of it, as "type 22", "press 22",
// "release 22", "stop".
class FakeCalculator final : public Calculator {
public:
    void destroy() override {}
    void reset() override {}
    void run() override {}
    void stop() override { log.push_back("stop"); }
    // The panel gives its keys to the queue only.
    void pressKey(KeyNumber keyNumber) override { log.push_back("pressKey " + std::to_string(keyNumber.value)); }
    void releaseKey(KeyNumber keyNumber) override { log.push_back("releaseKey " + std::to_string(keyNumber.value)); }
    void pressKeyFor(std::uint32_t, KeyNumber keyNumber) override { log.push_back("pressKeyFor " + std::to_string(keyNumber.value)); }
    // Logs "type", "press" or "release" followed by the key number, for example "type 22". Any
    // kind other than Type or Press logs as release.
    void giveKey(KeyAction action) override {
        const char* kind = action.kind == KeyAction::Kind::Type ? "type " : action.kind == KeyAction::Kind::Press ? "press " : "release ";
        log.push_back(kind + std::to_string(action.keyNumber.value));
    }
    bool loadRom(const std::uint8_t*, std::uint32_t) override { return true; }
    // Reading clears changed, so a panel that paints the new display also resets the flag. The
    // paint tests check this.
    DisplayImage readDisplay() override {
        changed = false;
        return display;
    }
    bool displayChanged() override { return changed; }
    // Memory always reads as zeros.
    void readMemory(std::uint16_t, std::uint8_t* buffer, std::uint32_t count) override { std::fill_n(buffer, count, 0); }

    std::vector<std::string> log;
    DisplayImage display{};
    bool changed = false;
};

// A desktop of one window: it moves where the panel puts it and remembers the
// panel's other requests.
class FakeHostWindow final : public HostWindow {
public:
    // Keeps the top-left corner, takes the new size, stores the outline and counts each reshape.
    void setWindowShape(int width, int height, const Region& outline) override {
        window.right = window.left + width;
        window.bottom = window.top + height;
        shape = outline;
        ++reshapes;
    }
    Rect windowRect() override { return window; }
    void moveWindow(int left, int top) override {
        // Moves while keeping the size. From {100, 100, 160, 140}, a move to (10, 40) gives {10,
        // 40, 70, 80}. Every move is appended to moves.
        window = {left, top, left + window.right - window.left, top + window.bottom - window.top};
        moves.push_back(window);
    }
    Rect screenArea() override { return screen; }
    void captureMouse() override { captured = true; }
    void releaseMouse() override { captured = false; }
    void invalidate(const Rect& area) override { invalidated.push_back(area); }
    void startTimer(unsigned periodMilliseconds) override { timerPeriod = periodMilliseconds; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    // Returns nullopt once a test resets clipboard.
    std::optional<std::string> clipboardText() override { return clipboard; }

    // The window starts as an empty rectangle at (100, 100) and gets its size from the panel's
    // first setWindowShape.
    Rect window{100, 100, 100, 100};
    Rect screen{0, 0, 1920, 1080};
    Region shape;
    int reshapes = 0;
    std::vector<Rect> moves;
    bool captured = false;
    std::vector<Rect> invalidated;
    unsigned timerPeriod = 0;
    std::optional<std::string> clipboard;
};
