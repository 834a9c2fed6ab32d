#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// A shell command run to its end: its exit status (-1 if it did not exit
// normally) and what it printed on standard output.
struct CommandOutcome {
    int status;
    std::string output;
};

inline CommandOutcome runCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string output;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
