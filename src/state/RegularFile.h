#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// Reading and replacing files where only a regular file will do. Nothing
// here waits on a pipe or a device, replaces a directory, a device or a
// symbolic link, or writes where a link placed beforehand points; no error
// is thrown, each is given as a reason ("Permission denied").

struct FileFailure {
    enum class Kind {
        Missing,     // nothing at the path
        NotRegular,  // a directory, a pipe, a device, a socket
        TooLarge,    // larger than the reader takes
        Error,       // the system's reason
    };
    Kind kind;
    std::string reason;
};

// The whole file, if it is a regular file of at most `largest` bytes. A
// symbolic link is followed.
std::variant<std::vector<std::uint8_t>, FileFailure> readRegularFile(const std::filesystem::path& path,
                                                                     std::size_t largest);

// The file a path names once the symbolic links of its last part are
// followed: the link's target, which a save updates and a damaged file is
// renamed beside, rather than the link.
std::variant<std::filesystem::path, FileFailure> followLinks(const std::filesystem::path& path);

// Puts `bytes` in place of the regular file at `path`, or where nothing is,
// creating its folder, so that whatever happens (a full disk, a kill, a
// power loss) the file is either whole as it was or whole as written: the
// bytes go to a new temporary file beside it, flushed to the disk, which is
// then renamed over it. A symbolic link is followed; a file that is not
// regular is left alone. Temporary files that earlier saves of ended
// processes left behind are removed. The reason when it fails.
std::optional<std::string> replaceRegularFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The first free name beside the file, `name.unusable`, then
// `name.unusable-2` and so on, shortened where the name would be too long.
std::filesystem::path nameAside(const std::filesystem::path& path);
