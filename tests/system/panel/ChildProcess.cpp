/*
 * Starts a program in a process group of its own, with the given variables replacing or adding to
 * our environment and its output sent to a file or /dev/null. The constructor does all allocation
 * before fork, so the child only redirects descriptors and execs. waitForExit polls and caches
 * exitStatus, and the destructor reads that cache to tell whether the child still needs reaping
 * after it kills the whole group. programInstalled searches PATH the way execvpe would.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           const std::string& outputPath, int keepOpen) {
    // Everything the child needs is built before fork: only exec-safe calls after it.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> names;
    // Each name keeps its '=', so "LANG=C" gives "LANG=", which matches LANG but not LANGUAGE in
    // the prefix test below.
    for (const std::string& variable : environment) names.push_back(variable.substr(0, variable.find('=') + 1));
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) {
        bool replaced = false;
        // An inherited variable whose name is given is dropped, so the given value replaces it
        // rather than appearing twice.
        for (const std::string& name : names) replaced = replaced || std::string(*variable).rfind(name, 0) == 0;
        if (!replaced) envp.push_back(*variable);
    }
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    // Opened before fork and in append mode, so a restarted program adds to the same log.
    const int output = outputPath.empty() ? open("/dev/null", O_WRONLY) : open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);

    id = fork();
    if (id == 0) {
        // The child leads a new group whose id is its pid, so the destructor's kill(-id) reaches
        // it and every process it starts.
        setpgid(0, 0);
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, STDIN_FILENO);
        // Clearing FD_CLOEXEC lets this one descriptor survive the exec under its own number.
        if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only if exec fails; _exit skips the parent's atexit handlers and stream flushes
        // in the copied process.
        _exit(127);
    }
    if (output >= 0) close(output);
}

ChildProcess::~ChildProcess() {
    if (!started()) return;
    // The whole group: a message box is a child process of its own.
    kill(-id, SIGKILL);
    // If waitForExit has already reaped the child, a second waitpid would find nothing, so it is
    // skipped.
    if (!exitStatus) waitpid(id, nullptr, 0);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (exitStatus || !started()) return exitStatus;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        // WNOHANG checks without blocking, every 5 ms until the deadline; with a zero timeout, as
        // running() uses, it checks once.
        if (waitpid(id, &status, WNOHANG) == id) {
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return exitStatus;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ChildProcess::signal(int number) {
    // Unlike the destructor, this reaches only the program, not the rest of its group.
    if (id > 0) kill(id, number);
}

bool programInstalled(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string directories = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // With <=, an empty last entry is still tried: for "/usr/bin:/bin" it tries /usr/bin/name (0
    // to 8), then /bin/name (9 to 13), then stops at 14.
    while (start <= directories.size()) {
        const std::size_t end = std::min(directories.find(':', start), directories.size());
        const std::string candidate = directories.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}
