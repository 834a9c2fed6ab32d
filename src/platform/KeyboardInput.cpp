/*
 * Turns an SDL key with its modifier state into what the panel acts on: a control character,
 * close, a function-key number from 1 to 12, a Ctrl command, or the default KeyMeaning.
 */
#include "platform/KeyboardInput.h"

namespace {

KeyMeaning character(unsigned code) { return {KeyMeaning::Kind::Character, code, {}}; }
KeyMeaning command(PanelCommand which) { return {KeyMeaning::Kind::Command, 0, which}; }

}  // namespace

KeyMeaning meaningOfKey(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return character(13);
    case SDLK_BACKSPACE:
        return character(8);
    case SDLK_TAB:
        return character(9);
    case SDLK_ESCAPE:
        return character(27);
    default:
        break;
    }
    // Alt+F4 closes whatever other modifiers are held.
    if ((modifiers & KMOD_ALT) && key == SDLK_F4) return {KeyMeaning::Kind::Close, 0, {}};
    // F1 to F12 are contiguous keycodes, so F5 gives 5; Ctrl, Alt or GUI held turns this case off.
    if (key >= SDLK_F1 && key <= SDLK_F12 && !(modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return {KeyMeaning::Kind::FunctionKey, 0, {}, static_cast<int>(key - SDLK_F1) + 1};
    if (!(modifiers & KMOD_CTRL)) return {};
    switch (key) {
    case SDLK_c:
        return command(PanelCommand::Copy);
    case SDLK_v:
        return command(PanelCommand::Paste);
    // Plus is shifted on many layouts; Ctrl with the unshifted key zooms too.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        return command(PanelCommand::ZoomIn);
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return command(PanelCommand::ZoomOut);
    default:
        return {};
    }
}
