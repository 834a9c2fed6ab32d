/*
 * Checks meaningOfKey, which turns an SDL key code and modifier mask into a KeyMeaning: a
 * character code, a function-key number, a panel command, a close request or nothing. Each KeyCase
 * row runs as its own parameterised test. Only the field that belongs to the expected kind is
 * compared.
 */
#include <gtest/gtest.h>

#include "platform/KeyboardInput.h"

namespace {

struct KeyCase {
    SDL_Keycode key;
    Uint16 modifiers;
    KeyMeaning::Kind kind;
    // Function-key rows store the key's number here, and the test compares it with functionKey.
    unsigned character;  // or the function key's number
    PanelCommand command;
};

class KeyMeanings : public ::testing::TestWithParam<KeyCase> {};

// Fields that do not belong to the expected kind are never compared, so rows fill them with 0 and
// none.
TEST_P(KeyMeanings, AsThePanelExpects) {
    const KeyCase& c = GetParam();
    const KeyMeaning meaning = meaningOfKey(c.key, c.modifiers);
    EXPECT_EQ(meaning.kind, c.kind);
    if (c.kind == KeyMeaning::Kind::Character) {
        EXPECT_EQ(meaning.character, c.character);
    }
    if (c.kind == KeyMeaning::Kind::Command) {
        EXPECT_EQ(meaning.command, c.command);
    }
    if (c.kind == KeyMeaning::Kind::FunctionKey) {
        EXPECT_EQ(meaning.functionKey, static_cast<int>(c.character));
    }
}

using Kind = KeyMeaning::Kind;
// Filler for rows whose kind is not Command. Their command field is never checked.
constexpr PanelCommand none = PanelCommand::Copy;

// Ctrl with Shift and = still means ZoomIn, Ctrl+X and Ctrl+F2 mean nothing, and Shift does not
// stop F4 from being a function key.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyMeanings,
    ::testing::Values(
        // Keys that give no text: their character codes.
        KeyCase{SDLK_RETURN, KMOD_NONE, Kind::Character, 13, none}, KeyCase{SDLK_KP_ENTER, KMOD_NONE, Kind::Character, 13, none},
        KeyCase{SDLK_BACKSPACE, KMOD_NONE, Kind::Character, 8, none}, KeyCase{SDLK_TAB, KMOD_NONE, Kind::Character, 9, none},
        KeyCase{SDLK_ESCAPE, KMOD_NONE, Kind::Character, 27, none},
        // Printable keys come as text, not here.
        KeyCase{SDLK_5, KMOD_NONE, Kind::Nothing, 0, none}, KeyCase{SDLK_c, KMOD_SHIFT, Kind::Nothing, 0, none},
        // Function keys, not with Ctrl or Alt (the window manager's).
        KeyCase{SDLK_F1, KMOD_NONE, Kind::FunctionKey, 1, none}, KeyCase{SDLK_F4, KMOD_LSHIFT, Kind::FunctionKey, 4, none},
        KeyCase{SDLK_F12, KMOD_NONE, Kind::FunctionKey, 12, none}, KeyCase{SDLK_F2, KMOD_LCTRL, Kind::Nothing, 0, none},
        // Commands, with either Ctrl key.
        KeyCase{SDLK_c, KMOD_LCTRL, Kind::Command, 0, PanelCommand::Copy},
        KeyCase{SDLK_v, KMOD_RCTRL, Kind::Command, 0, PanelCommand::Paste},
        KeyCase{SDLK_PLUS, KMOD_LCTRL, Kind::Command, 0, PanelCommand::ZoomIn},
        KeyCase{SDLK_EQUALS, KMOD_LCTRL | KMOD_LSHIFT, Kind::Command, 0, PanelCommand::ZoomIn},
        KeyCase{SDLK_KP_PLUS, KMOD_LCTRL, Kind::Command, 0, PanelCommand::ZoomIn},
        KeyCase{SDLK_MINUS, KMOD_LCTRL, Kind::Command, 0, PanelCommand::ZoomOut},
        KeyCase{SDLK_KP_MINUS, KMOD_RCTRL, Kind::Command, 0, PanelCommand::ZoomOut},
        KeyCase{SDLK_x, KMOD_LCTRL, Kind::Nothing, 0, none},
        // Alt+F4 closes, as a window manager would.
        KeyCase{SDLK_F4, KMOD_LALT, Kind::Close, 0, none}));

}  // namespace
