// abacor: the calculator as a window on the desktop.
#include <sys/resource.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "core/EventCallback.h"
#include "core/KeyCode.h"
#include "core/Machine.h"
#include "frontpanel/FaceplateTables.h"
#include "frontpanel/FrontPanel.h"
#include "platform/DesktopWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/MessagePump.h"
#include "platform/StopSignals.h"
#include "platform/VideoSession.h"
#include "platform/WindowSystem.h"
#include "resources/Faceplate.h"
#include "resources/Language.h"
#include "resources/Texts.h"
#include "runner/RomImage.h"
#include "state/StateFile.h"
#include "state/StateFileLock.h"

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

    // A careful typist waits while the calculator shows BUSY, and stops it with ON/C.
    machine->keyQueue.holdBackWhileLit(segmentNamed("BUSY"), keyNumberOf(keyCodeNamed("ON_CLEAR")));

    std::string error;
    const auto rom = loadRomImage(options.romPath, error);
    if (!rom || !machine->loadRom(rom->data(), static_cast<std::uint32_t>(rom->size()))) return fail(cannotLoadRomText, error);

    if (!video.open(error)) {
        std::cerr << "abacor: " << withInsert(loadString(noDisplayText, language).value_or("%1"), error) << "\n";
        return 1;
    }
    catchStopSignals();
    const std::unique_ptr<FrontPanel> panel = FrontPanel::setUp(*machine, window, options.scale.value_or(desktopScaleFactor()), language);
    if (!panel) return fail(cannotLoadFaceplateText);
    if (!window.create(panel->width(), panel->height(), error)) return fail(cannotCreateWindowText, error);
    window.setIcons(loadIcons());
    pump.attach(*panel);
    panel->onCreate();
    window.show();

    // What the user must know about the state goes to standard error and,
    // in one notice, into the window.
    std::string notices;
    const auto tell = [&notices](const std::string& text) {
        std::cerr << "abacor: " << text << "\n";
        notices += (notices.empty() ? "" : "\n") + text;
    };
    const auto message = [language](int textId, const std::string& insert) {
        return withInsert(loadString(textId, language).value_or("%1"), insert);
    };

    std::optional<std::filesystem::path> statePath;
    if (options.statePath) {
        statePath = *options.statePath;
    } else {
        const auto found = defaultStatePath();
        if (const auto* noPlace = std::get_if<std::string>(&found))
            tell(message(noStatePlaceText, *noPlace));
        else
            statePath = std::get<std::filesystem::path>(found);
    }
    // A second window on the same state file shows what the first one last
    // saved, and saves nothing over it.
    StateFileLock lock;
    const bool saves = statePath && lock.take(*statePath);
    if (statePath && !saves) tell(message(stateInUseText, statePath->string()));
    if (options.fresh || !statePath) {
        machine->reset();
    } else if (const RestoreOutcome restore = restoreOrReset(*machine, *rom, *statePath); !restore.message.empty()) {
        tell(restore.message);
    }
    machine->keyQueue.releaseKeysLeftDown();
    if (!notices.empty()) panel->showNotice(notices);

    // The save at the close: keys latched with the right button go up (the
    // next start shows none held) and the state is written. Within the run,
    // when the display goes away, the EventCallback may be firing, out of
    // the queue: it goes where it goes next.
    const auto save = [&]() -> bool {
        machine->keyQueue.abandon();
        if (!saves) return true;
        if (!machine->callbackEvent().isQueued()) machine->schedule(machine->callbackEvent());
        if (saveState(*machine, *rom, *statePath, error)) return true;
        std::cerr << "abacor: " << error << "\n";
        return false;
    };
    whenTheDisplayGoes([&] { return save() ? 0 : 1; });
    // A save that fails when the user closes the window keeps the window
    // open with the reason; closing it again quits, with status 1. A
    // signal or the end of the session quits at once.
    int status = 0;
    for (bool closedBefore = false;; closedBefore = true) {
        machine->run();
        if (save()) break;
        if (closedBefore || stopRequested()) {
            status = 1;
            break;
        }
        panel->showNotice(message(stateNotSavedText, error) + "\n" + loadString(closeAgainText, language).value_or(""));
    }
    return status;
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
