/*
 * Turns the command-line arguments that follow the program name into an AppCommand: the collected
 * options, a request for help or the version, or a usage error with its message, while appUsage
 * holds the text shown for help and after an error. Arguments are read left to right and reading
 * stops at the first --help, --version or fault, so "--help --scale x" asks for help but "--scale
 * x --help" is an error.
 */
#include "app/AppOptions.h"

#include <charconv>

#include "frontpanel/FrontPanel.h"

const char* const appUsage = R"(Usage: abacor [OPTIONS]

Shows the calculator as a window on the desktop. Click its keys, or type:
digits and + - * / = . %, N I P T F for the time-value-of-money keys, Return
for INPUT, Escape for ON/C. Ctrl+C copies the number on the display, Ctrl+V
types the number on the clipboard, Ctrl+plus and Ctrl+minus zoom. Drag the
face to move the window; the mark at the top right closes it.

Options:
  --rom FILE     run this raw ROM image (at most 60,928 bytes) instead of
                 the built-in firmware
  --scale N      draw the window N times as large, N from 1 to 4 (by
                 default the desktop's own scale), at most as large as
                 fits the screen
  --fresh        start from reset instead of the state saved at the last
                 close (which the next close replaces)
  --state FILE   restore the state from FILE and save it there, instead of
                 $XDG_STATE_HOME/abacor/calculator.state (by default
                 ~/.local/state/abacor/calculator.state)
  --version      show the version
  --help         show this text

Exit status: 0 closed, 1 cannot start (no display, the ROM image or the
window failed), 2 bad arguments.
)";

namespace {

// The whole text must be a decimal number: from_chars stops early on "2x", leaving end short of
// the text's end, and fails outright on " 2" or "+2", so all of these are refused, as is any
// number outside the front panel's scale range.
std::optional<int> parseScale(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < FrontPanel::minimumScale || value > FrontPanel::maximumScale) return std::nullopt;
    return value;
}

}  // namespace

AppCommand parseAppOptions(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help") return ShowHelp{};
        if (option == "--version") return ShowVersion{};
        // --fresh is the only option that takes no value.
        if (option == "--fresh") {
            options.fresh = true;
            continue;
        }
        // Anything else that is not one of the three value options, including a stray value, is
        // reported as unknown.
        if (option != "--rom" && option != "--scale" && option != "--state")
            return AppUsageError{"unknown option '" + option + "'"};
        // The next argument is always taken as the value, even when it starts with "--": "--rom
        // --fresh" names a ROM file called "--fresh".
        if (i + 1 == arguments.size()) return AppUsageError{option + " needs a value"};
        const std::string& value = arguments[++i];
        // A repeated option overwrites the earlier one, so the last value wins.
        if (option == "--rom") {
            options.romPath = value;
        } else if (option == "--state") {
            // An empty --state value is refused here, while an empty --rom value is stored as
            // given.
            if (value.empty()) return AppUsageError{"--state needs a file name"};
            options.statePath = value;
        } else if (const auto scale = parseScale(value)) {
            options.scale = *scale;
        } else {
            return AppUsageError{"--scale takes a whole number from 1 to 4, not '" + value + "'"};
        }
    }
    return options;
}
