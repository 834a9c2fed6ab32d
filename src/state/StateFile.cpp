#include "state/StateFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/Machine.h"
#include "state/StateFormat.h"
#include "state/StateReader.h"
#include "state/StateWriter.h"

namespace fs = std::filesystem;

namespace {

// No state file is larger: memory, generously the other fixed fields, and
// the longest queue. A larger file is not read in.
constexpr std::uintmax_t largestStateFile = StateFormat::headerSize + memorySize + 4096 +
                                            longestQueue * StateFormat::eventRecordSize + StateFormat::checksumSize;

std::optional<fs::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return std::nullopt;
    return bytes;
}

// The first of name.unusable, name.unusable-2, ... that is not taken.
fs::path asideName(const fs::path& path) {
    fs::path aside = path;
    aside += ".unusable";
    for (int n = 2; fs::exists(aside); ++n) {
        aside = path;
        aside += ".unusable-" + std::to_string(n);
    }
    return aside;
}

bool writeAll(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    return static_cast<bool>(file);
}

}  // namespace

std::optional<fs::path> defaultStatePath() {
    std::optional<fs::path> base = absoluteFromEnvironment("XDG_STATE_HOME");
    if (!base) {
        const std::optional<fs::path> home = absoluteFromEnvironment("HOME");
        if (!home) return std::nullopt;
        base = *home / ".local" / "state";
    }
    return *base / "abacor" / "calculator.state";
}

bool saveState(Machine& machine, std::span<const std::uint8_t> romImage, const fs::path& path, std::string& error) {
    auto captured = captureMachineState(machine);
    if (const auto* reason = std::get_if<std::string>(&captured)) {
        error = *reason;
        return false;
    }
    const std::vector<std::uint8_t> bytes =
        encodeState(std::get<MachineState>(captured), StateFormat::romImageHash(romImage));

    std::error_code failure;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), failure);
    if (failure) {
        error = "cannot create " + path.parent_path().string() + ": " + failure.message();
        return false;
    }
    // The process id keeps two programs saving at once off each other's
    // temporary file.
    fs::path temporary = path;
    temporary += ".tmp-" + std::to_string(getpid());
    if (!writeAll(temporary, bytes)) {
        fs::remove(temporary, failure);
        error = "cannot write " + temporary.string();
        return false;
    }
    fs::rename(temporary, path, failure);
    if (failure) {
        error = "cannot rename " + temporary.string() + " to " + path.string() + ": " + failure.message();
        fs::remove(temporary, failure);
        return false;
    }
    return true;
}

bool loadState(Machine& machine, std::span<const std::uint8_t> romImage, const fs::path& path, std::string& reason) {
    std::error_code failure;
    if (!fs::exists(path, failure)) {
        reason = "there is none";
        return false;
    }
    // A device or a pipe could be read for ever.
    if (!fs::is_regular_file(path, failure)) {
        reason = "it is not a regular file";
        return false;
    }
    if (fs::file_size(path, failure) > largestStateFile) {
        reason = "it is too large to be a state file";
        return false;
    }
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        reason = "it cannot be read";
        return false;
    }
    auto decoded = decodeState(*bytes, StateFormat::romImageHash(romImage));
    if (const auto* state = std::get_if<MachineState>(&decoded)) {
        restoreMachineState(machine, *state);
        return true;
    }
    reason = std::get<std::string>(decoded);
    return false;
}

bool restoreOrReset(Machine& machine, std::span<const std::uint8_t> romImage, const fs::path& path,
                    std::ostream& messages, const char* programName) {
    std::string reason;
    if (loadState(machine, romImage, path, reason)) return true;

    machine.reset();
    messages << programName << ": starting from reset, the saved state " << path.string() << " cannot be used: " << reason;
    std::error_code failure;
    if (fs::exists(path, failure)) {
        const fs::path aside = asideName(path);
        fs::rename(path, aside, failure);
        if (failure)
            messages << " (and it cannot be renamed: " << failure.message() << ")";
        else
            messages << " (kept as " << aside.string() << ")";
    }
    messages << "\n";
    return false;
}
