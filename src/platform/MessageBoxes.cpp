#include "platform/MessageBoxes.h"

#include <iostream>

void showFatalMessage(int textId, Language language, const std::string& detail) {
    const std::string caption = loadString(fatalErrorCaption, language).value_or("Fatal Error");
    std::string text = loadString(textId, language).value_or("");
    if (!detail.empty()) text += "\n" + detail;
    std::cerr << "abacor: " << caption << ": " << text << "\n";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

void showInformationBox(SDL_Window* owner, const InformationTexts& texts) {
    const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"};
    const std::string message = texts.product + "\n" + texts.notice;
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, owner, texts.caption.c_str(), message.c_str(), 1, &ok, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}
