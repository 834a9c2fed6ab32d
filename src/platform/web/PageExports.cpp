// The functions the page calls (page/calculator.js), over the one session of
// the module. Texts go out as UTF-8 that stays valid until the next call
// that returns a text; bytes go in through memory the page allocates.
#include <emscripten/emscripten.h>

#include "platform/web/PageSession.h"

namespace {

std::unique_ptr<PageSession> page;
std::string text;
std::vector<std::uint8_t> savedState;
Rect painted;

const char* giveText(std::string value) {
    text = std::move(value);
    return text.c_str();
}

enum PointerButton { leftButton = 0, rightButton = 2 };

}  // namespace

extern "C" {

// Starts the calculator, from the state file's bytes when `size` is not 0.
// False when it cannot start, and abacor_text() says why; otherwise
// abacor_text() holds the notice about a stored state that cannot be used,
// empty when there is none.
EMSCRIPTEN_KEEPALIVE bool abacor_start(const char* locale, int scale, const std::uint8_t* state, int size) {
    std::string error, notice;
    page = PageSession::start(languageFromLocale(locale), scale, {state, static_cast<std::size_t>(size)}, error, notice);
    giveText(page ? notice : error);
    return page != nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* abacor_text() { return text.c_str(); }
// True when the state the calculator started from or loaded last was saved
// with another ROM image, and gave it only its user data, from reset.
EMSCRIPTEN_KEEPALIVE bool abacor_carried_user_data() { return page->carriedUserData(); }

// True when the calculator then waits for input.
EMSCRIPTEN_KEEPALIVE bool abacor_advance(double elapsedMilliseconds) { return page->advance(elapsedMilliseconds); }
EMSCRIPTEN_KEEPALIVE void abacor_tick() { page->tick(); }
EMSCRIPTEN_KEEPALIVE bool abacor_waits_for_input() { return waitsForInput(page->machine()); }
EMSCRIPTEN_KEEPALIVE double abacor_machine_time() { return static_cast<double>(page->machine().machineTime()); }

// The frame, RGBA, width × height; abacor_paint() paints what changed and
// gives the part to show as left, top, right, bottom (empty: nothing).
EMSCRIPTEN_KEEPALIVE int abacor_width() { return page->window().width(); }
EMSCRIPTEN_KEEPALIVE int abacor_height() { return page->window().height(); }
EMSCRIPTEN_KEEPALIVE void abacor_set_scale(int scale) { page->setScale(scale); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* abacor_frame() { return page->frame().pixels.data(); }
EMSCRIPTEN_KEEPALIVE const Rect* abacor_paint() {
    painted = page->paint();
    return &painted;
}

// Canvas pixels; button 0 is the left (primary) one, 2 the right one.
EMSCRIPTEN_KEEPALIVE void abacor_pointer_down(int x, int y, int button) {
    if (button == leftButton) page->input().onLeftButtonDown(x, y);
    if (button == rightButton) page->input().onRightButtonDown(x, y);
}
EMSCRIPTEN_KEEPALIVE void abacor_pointer_move(int x, int y) { page->input().onMouseMove(x, y); }
EMSCRIPTEN_KEEPALIVE void abacor_pointer_up(int x, int y, int button) {
    if (button == leftButton) page->input().onLeftButtonUp(x, y);
}
// Return 13, Backspace 8, Tab 9, Escape 27, else the typed character.
EMSCRIPTEN_KEEPALIVE void abacor_character(unsigned character) { page->input().onCharacter(character); }

// The number on the display as text for the clipboard; null when it shows none.
EMSCRIPTEN_KEEPALIVE const char* abacor_copy() {
    page->input().onCommand(PanelCommand::Copy);
    const std::optional<std::string> copied = page->window().takeCopiedText();
    return copied ? giveText(*copied) : nullptr;
}
EMSCRIPTEN_KEEPALIVE void abacor_paste(const char* clipboard) {
    page->window().setPastedText(std::string(clipboard));
    page->input().onCommand(PanelCommand::Paste);
    page->window().setPastedText(std::nullopt);
}

// The PC's function key Fn down or up: F1 shows the key hints, the others
// press the keys that no character presses.
EMSCRIPTEN_KEEPALIVE void abacor_function_key(int number, bool down) { page->input().onFunctionKey(number, down); }

// A notice or a flash is on the canvas: abacor_tick() still has to take it away.
EMSCRIPTEN_KEEPALIVE bool abacor_shows_passing_things() { return page->input().showsPassingThings(); }

// The page goes away: the keys still waiting are dropped and the held ones
// go up, so that the state kept holds none.
EMSCRIPTEN_KEEPALIVE void abacor_let_go_of_keys() { page->machine().keyQueue.abandon(); }

EMSCRIPTEN_KEEPALIVE bool abacor_stopped() { return page->stopped(); }
EMSCRIPTEN_KEEPALIVE void abacor_resume() { page->resume(); }

// The state file's bytes, abacor_saved_size() of them; null, with the
// reason in abacor_text(), when the state cannot be saved.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* abacor_save_state() {
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = page->saveState(error);
    if (!bytes) {
        giveText(error);
        return nullptr;
    }
    savedState = std::move(*bytes);
    return savedState.data();
}
EMSCRIPTEN_KEEPALIVE int abacor_saved_size() { return static_cast<int>(savedState.size()); }
// False, with the reason in abacor_text(), when the bytes cannot be used.
EMSCRIPTEN_KEEPALIVE bool abacor_load_state(const std::uint8_t* bytes, int size) {
    std::string reason;
    const bool loaded = page->loadState({bytes, static_cast<std::size_t>(size)}, reason);
    giveText(reason);
    return loaded;
}

}  // extern "C"
