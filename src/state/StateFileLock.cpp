/*
 * take opens or creates the lock file beside the state file, refusing a link, and tries a
 * non-blocking exclusive flock; the kept descriptor holds the lock until it is closed.
 */
#include "state/StateFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

StateFileLock::~StateFileLock() {
    if (descriptor >= 0) ::close(descriptor);
}

bool StateFileLock::take(const std::filesystem::path& stateFile) {
    std::error_code ignored;
    std::filesystem::create_directories(stateFile.parent_path(), ignored);
    const std::filesystem::path lockFile = stateFile.string() + ".lock";
    const int opened = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (opened < 0) return true;
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const bool heldByAnother = errno == EWOULDBLOCK;
        ::close(opened);
        // Only EWOULDBLOCK counts as another holder; any other flock failure gives true, with no
        // lock held.
        return !heldByAnother;
    }
    if (descriptor >= 0) ::close(descriptor);
    descriptor = opened;
    return true;
}
