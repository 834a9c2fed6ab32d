#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

class Machine;

// The state file of the desktop program: $XDG_STATE_HOME/abacor/calculator.state,
// or ~/.local/state/abacor/calculator.state when XDG_STATE_HOME is unset or
// not an absolute path. None when neither variable gives a place.
std::optional<std::filesystem::path> defaultStatePath();

// Writes the machine's state for the ROM image it runs, through a temporary
// file beside `path` that is then renamed over it, so that an interrupted
// write leaves the previous file whole. Creates the directory. False, with
// the reason in `error`, when nothing could be written.
bool saveState(Machine& machine, std::span<const std::uint8_t> romImage, const std::filesystem::path& path,
               std::string& error);

// Reads the state file into a machine that has just been constructed and
// given the ROM image. False, with the reason the file cannot be used
// ("it is truncated"), when the machine is left as it was.
bool loadState(Machine& machine, std::span<const std::uint8_t> romImage, const std::filesystem::path& path,
               std::string& reason);

// Reads the state file into a machine that has just been constructed and
// given the ROM image, or resets it when the file cannot be used. Then one
// line on `messages` says why, and a file that exists is renamed beside its
// place (".unusable", or ".unusable-2" and so on when that is taken) so that
// the next save does not overwrite it. True when the state was restored.
bool restoreOrReset(Machine& machine, std::span<const std::uint8_t> romImage, const std::filesystem::path& path,
                    std::ostream& messages, const char* programName);
