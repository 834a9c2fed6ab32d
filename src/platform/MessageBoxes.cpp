/*
 * Puts a fatal message together from strings in the user's language and reports it both on
 * standard error and in an SDL error box with no parent window.
 */
#include "platform/MessageBoxes.h"

#include <iostream>

void showFatalMessage(int textId, Language language, const std::string& detail) {
    const std::string caption = loadString(fatalErrorCaption, language).value_or("Fatal Error");
    std::string text = loadString(textId, language).value_or("");
    // Detail goes on a line of its own and is left out when empty, so a bare text ends without a
    // newline.
    if (!detail.empty()) text += "\n" + detail;
    std::cerr << "abacor: " << caption << ": " << text << "\n";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}
