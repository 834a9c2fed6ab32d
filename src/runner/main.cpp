// abacor-run: the calculator without a window, for people who script, test
// or debug firmware.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/Machine.h"
#include "frontpanel/DisplayText.h"
#include "frontpanel/Screenshot.h"
#include "runner/HeadlessSession.h"
#include "runner/MachineTimeClock.h"
#include "runner/RomImage.h"
#include "runner/RunReport.h"
#include "runner/RunnerOptions.h"
#include "state/StateFile.h"

int main(int argc, char** argv) {
    // argv[0], the program's own name, is left out.
    const ParseResult parsed = parseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << runnerUsage();
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "abacor-run: " << error->message << "\n\n" << runnerUsage();
        // Status 2 means bad arguments, as the usage text says; the text is printed after the
        // message.
        return 2;
    }
    const RunnerOptions& options = std::get<RunnerOptions>(parsed);

    std::string error;
    const std::optional<std::vector<std::uint8_t>> rom = loadRomImage(options.romPath, error);
    if (!rom) {
        std::cerr << "abacor-run: " << error << "\n";
        return 1;
    }
    if (options.romPath)
        if (const auto warning = romImageWarning(*rom, *options.romPath)) std::cerr << "abacor-run: warning: " << *warning << "\n";

    MachineTimeClock machineTimeClock;
    // With --real-time the host's steady clock paces the machine. Otherwise machineTimeClock does,
    // and it is pointed at the machine only once that machine exists.
    auto machine = makeMachine(nullptr, nullptr, options.realTime ? steadyHostClock() : machineTimeClock);
    machineTimeClock.follow(*machine);
    // The ROM image goes in before a reset or a state load, and loadState is also handed the image
    // so it can compare it with the state's.
    machine->loadRom(rom->data(), static_cast<std::uint32_t>(rom->size()));  // size checked on loading
    if (!options.loadStatePath) {
        machine->reset();
    } else {
        const auto loaded = loadState(*machine, *rom, *options.loadStatePath);
        if (const auto* reason = std::get_if<std::string>(&loaded)) {
            std::cerr << "abacor-run: cannot use the state " << *options.loadStatePath << ": " << *reason << "\n";
            return 1;
        }
        // The state belonged to another ROM image: the machine was reset, and only its user data
        // was carried over.
        if (std::get<StateRestored>(loaded) == StateRestored::UserData)
            std::cerr << "abacor-run: " << userDataCarriedMessage("the state " + *options.loadStatePath) << "\n";
    }

    HeadlessSession session(*machine, options, std::cout);
    // Runs the script, then the remaining states; --trace output appears on std::cout during this
    // run.
    session.play();

    for (const DumpRange& dump : options.dumps) std::cout << formatDump(*machine, dump.start, dump.count);
    if (options.regs) std::cout << formatRegisters(*machine);

    // Read once, and used by both --display and --screenshot.
    const DisplayImage display = machine->readDisplay();
    if (options.display) std::cout << formatDisplayBytes(display) << describeDisplay(display) << "\n";
    if (options.screenshotPath && !writeScreenshotPng(*options.screenshotPath, display, error)) {
        std::cerr << "abacor-run: " << error << "\n";
        return 1;
    }
    // Comes after the screenshot, so a screenshot that fails returns 1 before any state is saved.
    if (options.saveStatePath && !saveState(*machine, *rom, *options.saveStatePath, error)) {
        std::cerr << "abacor-run: " << error << "\n";
        return 1;
    }
    return 0;
}
