/*
 * Turns the runner's command-line arguments into a RunnerOptions, a help request or a usage error,
 * and builds the usage text shown with the last two. Flags only set booleans. Each option that
 * takes a value consumes the next argument: file options store a path, number options go through
 * parseNumber, and key options append ScriptStep entries in command-line order. Once every
 * argument is read, the script is checked so that no more than longestKeyQueue presses and
 * releases pile up before a step that runs the machine. The first bad argument ends parsing with a
 * message that names it.
 */
#include "runner/RunnerOptions.h"

#include <algorithm>
#include <charconv>

#include "core/KeyCode.h"
#include "frontpanel/CharacterTable.h"
#include "runner/PrintableText.h"
#include "runner/RomImage.h"
#include "state/MachineState.h"

// The ROM size limit and the key queue limit are spliced in from romSizeText and longestKeyQueue,
// so the text follows those values.
std::string runnerUsage() {
    return R"(Usage: abacor-run [OPTIONS]

Runs the calculator headless, as fast as the host allows (no pacing, no
sleeping), then prints what was asked for. Without --rom it runs the
built-in ROM image. The same command gives the same output every time, on
any host, however busy (unless --real-time).

Machine:
  --rom FILE            raw ROM image, loaded at 0x0000 (at most )" +
           romSizeText() + R"( bytes)
  --states N            run until machine time N (in states; real time is
                        8,000,000 states per second), after the key script
  --until-halt          stop early once the CPU is halted with CCR.I set
                        (nothing but a reset can wake it then)
  --load-state FILE     start from a saved machine state (the desktop
                        program's file works too) instead of a reset;
                        machine time goes on from the saved one. A state
                        of another ROM image gives a reset with its user
                        data, when the images lay that data out alike
  --save-state FILE     save the machine's state at the end of the run
  --real-time           let the host's clock pace the run loop's periodic
                        host event, as in the window, instead of machine
                        time: where slices end, and so when interrupts are
                        taken, then changes from run to run

Keys, applied in the order given and interleaved with running:
  --press KEYCODE       press a key (KeyCode cr: column c 1-5, row r 1-8)
  --release KEYCODE     release it
  --hold KEYCODE:STATES press, run STATES states, release
  --wait STATES         run STATES states
  --type TEXT           type each character as the PC keyboard does: the key
                        is held 480,000 states, then released as long
  While the CPU is halted machine time stands still; a wait then ends as
  soon as the CPU has stayed halted for a long stretch of run-loop turns.
  At most )" + std::to_string(longestKeyQueue) +
           R"( presses and releases in a row may wait for a run to fire them.

Output, after the run (numbers in hex with 0x, or decimal):
  --trace N             print the first N executed instructions as they run
  --dump START:COUNT    print COUNT bytes from START, 16 a line (repeatable)
  --regs                print PC, CCR, R0 to R7 and machineTime
  --display             print the 16 display bytes, then the display as text
                        (the number and the lit annunciators)
  --screenshot FILE     write the faceplate with the lit segments as PNG
  --help                show this text

Exit status: 0 done, 1 the ROM image, a state file or the screenshot
failed, 2 bad arguments.
)";
}

namespace {

// Decimal, or hexadecimal with a 0x prefix.
std::optional<std::uint64_t> parseNumber(const std::string& text) {
    // Only a prefix longer than two characters switches to base 16. So "0x" alone stays decimal,
    // from_chars reads just the "0", and the end check below rejects it.
    int base = 10;
    std::string_view digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    // For an unsigned value from_chars accepts no sign and skips no whitespace, and a number too
    // large for 64 bits sets an error. Either way the text is rejected.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The whole text must be digits: "0x1F" gives 31, but "12abc" stops at 'a' and fails.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<KeyCode> parseKeyCode(const std::string& text) {
    auto value = parseNumber(text);
    // The bound of 99 is checked before the cast to int, so a huge number cannot wrap around into
    // a value that isValid would accept.
    if (!value || *value > 99 || !KeyCode{static_cast<int>(*value)}.isValid()) return std::nullopt;
    return KeyCode{static_cast<int>(*value)};
}

// "A:B" split at the first colon.
std::optional<std::pair<std::string, std::string>> splitPair(const std::string& text) {
    // Only the first colon splits, so "1:2:3" gives "1" and "2:3", and the second part then fails
    // as a number. An empty side becomes an empty string, which parseNumber rejects.
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return std::make_pair(text.substr(0, colon), text.substr(colon + 1));
}

// The most key presses and releases that the script leaves queued in the
// machine at once, not yet fired: a step that runs the machine fires those
// queued before it.
std::size_t mostKeyPressesQueued(const std::vector<ScriptStep>& script) {
    std::size_t queued = 0, most = 0;
    for (const ScriptStep& step : script) {
        switch (step.kind) {
        case ScriptStep::Kind::Press:
        case ScriptStep::Kind::Release: ++queued; break;
        // A hold with states runs the machine after its press, which fires that press and leaves
        // only its release queued. A hold of 0 states runs nothing, so press and release both add
        // to the queue: "--press 18 --hold 18:0" counts 1, then 3.
        case ScriptStep::Kind::Hold: queued = step.states > 0 ? 1 : queued + 2; break;
        case ScriptStep::Kind::Wait:
            // A wait of 0 states and an empty --type run nothing, so they leave the count as it
            // is.
            if (step.states > 0) queued = 0;
            break;
        case ScriptStep::Kind::Type:
            if (!step.text.empty()) queued = 0;
            break;
        }
        most = std::max(most, queued);
    }
    return most;
}

}  // namespace

