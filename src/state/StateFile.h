#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <variant>

class Machine;

// The state file of the desktop program: $XDG_STATE_HOME/abacor/calculator.state,
// or ~/.local/state/abacor/calculator.state when XDG_STATE_HOME is unset or
// not an absolute path. Or why there is no place for it ("HOME is not set").
std::variant<std::filesystem::path, std::string> defaultStatePath();

// Writes the machine's state for the ROM image it runs in place of the file
// at `path` (see replaceRegularFile: a crash or a full disk leaves the
// previous file whole), creating its folder. False, with one line in `error`
// naming the file and saying why, when it is not saved.
bool saveState(Machine& machine, std::span<const std::uint8_t> romImage, const std::filesystem::path& path,
               std::string& error);

// Reads the state file into a machine that has just been constructed and
// given the ROM image. False, with the reason the file cannot be used
// ("it is truncated", "there is none"), when the machine is left as it was.
bool loadState(Machine& machine, std::span<const std::uint8_t> romImage, const std::filesystem::path& path,
               std::string& reason);

struct RestoreOutcome {
    bool restored = false;
    // One line for the user, without the program's name, or empty when there
    // is nothing to tell (restored, or no state saved yet).
    std::string message;
};

// Reads the state file into a machine that has just been constructed and
// given the ROM image, or resets it when the file cannot be used. A regular
// file that cannot be used is renamed beside its place (".unusable", or
// ".unusable-2" and so on when that is taken) so that the next save does not
// overwrite it; anything else there is left alone.
RestoreOutcome restoreOrReset(Machine& machine, std::span<const std::uint8_t> romImage,
                              const std::filesystem::path& path);
