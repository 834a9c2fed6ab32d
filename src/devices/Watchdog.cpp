#include "devices/Watchdog.h"

#include <array>
#include <cstddef>

#include "core/Event.h"
#include "core/Machine.h"
#include "devices/QueuedEvent.h"

namespace {

// Whether a power mode feeds the watchdog's clock: always, only when PMR2
// bit 5 selects the subclock for it, or never.
enum class Clock : std::uint8_t { Yes, Subclock, No };
constexpr Clock Y = Clock::Yes, S = Clock::Subclock, N = Clock::No;

//                                                mode 0  1  2  3  4  5  6  7
constexpr std::array<Clock, 8> watchdogClockByMode = {Y, Y, S, Y, Y, N, N, N};

constexpr int subclockSelectBit = 5;  // PMR2

}  // namespace

class Watchdog::Tick final : public Event {
public:
    explicit Tick(Watchdog& watchdog) : watchdog(watchdog) {}
    // Re-armed only while the watchdog is on and still counts on this tick:
    // the watchdog may have stopped while the tick was out of the queue for
    // the slice (a SLEEP into a mode without its clock), and a start() since
    // then has queued a fresh tick of its own.
    bool repeats() override {
        return watchdog.machine.chip.registers.TCSRW[RegisterBit::WDON] && watchdog.scheduled &&
               !isQueued(watchdog.machine.eventQueue, *this);
    }
    std::uint32_t delay() override { return statesPerCount; }
    void fire() override { watchdog.countStep(); }
    const char* name() const override { return "Timer W"; }
    void release() override {}

private:
    Watchdog& watchdog;
};

Watchdog::Watchdog(Machine& owner) : machine(owner), tickEvent(std::make_unique<Tick>(*this)) {}

Watchdog::~Watchdog() = default;

void Watchdog::start() {
    if (scheduled) return;
    scheduled = true;
    machine.schedule(*tickEvent);
}

void Watchdog::stop() {
    if (!scheduled) return;
    machine.cancel(*tickEvent);
    scheduled = false;
}

void Watchdog::update() {
    if (isClocked())
        start();
    else
        stop();
}

bool Watchdog::isClocked() const {
    const RegisterFile& r = machine.chip.registers;
    if (!r.TCSRW[RegisterBit::WDON]) return false;
    switch (watchdogClockByMode[static_cast<std::size_t>(machine.powerDown.powerMode)]) {
        case Clock::Yes:
            return true;
        case Clock::Subclock:
            return r.PMR2[subclockSelectBit];
        case Clock::No:
            return false;
    }
    return false;
}

Event& Watchdog::tick() { return *tickEvent; }

// An overflow resets the CPU only: registers, WRST included, and the
// watchdog itself carry on, so the tick is re-armed as usual.
void Watchdog::countStep() {
    if (!isClocked()) return;
    RegisterFile& r = machine.chip.registers;
    if (++r.TCW == 0) {
        r.TCSRW[RegisterBit::WRST] = true;
        machine.reset();
    }
}
