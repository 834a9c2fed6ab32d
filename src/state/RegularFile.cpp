#include "state/RegularFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// As many as the system follows before it gives up (ELOOP).
constexpr int mostLinksFollowed = 40;
// A save's temporary file: this prefix, the saving process's id, a dash and
// six random characters. Short, so that it fits beside the longest name.
constexpr std::string_view temporaryPrefix = ".abacor-save-";

std::string systemReason(int error) { return std::strerror(error); }

FileFailure failure(int error) {
    return {error == ENOENT ? FileFailure::Kind::Missing : FileFailure::Kind::Error, systemReason(error)};
}

FileFailure notRegular(const struct stat& status) {
    return {FileFailure::Kind::NotRegular, S_ISDIR(status.st_mode) ? "it is a directory" : "it is not a regular file"};
}

// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor; }
    // Closes it now, as the last step of a write: 0, or the error.
    int close() {
        const int result = ::close(descriptor);
        descriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor;
};

// 0, or the error of the first write that failed.
int writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// The id of the process that made a save's temporary file, from its name.
std::optional<pid_t> temporaryOwner(const std::string& name) {
    if (!name.starts_with(temporaryPrefix)) return std::nullopt;
    const char* digits = name.data() + temporaryPrefix.size();
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), owner);
    if (error != std::errc() || end == digits || *end != '-' || owner <= 0) return std::nullopt;
    return owner;
}

// A save killed between creating its temporary file and renaming it leaves
// the file behind. Those of processes that have ended (or of an earlier
// process with this one's id) go; those of a process still running may be
// its save in progress.
void removeStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> owner = temporaryOwner(entry->path().filename().string());
        if (!owner) continue;
        const bool ended = *owner == getpid() || (::kill(*owner, 0) != 0 && errno == ESRCH);
        struct stat status {};
        if (ended && ::lstat(entry->path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(entry->path().c_str());
    }
}

// Makes a rename in the folder last through a power loss. Not every file
// system can sync a folder; the file itself is whole either way.
void syncFolder(const fs::path& folder) {
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

}  // namespace

std::variant<std::vector<std::uint8_t>, FileFailure> readRegularFile(const fs::path& path, std::size_t largest) {
    // Nothing but a regular file is opened: opening a device may act on it.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return failure(errno);
    if (!S_ISREG(status.st_mode)) return notRegular(status);
    // Without waiting, should it have been replaced by a pipe meanwhile.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) return failure(errno);
    if (!S_ISREG(status.st_mode)) return notRegular(status);
    const FileFailure tooLarge{FileFailure::Kind::TooLarge, "it is larger than " + std::to_string(largest) + " bytes"};
    if (static_cast<std::uintmax_t>(status.st_size) > largest) return tooLarge;

    // One byte more than it may hold tells a file that has grown meanwhile.
    std::vector<std::uint8_t> bytes(largest + 1);
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return failure(errno);
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
    }
    if (size > largest) return tooLarge;
    bytes.resize(size);
    return bytes;
}

std::variant<fs::path, FileFailure> followLinks(const fs::path& path) {
    fs::path at = path;
    for (int hop = 0; hop <= mostLinksFollowed; ++hop) {
        struct stat status {};
        if (::lstat(at.c_str(), &status) != 0) {
            if (errno == ENOENT) return at;  // nothing there yet, also where a link points
            return failure(errno);
        }
        if (!S_ISLNK(status.st_mode)) return at;
        std::error_code error;
        const fs::path target = fs::read_symlink(at, error);
        if (error) return FileFailure{FileFailure::Kind::Error, error.message()};
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return failure(ELOOP);
}

std::optional<std::string> replaceRegularFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const auto followed = followLinks(path);
    if (const auto* fault = std::get_if<FileFailure>(&followed)) return fault->reason;
    const fs::path& target = std::get<fs::path>(followed);
    struct stat existing {};
    const bool exists = ::lstat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return systemReason(errno);
    if (exists && !S_ISREG(existing.st_mode)) return notRegular(existing).reason;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error.message();
    removeStaleTemporaries(folder);

    // Created anew, in the same folder so that the rename stays on its file
    // system, under a name nobody can have placed a link at beforehand.
    std::string temporary = (folder / (std::string(temporaryPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return systemReason(errno);
    const auto fail = [&temporary](int error) {
        ::unlink(temporary.c_str());
        return systemReason(error);
    };
    // The file keeps the permissions it had.
    if (exists) ::fchmod(file.get(), existing.st_mode & 07777);
    if (const int written = writeAll(file.get(), bytes)) return fail(written);
    if (::fsync(file.get()) != 0) return fail(errno);
    if (const int closed = file.close()) return fail(closed);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    syncFolder(folder);
    return std::nullopt;
}

fs::path nameAside(const fs::path& path) {
    const std::string name = path.filename().string();
    fs::path aside;
    // A name taken, or that cannot be looked at, gives way to the next; a
    // folder that cannot be looked at at all gives up soon.
    for (int n = 1; n <= 1000; ++n) {
        const std::string suffix = n == 1 ? ".unusable" : ".unusable-" + std::to_string(n);
        aside = path.parent_path() / (name.substr(0, std::min(name.size(), NAME_MAX - suffix.size())) + suffix);
        struct stat status {};
        if (::lstat(aside.c_str(), &status) != 0 && errno == ENOENT) break;
    }
    return aside;
}
