#include "state/StateFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Machine.h"
#include "state/RegularFile.h"
#include "state/StateFormat.h"
#include "state/StateReader.h"
#include "state/StateWriter.h"

namespace fs = std::filesystem;

namespace {

// No state file is larger: memory, generously the other fixed fields, and
// the longest queue. A larger file is not read in.
constexpr std::size_t largestStateFile = StateFormat::headerSize + memorySize + 4096 +
                                         longestQueue * StateFormat::eventRecordSize + StateFormat::checksumSize;

}  // namespace

std::variant<fs::path, std::string> defaultStatePath() {
    const auto fromVariable = [](const char* name) -> std::optional<fs::path> {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') return std::nullopt;
        return fs::path(value);
    };
    // A relative XDG_STATE_HOME is to be ignored, as if unset.
    if (const auto stateHome = fromVariable("XDG_STATE_HOME"); stateHome && stateHome->is_absolute())
        return *stateHome / "abacor" / "calculator.state";
    const std::optional<fs::path> home = fromVariable("HOME");
    if (!home) return std::string("HOME is not set");
    if (!home->is_absolute()) return std::string("HOME is not an absolute path");
    return *home / ".local" / "state" / "abacor" / "calculator.state";
}

bool saveState(Machine& machine, std::span<const std::uint8_t> romImage, const fs::path& path, std::string& error) {
    const std::string cannotSave = "cannot save the state to " + path.string() + ": ";
    auto captured = captureMachineState(machine);
    if (const auto* reason = std::get_if<std::string>(&captured)) {
        error = cannotSave + *reason;
        return false;
    }
    const std::vector<std::uint8_t> bytes =
        encodeState(std::get<MachineState>(captured), StateFormat::romImageHash(romImage));
    if (const std::optional<std::string> reason = replaceRegularFile(path, bytes)) {
        error = cannotSave + *reason;
        return false;
    }
    return true;
}

bool loadState(Machine& machine, std::span<const std::uint8_t> romImage, const fs::path& path, std::string& reason) {
    const auto read = readRegularFile(path, largestStateFile);
    if (const auto* failure = std::get_if<FileFailure>(&read)) {
        switch (failure->kind) {
            case FileFailure::Kind::Missing: reason = "there is none"; break;
            case FileFailure::Kind::TooLarge: reason = "it is too large to be a state file"; break;
            case FileFailure::Kind::NotRegular:
            case FileFailure::Kind::Error: reason = failure->reason;
        }
        return false;
    }
    auto decoded = decodeState(std::get<std::vector<std::uint8_t>>(read), StateFormat::romImageHash(romImage));
    if (const auto* state = std::get_if<MachineState>(&decoded)) {
        restoreMachineState(machine, *state);
        return true;
    }
    reason = std::get<std::string>(decoded);
    return false;
}

RestoreOutcome restoreOrReset(Machine& machine, std::span<const std::uint8_t> romImage, const fs::path& path) {
    std::string reason;
    if (loadState(machine, romImage, path, reason)) return {true, {}};
    machine.reset();

    // The state file that a link names is the file it points to.
    const auto followed = followLinks(path);
    const fs::path* file = std::get_if<fs::path>(&followed);
    struct stat status {};
    const bool exists = file && ::lstat(file->c_str(), &status) == 0;
    // No state yet: the first start of all, nothing to tell.
    if (!exists && file) return {false, {}};

    std::string message = "starting from reset, the saved state " + path.string() + " cannot be used: " + reason;
    // Kept where the next save does not overwrite it. Anything but a regular
    // file stays as it is, and the save will say it cannot replace it.
    if (exists && S_ISREG(status.st_mode)) {
        const fs::path aside = nameAside(*file);
        if (std::rename(file->c_str(), aside.c_str()) != 0)
            message += " (and it cannot be renamed: " + std::string(std::strerror(errno)) + ")";
        else
            message += " (kept as " + aside.string() + ")";
    }
    return {false, message};
}
