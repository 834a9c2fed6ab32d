#include "devices/TimerChannel.h"

#include <array>
#include <cstddef>
#include <span>

#include "core/InterruptSources.h"
#include "core/Machine.h"

namespace {

namespace Bit = RegisterBit;
using RF = RegisterFile;

// States per count, indexed by the clock-select field; -1: no clock.
constexpr std::array<std::int32_t, 16> timerAPeriods = {
    8192,    4096,    2048,    512,    256, 128, 32, 8,   // 0-7
    8192000, 4096000, 2048000, 256000, -1,  -1,  -1, -1,  // 8-15
};
constexpr std::array<std::int32_t, 8> timerCPeriods = {8192, 2048, 512, 64, 16, 4, 1024, -1};
constexpr std::array<std::int32_t, 8> timerFPeriods = {-1, -1, -1, -1, 32, 16, 4, 1024};
constexpr std::array<std::int32_t, 4> timerGPeriods = {64, 32, 2, 1024};

// A timer counts on the subclock when all of its subclock bits are set.
using namespace ClockLetters;

}  // namespace

constexpr std::array<TimerTraits, 5> timerTraits = {{
    // name      control    shift periods        subclock enable        clock in modes 0-7
    {"Timer A",  &RF::TMA,  0,    timerAPeriods, 0x08,    Bit::TACKSTP, {Y, Y, S, Y, Y, S, S, N}},
    {"Timer C",  &RF::TMC,  0,    timerCPeriods, 0x06,    Bit::TCCKSTP, {Y, Y, S, Y, Y, S, N, N}},
    {"Timer FL", &RF::TCRF, 0,    timerFPeriods, 0x07,    Bit::TFCKSTP, {Y, Y, S, Y, Y, S, S, N}},
    {"Timer FH", &RF::TCRF, 4,    timerFPeriods, 0x70,    Bit::TFCKSTP, {Y, Y, S, Y, Y, S, S, N}},
    {"Timer G",  &RF::TMG,  0,    timerGPeriods, 0x03,    Bit::TGCKSTP, {Y, Y, S, Y, Y, S, S, N}},
}};

namespace {

const TimerTraits& traitsOf(TimerId id) { return timerTraits[static_cast<std::size_t>(id)]; }

std::uint8_t byteOf(const RegisterBits& bits) {
    std::uint8_t value = 0;
    for (int n = 0; n < 8; ++n)
        if (bits[n]) value |= static_cast<std::uint8_t>(1 << n);
    return value;
}

// The two halves of Timer F count alike, each with its own registers, flags
// and interrupt source.
struct TimerFHalf {
    std::uint8_t RF::* counter;
    std::uint8_t RF::* compare;
    int overflowFlag, matchFlag, overflowEnable, clearOnMatch;  // TCSRF bits
    int vector;
};

//                            counter    compare     overflow   match      enable      clear       vector
constexpr TimerFHalf timerFL{&RF::TCFL, &RF::OCRFL, Bit::OVFL, Bit::CMFL, Bit::OVIEL, Bit::CCLRL, InterruptVector::TimerFL};
constexpr TimerFHalf timerFH{&RF::TCFH, &RF::OCRFH, Bit::OVFH, Bit::CMFH, Bit::OVIEH, Bit::CCLRH, InterruptVector::TimerFH};

// The source's request flag (IRR1 or IRR2), then the request itself.
void raise(Machine& machine, int vector) {
    setRequestFlag(machine.chip.registers, vector);
    machine.requestInterrupt(vector);
}

// An overflow requests the interrupt only when enabled; a compare match,
// checked on every step, always does.
void countTimerF(Machine& machine, const TimerFHalf& half) {
    RegisterFile& r = machine.chip.registers;
    std::uint8_t& counter = r.*half.counter;
    if (++counter == 0) {
        r.TCSRF[half.overflowFlag] = true;
        setRequestFlag(r, half.vector);
        if (r.TCSRF[half.overflowEnable]) machine.requestInterrupt(half.vector);
    }
    if (counter == r.*half.compare) {
        r.TCSRF[half.matchFlag] = true;
        if (r.TCSRF[half.clearOnMatch]) counter = 0;
        raise(machine, half.vector);
    }
}

}  // namespace

TimerChannel::TimerChannel(Machine& owner, TimerId timer)
    : TickedDevice(owner, std::make_unique<DeviceTick<TimerChannel>>(*this, traitsOf(timer).name)),
      id(timer),
      traits(traitsOf(timer)),
      registers(owner.chip.registers),
      upCounter(timer == TimerId::A   ? &registers.TCA
                : timer == TimerId::G ? &registers.timerGCounter
                                      : nullptr) {}

void TimerChannel::update() { run(isClocked() && period != -1); }

void TimerChannel::reconfigure() {
    const std::uint8_t control = byteOf(registers.*traits.control);
    const std::size_t selection = (control >> traits.selectShift) & (traits.periods.size() - 1);
    period = traits.periods[selection];
    update();
    // Timer A's selections without a clock also clear its counter.
    if (id == TimerId::A && period == -1) registers.TCA = 0;
}

bool TimerChannel::subclockSelected() const {
    return (byteOf(registers.*traits.control) & traits.subclockBits) == traits.subclockBits;
}

void TimerChannel::countTimerCOrF() {
    if (id != TimerId::C) {
        countTimerF(machine, id == TimerId::FL ? timerFL : timerFH);
        return;
    }
    // TMC5 counts down (event on underflow to 0xFF), else up (event on
    // overflow to 0); TMC7 reloads TLC on the event.
    RegisterFile& r = registers;
    const bool down = r.TMC[Bit::TMC5];
    r.TCC = static_cast<std::uint8_t>(down ? r.TCC - 1 : r.TCC + 1);
    if (r.TCC == (down ? 0xFF : 0x00)) {
        if (r.TMC[Bit::TMC7]) r.TCC = r.TLC;
        raise(machine, InterruptVector::TimerC);
    }
}

void TimerChannel::overflowAOrG() {
    if (id == TimerId::A) {
        raise(machine, InterruptVector::TimerA);
    } else if (registers.TMG[Bit::OVIE]) {  // without it Timer G's overflow leaves no trace
        raise(machine, InterruptVector::TimerG);
    }
}
