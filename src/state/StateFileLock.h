#pragma once
#include <filesystem>

// One program at a time saves to a state file: while it runs it holds an
// exclusive lock on "<state file>.lock" beside it. The system lets the lock
// go when the program ends, however it ends.
class StateFileLock {
public:
    StateFileLock() = default;
    ~StateFileLock();
    StateFileLock(const StateFileLock&) = delete;
    StateFileLock& operator=(const StateFileLock&) = delete;

    // False when another program holds the lock. Where no lock file can be
    // made (no directory yet that can be made, a read-only one) there is no
    // state to share either: true.
    bool take(const std::filesystem::path& stateFile);

private:
    int descriptor = -1;
};
