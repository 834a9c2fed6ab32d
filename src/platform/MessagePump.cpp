#include "platform/MessagePump.h"

#include <algorithm>

#include "core/EventCallback.h"
#include "core/Machine.h"
#include "frontpanel/FrontPanel.h"
#include "frontpanel/Utf8.h"
#include "platform/KeyboardInput.h"
#include "platform/StopSignals.h"
#include "platform/WindowSystem.h"

void MessagePump::attach(FrontPanel& frontPanel) {
    panel = &frontPanel;
    // The window system's own events give the pointer's screen position.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

int MessagePump::hostCallback(Machine* machine, void* hostData) {
    // The EventCallback shortens its period when its firings are more than
    // 10 ms apart: runs of 10 ms from a firing would shrink it to its floor
    // over a long sleep, and the CPU would crawl after waking. For an overdue
    // call the run loop lets 10 ms pass between calls: a shorter run would
    // leave it that much time to spin through.
    // While keys wait in the queue the halted CPU is not idle: their events
    // come early, one after the other, each as soon as the run loop turns.
    Uint32 idleWait = 0;
    if (machine->isIdle() && machine->keyQueue.idle())
        idleWait = machine->callbackEvent().callingOverdue() ? idleWaitMilliseconds : shortIdleWaitMilliseconds;
    static_cast<MessagePump*>(hostData)->run(idleWait);
    return 0;
}

void MessagePump::run(Uint32 idleWait) {
    if (!panel) return;
    // The session ends (SIGHUP) or the program is asked to end: it closes
    // as by the close mark, and saves.
    if (stopRequested()) panel->onDestroy();
    SDL_Event event;
    bool handled = false;
    while (SDL_PollEvent(&event)) {
        dispatch(event);
        handled = true;
    }
    if (idleWait > 0 && !handled) waitForInput(idleWait);
    tickAndPaint();
}

// Until input comes or the wait is over (at least `longest`, in whole
// milliseconds), with the timer ticking and the window painting meanwhile.
// The window system's own events come along with SDL's, and alone for the
// completion of a paint: only SDL's count as input.
void MessagePump::waitForInput(Uint32 longest) {
    const Uint64 end = SDL_GetTicks64() + longest + 1;
    SDL_Event event;
    for (;;) {
        tickAndPaint();
        const Uint64 now = SDL_GetTicks64();
        if (now >= end) return;
        Uint64 wait = end - now;
        if (const auto untilTick = window.timer().untilNextTick(now)) wait = std::min(wait, *untilTick);
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) {
            dispatch(event);
            if (event.type != SDL_SYSWMEVENT) return;
        }
    }
}

void MessagePump::tickAndPaint() {
    if (window.timer().tickDue(SDL_GetTicks64())) panel->onTimer();
    if (window.needsPaint()) window.paint(*panel);
}

void MessagePump::dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        panel->onDestroy();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID == window.id()) dispatchWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        dispatchKey(event.key);
        break;
    case SDL_KEYUP:
        if (const KeyMeaning meaning = meaningOfKey(event.key.keysym.sym, event.key.keysym.mod); meaning.kind == KeyMeaning::Kind::FunctionKey)
            panel->onFunctionKey(meaning.functionKey, false);
        break;
    case SDL_TEXTINPUT:
        dispatchText(event.text.text);
        break;
    case SDL_SYSWMEVENT:
        if (const auto position = screenPositionOfMove(*event.syswm.msg)) {
            movesOnScreen = true;
            dispatchMoveOnScreen(position->first, position->second);
        }
        break;
    case SDL_MOUSEMOTION:
        if (!movesOnScreen && event.motion.windowID == window.id()) panel->onMouseMove(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.windowID == window.id()) dispatchMouseButton(event.button);
        break;
    default:
        break;
    }
}

// Relative to where the window is now. SDL's own move event is relative to
// where the window was when the pointer moved, which a drag makes stale, and
// SDL drops a move that leaves the pointer where it was in the window, as a
// drag step does.
void MessagePump::dispatchMoveOnScreen(int x, int y) {
    const Rect now = window.windowRect();
    panel->onMouseMove(x - now.left, y - now.top);
}

void MessagePump::dispatchWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
        window.invalidate({0, 0, panel->width(), panel->height()});
        break;
    case SDL_WINDOWEVENT_CLOSE:
        panel->onDestroy();
        break;
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        panel->onPointerLeft();
        break;
    default:
        break;
    }
}

void MessagePump::dispatchKey(const SDL_KeyboardEvent& event) {
    const KeyMeaning meaning = meaningOfKey(event.keysym.sym, event.keysym.mod);
    textOfCommandKey = meaning.kind == KeyMeaning::Kind::Command;
    switch (meaning.kind) {
    case KeyMeaning::Kind::Character:
        panel->onCharacter(meaning.character);
        break;
    case KeyMeaning::Kind::FunctionKey:
        panel->onFunctionKey(meaning.functionKey, true);
        break;
    case KeyMeaning::Kind::Command:
        panel->onCommand(meaning.command);
        break;
    case KeyMeaning::Kind::Close:
        panel->onDestroy();
        break;
    case KeyMeaning::Kind::Nothing:
        break;
    }
}

void MessagePump::dispatchText(const char* text) {
    if (textOfCommandKey) {
        textOfCommandKey = false;
        return;
    }
    for (const char32_t character : codePoints(text)) panel->onCharacter(character);
}

void MessagePump::dispatchMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) {
        if (down)
            panel->onLeftButtonDown(event.x, event.y);
        else
            panel->onLeftButtonUp(event.x, event.y);
    } else if (event.button == SDL_BUTTON_RIGHT && down) {
        panel->onRightButtonDown(event.x, event.y);
    }
}
