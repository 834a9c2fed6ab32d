#include "CalculatorSession.h"

#include <algorithm>
#include <stdexcept>

#include "core/Event.h"
#include "frontpanel/DisplayText.h"
#include "support/RomFiles.h"

namespace {

// Due when a run must end, so that the slice in progress stops right there.
// Like any event it may fire early, when the slice is cut short or the CPU
// sleeps, so the run checks machine time and lays it out again.
class RunEnd final : public Event {
public:
    explicit RunEnd(std::uint64_t target) : target(target) {}
    bool repeats() override { return false; }
    std::uint32_t delay() override { return static_cast<std::uint32_t>(std::min<std::uint64_t>(target - now, 0xFFFF'FFFF)); }
    void fire() override { queued = false; }
    const char* name() const override { return "RunEnd"; }
    void release() override {}

    void layOut(Machine& machine) {
        if (queued) return;
        now = machine.machineTime();
        machine.schedule(*this);
        queued = true;
    }
    void takeOut(Machine& machine) {
        if (queued) machine.cancel(*this);
    }

    const std::uint64_t target;

private:
    std::uint64_t now = 0;
    bool queued = false;
};

// While the CPU sleeps with a timer running, the timer's events come one
// after another at the same machine time; the firmware settles within a few.
constexpr int runLoopTurnLimit = 1'000'000;

}  // namespace

CalculatorSession::CalculatorSession(const std::vector<std::uint8_t>& rom)
    : CalculatorSession(rom, [](Machine& machine) { machine.reset(); }) {}

CalculatorSession::CalculatorSession(const std::vector<std::uint8_t>& rom, const std::function<void(Machine&)>& start) {
    if (!machine.loadRom(rom.data(), static_cast<std::uint32_t>(rom.size())))
        throw std::runtime_error("the firmware image does not fit the ROM");
    start(machine);
    if (!runUntilIdle(typedKeyStates)) throw std::runtime_error("the firmware does not come to rest after its start");
}

bool CalculatorSession::runUntilIdle(std::uint64_t states) {
    RunEnd end(machine.machineTime() + states);
    for (int turns = 0; turns < runLoopTurnLimit; ++turns) {
        if (idle() || machine.machineTime() >= end.target) {
            end.takeOut(machine);
            return true;
        }
        end.layOut(machine);
        machine.runSlice();
    }
    end.takeOut(machine);
    return false;
}

bool CalculatorSession::type(int keyNumber) {
    machine.pressKeyFor(typedKeyDuration, KeyNumber{keyNumber});
    return runUntilIdle(typedKeyStates);
}

bool CalculatorSession::type(const std::vector<int>& keyNumbers) {
    return std::ranges::all_of(keyNumbers, [this](int key) { return type(key); });
}

bool CalculatorSession::idle() const {
    return machine.powerDown.isHalted() && machine.pendingInterrupts() == 0 &&
           std::ranges::all_of(machine.eventQueue.list(), [](const EventQueue::Entry& entry) {
               const std::string name = entry.event->name();
               return name == "EventCallback" || name == "RunEnd";
           });
}

std::string CalculatorSession::display() {
    return describeDisplay(machine.readDisplay());
}

const std::vector<std::uint8_t>& firmwareImage() {
    static const std::vector<std::uint8_t> image = readRomImage(FIRMWARE_ROM);
    return image;
}

const std::vector<std::uint8_t>& movedFirmwareImage() {
    static const std::vector<std::uint8_t> image = readRomImage(MOVED_FIRMWARE_ROM);
    return image;
}
