#pragma once
#include <SDL.h>

#include <optional>
#include <utility>

// Where the pointer was on the screen when the window system reported a move
// of it, from the system's own event (SDL_SYSWMEVENT); nothing for any other
// event, or where the system gives no screen position.
std::optional<std::pair<int, int>> screenPositionOfMove(const SDL_SysWMmsg& message);
