#pragma once
#include <SDL.h>

#include "frontpanel/FrontPanel.h"

// What a key pressed on the window means to the front panel. Printable
// characters come as text input instead (codePoints); key presses give
// the characters that produce no text, the function keys F1 to F12, the
// panel's commands and closing.
struct KeyMeaning {
    enum class Kind { Nothing, Character, FunctionKey, Command, Close };
    Kind kind = Kind::Nothing;
    unsigned character = 0;  // Character: 13 Return, 8 Backspace, 9 Tab, 27 Escape
    PanelCommand command = PanelCommand::Copy;
    int functionKey = 0;     // FunctionKey: n for Fn
};

KeyMeaning meaningOfKey(SDL_Keycode key, Uint16 modifiers);
