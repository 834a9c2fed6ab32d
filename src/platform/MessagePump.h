#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/DesktopWindow.h"

class FrontPanel;
class Machine;

// The window-message pump that the run loop calls about every 10 ms of real
// time (the Machine's host callback). One run hands every waiting SDL event to
// the front panel, fires the window timer when due and paints what was
// invalidated. It never waits while the calculator runs; while the CPU is
// halted and nothing is waiting, it first waits a little for input, so an idle
// calculator does not keep a core busy. Machine time does not depend on it.
class MessagePump {
public:
    // The longest wait for input of one run while the CPU is halted, and of
    // a run from the EventCallback's own firing (see hostCallback).
    static constexpr Uint32 idleWaitMilliseconds = 10;
    static constexpr Uint32 shortIdleWaitMilliseconds = 8;

    explicit MessagePump(DesktopWindow& window) : window(window) {}

    // Messages reach the panel once it is attached (after SDL's video is
    // open); until then they wait.
    void attach(FrontPanel& frontPanel);

    // One run; idleWait > 0: the CPU is halted, and the run may wait that
    // long for input when none is waiting.
    void run(Uint32 idleWait);

    // The Machine's host callback; hostData is the MessagePump.
    static int hostCallback(Machine* machine, void* hostData);

private:
    void waitForInput(Uint32 longest);
    void tickAndPaint();
    void dispatch(const SDL_Event& event);
    void dispatchMoveOnScreen(int x, int y);
    void dispatchWindowEvent(const SDL_WindowEvent& event);
    void dispatchKey(const SDL_KeyboardEvent& event);
    void dispatchText(const char* text);
    void dispatchMouseButton(const SDL_MouseButtonEvent& event);

    DesktopWindow& window;
    FrontPanel* panel = nullptr;
    // A key that gave a command may also give text (Ctrl and plus): not typed.
    bool textOfCommandKey = false;
    // Pointer moves come from the window system's own events, with their
    // screen position, instead of SDL's.
    bool movesOnScreen = false;
};
