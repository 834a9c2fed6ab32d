#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "formats/RgbImage.h"

// What SDL does not give of the window system (X11) itself.

// Where the pointer was on the screen when the window system reported a move
// of it, from the system's own event (SDL_SYSWMEVENT); nothing for any other
// event, or where the system gives no screen position.
std::optional<std::pair<int, int>> screenPositionOfMove(const SDL_SysWMmsg& message);

// The scale the desktop asks of its windows: GDK_SCALE when set, else the
// X resources' Xft.dpi over 96, rounded; 1 when neither says.
int desktopScaleFactor();

// The window's icon at several sizes, so that a task bar picks a sharp one.
// Where the window system takes one picture only, the one nearest 64 pixels.
void setWindowIcons(SDL_Window* window, const std::vector<RgbaImage>& icons);

// When the connection to the display is lost (the X session ended), the
// window system ends the program from within its call: lastWords runs first
// (it saves what must be saved), and its result is the exit status.
void whenTheDisplayGoes(std::function<int()> lastWords);
