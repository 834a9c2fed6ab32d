#include "platform/KeyboardInput.h"

namespace {

KeyMeaning character(unsigned code) { return {KeyMeaning::Kind::Character, code, {}}; }
KeyMeaning command(PanelCommand which) { return {KeyMeaning::Kind::Command, 0, which}; }

// The length of the UTF-8 sequence that starts with this byte; 0 if no
// sequence starts with it.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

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
    if ((modifiers & KMOD_ALT) && key == SDLK_F4) return {KeyMeaning::Kind::Close, 0, {}};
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

std::vector<unsigned> charactersOfText(std::string_view utf8) {
    std::vector<unsigned> characters;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            ++i;
            continue;
        }
        unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
        bool wellFormed = true;
        for (int k = 1; k < length && wellFormed; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            wellFormed = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3Fu);
        }
        if (!wellFormed) {
            ++i;
            continue;
        }
        characters.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return characters;
}
