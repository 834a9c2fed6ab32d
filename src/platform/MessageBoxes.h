#pragma once
#include <SDL.h>

#include <string>

#include "resources/Language.h"
#include "resources/Texts.h"

// A fatal start-up failure: caption string 1 and the text string textId in the
// user's language, with detail (if any) on a line of its own. It goes to
// standard error and, where a display can show one, to a message box that
// returns when the user closes it. The caller then ends with exit code 1.
void showFatalMessage(int textId, Language language, const std::string& detail = {});
