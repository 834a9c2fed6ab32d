#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program started by the test, with extra environment variables, in a
// process group of its own. The group is killed when the object goes.
class ChildProcess {
public:
    // Starts arguments[0], searched in PATH. Standard output and error go to
    // outputPath (appended) or, without one, to /dev/null. keepOpen names one
    // descriptor of ours the child keeps, under the same number.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 const std::string& outputPath = {}, int keepOpen = -1);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return id; }
    // Sends the signal to the program itself.
    void signal(int number);
    bool started() const { return id > 0; }

    // Its exit status once it has ended within timeout (-1: ended by a
    // signal); nothing if it is still running.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    bool running() { return !waitForExit(std::chrono::milliseconds(0)); }

private:
    pid_t id = -1;
    std::optional<int> exitStatus;
};

// Whether a program can be found in PATH.
bool programInstalled(const std::string& name);
