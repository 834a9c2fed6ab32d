#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Machine.h"
#include "formats/RgbImage.h"
#include "frontpanel/FrontPanel.h"
#include "platform/web/PageWindow.h"
#include "platform/web/RealTimePacer.h"
#include "resources/Language.h"
#include "state/StateFile.h"

// The calculator on a web page: the machine running the built-in ROM image,
// the front panel in a PageWindow, and the pacer that keeps the machine at
// real time. The page calls it from its event handlers and its frames.
class PageSession {
public:
    // The built-in ROM image and faceplate, continuing from `storedState`
    // (the bytes of a state file) when it is not empty. Nothing, with the
    // reason in `error`, when the ROM image or the faceplate is missing. A
    // stored state that cannot be used leaves the calculator reset and says
    // why in `notice`.
    static std::unique_ptr<PageSession> start(Language language, int scale, std::span<const std::uint8_t> storedState,
                                              std::string& error, std::string& notice);

    // Continues from the bytes of a state file, the desktop program's too.
    // False, with the reason, when they cannot be used: the calculator goes
    // on as it was.
    bool loadState(std::span<const std::uint8_t> bytes, std::string& reason);
    // The state started from or loaded last was saved with another ROM
    // image: the calculator started from reset with its user data.
    bool carriedUserData() const { return userDataOnly; }
    // The state file of the calculator as it is now; nothing, with the reason.
    std::optional<std::vector<std::uint8_t>> saveState(std::string& error);

    // Runs the machine for the real time elapsed since the last frame. True
    // when it waits for input: the page may stop its frames until there is some.
    bool advance(double elapsedMilliseconds) { return pacer.advance(machine(), elapsedMilliseconds); }
    // The panel's refresh timer (FrontPanel::refreshPeriodMilliseconds).
    void tick() { panel->onTimer(); }

    // The panel, to hand it the page's input.
    FrontPanel& input();
    PageWindow& window() { return pageWindow; }
    // The canvas's size, 1 to 4 times the faceplate's.
    void setScale(int scale);

    // Paints what changed into frame(); the part to show, empty when none.
    Rect paint() { return panel->paint(canvas, pageWindow.takeInvalidArea()); }
    const RgbaImage& frame() const { return canvas; }

    // The close mark was clicked: the page saves the state; resume() lets
    // the calculator go on.
    bool stopped() const { return !calculator->isRunning(); }
    void resume() { calculator->start(); }

    Machine& machine() { return *calculator; }

private:
    PageSession(std::span<const std::uint8_t> rom, Language language) : rom(rom), language(language) {}
    // A new machine, given the ROM image.
    MachineHandle machineWithRom() const;
    // A machine restored from a state file's bytes, and how; nothing, with the reason.
    MachineHandle restoredMachine(std::span<const std::uint8_t> bytes, StateRestored& restored,
                                             std::string& reason) const;
    // The machine and a panel for it, in place of those before.
    bool attach(MachineHandle machine, int scale);

    std::span<const std::uint8_t> rom;
    Language language;
    MachineHandle calculator;
    PageWindow pageWindow;
    std::unique_ptr<FrontPanel> panel;
    RealTimePacer pacer;
    RgbaImage canvas;
    bool userDataOnly = false;
};
