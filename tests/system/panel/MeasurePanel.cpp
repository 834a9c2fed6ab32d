// measure_panel: what abacor costs the host, on an X server of its own.
//   - the time from starting the program to its first painted frame;
//   - the host CPU used over 10 s while the lastkey ROM sleeps waiting for a
//     key, and while the busyloop ROM spins at the paced rate.
// Run by tools/measure-panel.sh; not a test: the figures depend on the host.
#include <filesystem>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "PanelOnScreen.h"
#include "VirtualDesktop.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int startRuns = 5;
constexpr auto cpuInterval = 10s;

// From reset every time; the state saved at the end goes to the temporary directory.
std::string measureStatePath() { return (std::filesystem::temp_directory_path() / "abacor-measure.state").string(); }

std::unique_ptr<ChildProcess> startAbacor(VirtualDesktop& desktop, const char* rom) {
    return std::make_unique<ChildProcess>(std::vector<std::string>{ABACOR, "--rom", rom, "--fresh", "--state", measureStatePath()},
                                          std::vector<std::string>{desktop.displayVariable(), "LANG=C"});
}

// The first capture of the window that shows the faceplate: its keys drawn.
double millisecondsToFirstFrame(VirtualDesktop& desktop, const PanelOnScreen& panel) {
    const auto started = Clock::now();
    const auto program = startAbacor(desktop, LASTKEY_ROM);
    const auto window = desktop.waitForWindow("Abacor", 10s);
    while (window && Clock::now() - started < 10s) {
        const auto picture = desktop.capture(*window);
        if (picture && panel.faceplateShown(*picture))
            return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        std::this_thread::sleep_for(1ms);
    }
    return -1;
}

// User and system time of a process so far, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double cpuPercent(VirtualDesktop& desktop, const char* rom) {
    const auto program = startAbacor(desktop, rom);
    if (!desktop.waitForWindow("Abacor", 10s)) return -1;
    std::this_thread::sleep_for(1s);  // past the start-up
    const double before = cpuSeconds(program->pid());
    std::this_thread::sleep_for(cpuInterval);
    const double after = cpuSeconds(program->pid());
    return 100.0 * (after - before) / std::chrono::duration<double>(cpuInterval).count();
}

}  // namespace

int main() {
    VirtualDesktop desktop;
    if (!desktop.ready()) {
        std::fprintf(stderr, "measure_panel: %s\n", desktop.error().c_str());
        return 1;
    }
    const PanelOnScreen panel;

    std::vector<double> startTimes;
    for (int run = 0; run < startRuns; ++run) startTimes.push_back(millisecondsToFirstFrame(desktop, panel));
    std::sort(startTimes.begin(), startTimes.end());
    std::printf("start to first painted frame: median %.0f ms (min %.0f, max %.0f, %d runs; goal under 200 ms)\n",
                startTimes[startRuns / 2], startTimes.front(), startTimes.back(), startRuns);
    std::printf("CPU while the ROM sleeps waiting for a key: %.2f %% of one core over 10 s (goal under 2 %%)\n",
                cpuPercent(desktop, LASTKEY_ROM));
    std::printf("CPU while the ROM runs a busy loop: %.2f %% of one core over 10 s (goal under 5 %%)\n",
                cpuPercent(desktop, BUSYLOOP_ROM));
    return 0;
}
