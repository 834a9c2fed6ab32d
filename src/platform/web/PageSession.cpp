/*
 * Holds the one calculator of the web page: a machine running the built-in ROM and the front panel
 * that draws it into the page window. start builds the machine from stored bytes, or by reset when
 * they are missing or unusable, and loadState from bytes alone. attach then swaps in the machine
 * together with a newly set-up panel, and a panel that fails to set up leaves any running pair
 * untouched. saveState captures the machine and encodes it with the ROM's hash.
 */
#include "platform/web/PageSession.h"

#include <algorithm>

#include "core/KeyCode.h"
#include "frontpanel/FaceplateTables.h"
#include "resources/Resources.h"
#include "state/MachineState.h"
#include "state/StateFormat.h"
#include "state/StateWriter.h"

std::unique_ptr<PageSession> PageSession::start(Language language, int scale, std::span<const std::uint8_t> storedState,
                                                std::string& error, std::string& notice) {
    const auto rom = findResource(ResourceKind::RawData, romResourceId);
    if (!rom) {
        error = "this build has no built-in ROM image";
        return nullptr;
    }
    std::unique_ptr<PageSession> page(new PageSession(*rom, language));
    MachineHandle machine;
    StateRestored restored{};
    // A stored state that cannot be used leaves its reason in notice and the machine null, so the
    // calculator starts from reset instead of failing.
    if (!storedState.empty()) machine = page->restoredMachine(storedState, restored, notice);
    // True only when a state was restored, and it brought user data alone.
    page->userDataOnly = machine && restored == StateRestored::UserData;
    if (!machine) {
        machine = page->machineWithRom();
        machine->reset();
    }
    if (!page->attach(std::move(machine), scale)) {
        error = "the faceplate cannot be loaded";
        return nullptr;
    }
    return page;
}

bool PageSession::attach(MachineHandle machine, int scale) {
    std::unique_ptr<FrontPanel> newPanel = FrontPanel::setUp(*machine, pageWindow, scale, language);
    if (!newPanel) return false;
    panel = std::move(newPanel);
    calculator = std::move(machine);
    // A careful typist waits while the calculator shows BUSY, and stops it with ON/C.
    calculator->keyQueue.holdBackWhileLit(segmentNamed("BUSY"), keyNumberOf(keyCodeNamed("ON_CLEAR")));
    calculator->keyQueue.releaseKeysLeftDown();
    pacer = {};
    resume();
    panel->onCreate();
    return true;
}

MachineHandle PageSession::machineWithRom() const {
    auto machine = makeMachine();
    // abacor-embed refuses an image larger than the ROM.
    machine->loadRom(rom.data(), static_cast<std::uint32_t>(rom.size()));
    return machine;
}

MachineHandle PageSession::restoredMachine(std::span<const std::uint8_t> bytes, StateRestored& restored,
                                                      std::string& reason) const {
    MachineHandle machine = machineWithRom();
    // The outcome is either a reason string for failure or how much of the state was restored.
    auto outcome = restoreSavedState(*machine, rom, bytes);
    if (const auto* why = std::get_if<std::string>(&outcome)) {
        reason = *why;
        return nullptr;
    }
    restored = std::get<StateRestored>(outcome);
    return machine;
}

bool PageSession::loadState(std::span<const std::uint8_t> bytes, std::string& reason) {
    StateRestored restored{};
    MachineHandle machine = restoredMachine(bytes, restored, reason);
    if (!machine) return false;
    // The new panel keeps the scale of the current one.
    if (!attach(std::move(machine), panel->scale())) {
        reason = "the faceplate cannot be loaded";
        return false;
    }
    userDataOnly = restored == StateRestored::UserData;
    return true;
}

std::optional<std::vector<std::uint8_t>> PageSession::saveState(std::string& error) {
    auto captured = captureMachineState(machine());
    if (const auto* reason = std::get_if<std::string>(&captured)) {
        error = *reason;
        return std::nullopt;
    }
    return encodeState(std::get<MachineState>(captured), StateFormat::romImageHash(rom));
}

FrontPanel& PageSession::input() { return *panel; }

void PageSession::setScale(int scale) {
    // Requests beyond the panel's limits are clamped first, so the loop aims at a scale the panel
    // can reach.
    scale = std::clamp(scale, FrontPanel::minimumScale, FrontPanel::maximumScale);
    // The panel zooms a step at a time, as the keyboard's commands do.
    while (panel->scale() != scale) {
        const int before = panel->scale();
        panel->onCommand(scale > before ? PanelCommand::ZoomIn : PanelCommand::ZoomOut);
        // A zoom step that leaves the scale unchanged ends the loop; otherwise it would repeat the
        // same command forever.
        if (panel->scale() == before) break;
    }
}
