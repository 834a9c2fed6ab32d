#include "devices/Watchdog.h"

#include <array>
#include <cstddef>

#include "core/Event.h"
#include "core/Machine.h"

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
    // A tick that was already out of the queue when the watchdog stopped (the
    // run loop takes the slice's event out before the CPU runs) must not come
    // back: a later start() queues a tick of its own.
    bool repeats() override {
        return watchdog.scheduled && watchdog.machine.chip.registers.TCSRW[RegisterBit::WDON];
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
