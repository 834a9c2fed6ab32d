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

// What a machine took of a saved state.
enum class StateRestored {
    WholeMachine,  // saved with the machine's ROM image: the machine goes on from it
    // Saved with another ROM image whose user data (UserDataBlock.h) has the
    // layout of this one's: the machine starts from reset with that data.
    UserData,
};

// Puts the bytes of a state file into a machine that has just been
// constructed and given the ROM image `rom`. The reason they cannot be used
// ("it is truncated"), when the machine is left as it was.
std::variant<StateRestored, std::string> restoreSavedState(Machine& machine, std::span<const std::uint8_t> rom,
                                                           std::span<const std::uint8_t> bytes);

// The same from the state file at `path`; the reason may also be about the
// file ("there is none").
std::variant<StateRestored, std::string> loadState(Machine& machine, std::span<const std::uint8_t> rom,
                                                   const std::filesystem::path& path);

// The line that tells the user a state saved with another ROM image gave
// the new one its user data; `state` names the state ("the state FILE").
std::string userDataCarriedMessage(const std::string& state);

struct RestoreOutcome {
    bool restored = false;         // the whole machine as saved
    bool userDataCarried = false;  // reset, with the user data of a state saved with another ROM image
    // One line for the user, without the program's name, or empty when there
    // is nothing to tell (restored, or no state saved yet).
    std::string message;
};

// Reads the state file into a machine that has just been constructed and
// given the ROM image, or resets it when the file cannot be used. A regular
// file that cannot be used is renamed beside its place (".unusable", or
// ".unusable-2" and so on when that is taken) so that the next save does not
// overwrite it; anything else there is left alone. A file that gave only its
// user data stays, for the next save to replace.
RestoreOutcome restoreOrReset(Machine& machine, std::span<const std::uint8_t> romImage,
                              const std::filesystem::path& path);
