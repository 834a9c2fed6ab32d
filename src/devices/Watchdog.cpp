#include "devices/Watchdog.h"

#include "core/Machine.h"

namespace {

using namespace ClockLetters;

// In subactive mode the watchdog counts only when PMR2.WDCKS gives it the
// subclock.                                   mode 0  1  2  3  4  5  6  7
constexpr ClockByMode watchdogClockByMode = {Y, Y, S, Y, Y, N, N, N};

}  // namespace

Watchdog::Watchdog(Machine& owner)
    : TickedDevice(owner, std::make_unique<DeviceTick<Watchdog>>(*this, "Timer W")) {}

void Watchdog::update() { run(isClocked()); }

bool Watchdog::isClocked() const {
    const RegisterFile& r = machine.chip.registers;
    if (!r.TCSRW[RegisterBit::WDON]) return false;
    const Clock clock = clockInThisMode(watchdogClockByMode);
    return clock == Clock::Yes || (clock == Clock::Subclock && r.PMR2[RegisterBit::WDCKS]);
}

bool Watchdog::keepsTicking() const { return machine.chip.registers.TCSRW[RegisterBit::WDON]; }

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
