// abacor: the calculator as a window on the desktop.
#include <sys/resource.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "core/Machine.h"
#include "frontpanel/FrontPanel.h"
#include "platform/DesktopWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/MessagePump.h"
#include "platform/VideoSession.h"
#include "resources/Faceplate.h"
#include "resources/Language.h"
#include "resources/Texts.h"
#include "runner/RomImage.h"
#include "state/StateFile.h"

namespace {

// The emulation takes whatever the host spares: lowest scheduling priority.
void lowerPriority() { setpriority(PRIO_PROCESS, 0, 19); }

int runCalculator(const AppOptions& options) {
    const Language language = userLanguage();
    lowerPriority();

    // SDL's video is shut after the window and the panel are gone.
    VideoSession video;
    DesktopWindow window;
    MessagePump pump(window);
    const MachineHandle machine = makeMachine(&MessagePump::hostCallback, &pump);
    const auto fail = [language](int textId, const std::string& detail = {}) {
        showFatalMessage(textId, language, detail);
        return 1;
    };

    std::string error;
    const auto rom = loadRomImage(options.romPath, error);
    if (!rom || !machine->loadRom(rom->data(), static_cast<std::uint32_t>(rom->size()))) return fail(cannotLoadRomText, error);

    if (!video.open(error)) {
        std::cerr << "abacor: no display to show the calculator on (" << error << ")\n";
        return 1;
    }
    const std::unique_ptr<FrontPanel> panel = FrontPanel::setUp(*machine, window, options.scale, language);
    if (!panel) return fail(cannotLoadFaceplateText);
    if (!window.create(panel->width(), panel->height(), error)) return fail(cannotCreateWindowText, error);
    if (const auto icon = loadIcon(32)) window.setIcon(*icon);
    pump.attach(*panel);
    panel->onCreate();
    window.show();

    std::optional<std::filesystem::path> statePath;
    if (options.statePath) {
        statePath = *options.statePath;
    } else {
        const auto found = defaultStatePath();
        if (const auto* noPlace = std::get_if<std::string>(&found))
            std::cerr << "abacor: " << *noPlace << ": the calculator starts from reset and is not saved\n";
        else
            statePath = std::get<std::filesystem::path>(found);
    }
    if (options.fresh || !statePath) {
        machine->reset();
    } else if (const RestoreOutcome restore = restoreOrReset(*machine, *rom, *statePath); !restore.message.empty()) {
        std::cerr << "abacor: " << restore.message << "\n";
    }
    machine->run();
    if (statePath && !saveState(*machine, *rom, *statePath, error)) std::cerr << "abacor: " << error << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const AppCommand command = parseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<ShowHelp>(command)) {
        std::cout << appUsage;
        return 0;
    }
    if (std::holds_alternative<ShowVersion>(command)) {
        std::cout << "abacor " << ABACOR_VERSION << "\n";
        return 0;
    }
    if (const auto* error = std::get_if<AppUsageError>(&command)) {
        std::cerr << "abacor: " << error->message << "\n\n" << appUsage;
        return 2;
    }
    return runCalculator(std::get<AppOptions>(command));
}
