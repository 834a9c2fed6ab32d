#pragma once
// Busy loops on every core of the host for as long as the object lives, so
// that a test sees what a loaded host does to the program under test.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <vector>

class BusyHost {
public:
    BusyHost() {
        for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
            const pid_t child = fork();
            if (child == 0)
                for (;;) asm volatile("");  // a loop the compiler keeps
            if (child > 0) loops.push_back(child);
        }
    }
    ~BusyHost() {
        for (pid_t loop : loops) kill(loop, SIGKILL);
        for (pid_t loop : loops) waitpid(loop, nullptr, 0);
    }
    BusyHost(const BusyHost&) = delete;
    BusyHost& operator=(const BusyHost&) = delete;

private:
    std::vector<pid_t> loops;
};
