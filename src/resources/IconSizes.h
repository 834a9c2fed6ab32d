#pragma once
#include <array>

// The sizes, in pixels, at which the program's icon (resource 108) is drawn,
// all from the same drawing: a window's task bar entry and the launchers of
// a desktop each pick the one they show.
constexpr std::array<int, 7> iconSizes = {16, 24, 32, 48, 64, 128, 256};