ParseResult parseRunnerOptions(const std::vector<std::string>& arguments) {
    RunnerOptions options;
    // Built once per call, and used only to check that every --type character has a key.
    const CharacterTable characters;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Returns at once, so arguments after it are never looked at. An error in an earlier
        // argument has already been returned instead.
        if (option == "--help") return HelpRequested{};
        if (option == "--until-halt") {
            options.untilHalt = true;
            continue;
        }
        if (option == "--regs") {
            options.regs = true;
            continue;
        }
        if (option == "--display") {
            options.display = true;
            continue;
        }
        if (option == "--real-time") {
            options.realTime = true;
            continue;
        }

        const bool takesValue = option == "--rom" || option == "--states" || option == "--press" ||
                                option == "--release" || option == "--hold" || option == "--wait" ||
                                option == "--type" || option == "--trace" || option == "--dump" ||
                                option == "--screenshot" || option == "--load-state" || option == "--save-state";
        // Anything not listed is reported here, including a stray value that has no option before
        // it.
        if (!takesValue) return UsageError{"unknown option '" + printable(option) + "'"};
        if (i + 1 == arguments.size()) return UsageError{option + " needs a value"};
        // The next argument is taken as the value even when it starts with "--", so "--rom --regs"
        // names a file called "--regs".
        const std::string& value = arguments[++i];
        const std::string bad = "bad value '" + printable(value) + "' for " + option;

        if (option == "--rom" || option == "--screenshot" || option == "--load-state" || option == "--save-state") {
            if (value.empty()) return UsageError{option + " needs a file name"};
            // A reference to the chosen field: repeating a file option overwrites the earlier
            // path, so the last one counts. The same holds for --states and --trace, while --wait
            // appends a step.
            auto& path = option == "--rom"          ? options.romPath
                         : option == "--screenshot" ? options.screenshotPath
                         : option == "--load-state" ? options.loadStatePath
                                                    : options.saveStatePath;
            path = value;
        } else if (option == "--states" || option == "--trace" || option == "--wait") {
            auto number = parseNumber(value);
            if (!number) return UsageError{bad};
            if (option == "--states") options.states = *number;
            if (option == "--trace") options.traceCount = *number;
            if (option == "--wait") options.script.push_back({ScriptStep::Kind::Wait, {}, *number, {}});
        } else if (option == "--press" || option == "--release") {
            auto keyCode = parseKeyCode(value);
            if (!keyCode) return UsageError{bad + " (a KeyCode is column 1-5 then row 1-8, such as 18)"};
            const auto kind = option == "--press" ? ScriptStep::Kind::Press : ScriptStep::Kind::Release;
            options.script.push_back({kind, *keyCode, 0, {}});
        } else if (option == "--hold") {
            auto parts = splitPair(value);
            auto keyCode = parts ? parseKeyCode(parts->first) : std::nullopt;
            auto states = parts ? parseNumber(parts->second) : std::nullopt;
            if (!keyCode || !states) return UsageError{bad + " (expected KEYCODE:STATES)"};
            options.script.push_back({ScriptStep::Kind::Hold, *keyCode, *states, {}});
        } else if (option == "--type") {
            // Every byte is checked before the step is appended. The cast to unsigned char keeps
            // bytes above 127 from becoming negative indexes.
            for (std::size_t at = 0; at < value.size(); ++at)
                if (!characters.keyCodeFor(static_cast<unsigned char>(value[at])).isValid())
                    return UsageError{bad + ": no key for the character '" + printable(characterAt(value, at)) + "'"};
            options.script.push_back({ScriptStep::Kind::Type, {}, 0, value});
        } else if (option == "--dump") {
            auto parts = splitPair(value);
            auto start = parts ? parseNumber(parts->first) : std::nullopt;
            auto count = parts ? parseNumber(parts->second) : std::nullopt;
            // START must fit the 16-bit field. COUNT may reach 0x10000, so "0:0x10000" dumps the
            // whole address space.
            if (!start || !count || *start > 0xFFFF || *count > 0x10000)
                return UsageError{bad + " (expected START:COUNT, START at most 0xFFFF, COUNT at most 0x10000)"};
            options.dumps.push_back({static_cast<std::uint16_t>(*start), static_cast<std::uint32_t>(*count)});
        }
    }
    // This is checked only after every argument, because the queue depth depends on the order of
    // the whole script.
    if (mostKeyPressesQueued(options.script) > longestKeyQueue)
        return UsageError{"more than " + std::to_string(longestKeyQueue) +
                          " key presses and releases (--press, --release, --hold) in a row, with no run between them"};
    return options;
}
