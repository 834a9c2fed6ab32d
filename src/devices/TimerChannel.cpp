#include "devices/TimerChannel.h"

#include <array>
#include <cstddef>
#include <span>

#include "core/Event.h"
#include "core/Machine.h"
#include "devices/QueuedEvent.h"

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

// Whether a power mode feeds a timer's clock: always, only when the timer
// counts on the subclock (all of its subclock bits set), or never.
enum class Clock : std::uint8_t { Yes, Subclock, No };
constexpr Clock Y = Clock::Yes, S = Clock::Subclock, N = Clock::No;

struct TimerTraits {
    const char* name;
    RegisterBits RF::* control;             // holds the clock-select field
    int selectShift;                        // lowest bit of the field
    std::span<const std::int32_t> periods;  // one entry per selection
    std::uint8_t subclockBits;              // in the control register
    int moduleEnable;                       // CKSTPR1 bit
    std::array<Clock, 8> clockByMode;       // power modes 0-7
};

constexpr std::array<TimerTraits, 5> timerTraits = {{
    // name      control    shift periods        subclock enable  clock in modes 0-7
    {"Timer A",  &RF::TMA,  0,    timerAPeriods, 0x08,    0,      {Y, Y, S, Y, Y, S, S, N}},
    {"Timer C",  &RF::TMC,  0,    timerCPeriods, 0x06,    1,      {Y, Y, S, Y, Y, S, N, N}},
    {"Timer FL", &RF::TCRF, 0,    timerFPeriods, 0x07,    2,      {Y, Y, S, Y, Y, S, S, N}},
    {"Timer FH", &RF::TCRF, 4,    timerFPeriods, 0x70,    2,      {Y, Y, S, Y, Y, S, S, N}},
    {"Timer G",  &RF::TMG,  0,    timerGPeriods, 0x03,    3,      {Y, Y, S, Y, Y, S, S, N}},
}};

const TimerTraits& traitsOf(TimerId id) { return timerTraits[static_cast<std::size_t>(id)]; }

std::uint8_t byteOf(const RegisterBits& bits) {
    std::uint8_t value = 0;
    for (int n = 0; n < 8; ++n)
        if (bits[n]) value |= static_cast<std::uint8_t>(1 << n);
    return value;
}

// The two halves of Timer F count alike, each with its own registers, flags
// and vector.
struct TimerFHalf {
    std::uint8_t RF::* counter;
    std::uint8_t RF::* compare;
    int overflowFlag, matchFlag, overflowEnable, clearOnMatch;  // TCSRF bits
    int requestFlag;                                            // IRR2 bit
    int vector;
};

//                            counter    compare     overflow   match      enable      clear       request      vector
constexpr TimerFHalf timerFL{&RF::TCFL, &RF::OCRFL, Bit::OVFL, Bit::CMFL, Bit::OVIEL, Bit::CCLRL, Bit::IRRTFL, 14};
constexpr TimerFHalf timerFH{&RF::TCFH, &RF::OCRFH, Bit::OVFH, Bit::CMFH, Bit::OVIEH, Bit::CCLRH, Bit::IRRTFH, 15};

constexpr int timerAVector = 11;
constexpr int timerCVector = 13;
constexpr int timerGVector = 16;

// An overflow requests the interrupt only when enabled; a compare match,
// checked on every step, always does.
void countTimerF(Machine& machine, const TimerFHalf& half) {
    RegisterFile& r = machine.chip.registers;
    std::uint8_t& counter = r.*half.counter;
    if (++counter == 0) {
        r.TCSRF[half.overflowFlag] = true;
        r.IRR2[half.requestFlag] = true;
        if (r.TCSRF[half.overflowEnable]) machine.requestInterrupt(half.vector);
    }
    if (counter == r.*half.compare) {
        r.TCSRF[half.matchFlag] = true;
        r.IRR2[half.requestFlag] = true;
        if (r.TCSRF[half.clearOnMatch]) counter = 0;
        machine.requestInterrupt(half.vector);
    }
}

}  // namespace

class TimerChannel::Tick final : public Event {
public:
    explicit Tick(TimerChannel& channel) : channel(channel) {}
    // A channel stopped and started again while this tick was out of the
    // queue has queued a fresh tick already; re-arming this one as well
    // would make the timer count twice per period.
    bool repeats() override { return channel.scheduled && !isQueued(channel.machine.eventQueue, *this); }
    std::uint32_t delay() override { return channel.period == -1 ? 0 : static_cast<std::uint32_t>(channel.period); }
    void fire() override { channel.countStep(); }
    const char* name() const override { return traitsOf(channel.id).name; }
    void release() override {}

private:
    TimerChannel& channel;
};

TimerChannel::TimerChannel(Machine& owner, TimerId timer)
    : id(timer), machine(owner), tickEvent(std::make_unique<Tick>(*this)) {}

TimerChannel::~TimerChannel() = default;

void TimerChannel::start() {
    if (scheduled) return;
    scheduled = true;
    machine.schedule(*tickEvent);
}

void TimerChannel::stop() {
    if (!scheduled) return;
    machine.cancel(*tickEvent);
    scheduled = false;
}

void TimerChannel::update() {
    if (!isClocked() || period == -1)
        stop();
    else
        start();
}

void TimerChannel::reconfigure() {
    const TimerTraits& traits = traitsOf(id);
    const std::uint8_t control = byteOf(machine.chip.registers.*traits.control);
    const std::size_t selection = (control >> traits.selectShift) & (traits.periods.size() - 1);
    period = traits.periods[selection];
    update();
    // Timer A's selections without a clock also clear its counter.
    if (id == TimerId::A && period == -1) machine.chip.registers.TCA = 0;
}

bool TimerChannel::isClocked() const {
    const TimerTraits& traits = traitsOf(id);
    const RegisterFile& r = machine.chip.registers;
    if (!r.CKSTPR1[traits.moduleEnable]) return false;
    switch (traits.clockByMode[static_cast<std::size_t>(machine.powerDown.powerMode)]) {
        case Clock::Yes:
            return true;
        case Clock::Subclock:
            return (byteOf(r.*traits.control) & traits.subclockBits) == traits.subclockBits;
        case Clock::No:
            return false;
    }
    return false;
}

Event& TimerChannel::tick() { return *tickEvent; }

// One count. The queue re-arms the tick afterwards while `scheduled` is set.
void TimerChannel::countStep() {
    if (!isClocked()) return;
    RegisterFile& r = machine.chip.registers;
    switch (id) {
        case TimerId::A:
            if (++r.TCA == 0) {
                r.IRR1[Bit::IRRTA] = true;
                machine.requestInterrupt(timerAVector);
            }
            break;
        case TimerId::C: {
            // TMC bit 5 counts down (event on underflow to 0xFF), else up
            // (event on overflow to 0); bit 7 reloads TLC on the event.
            const bool down = r.TMC[5];
            r.TCC = static_cast<std::uint8_t>(down ? r.TCC - 1 : r.TCC + 1);
            if (r.TCC == (down ? 0xFF : 0x00)) {
                if (r.TMC[7]) r.TCC = r.TLC;
                r.IRR2[Bit::IRRTC] = true;
                machine.requestInterrupt(timerCVector);
            }
            break;
        }
        case TimerId::FL:
            countTimerF(machine, timerFL);
            break;
        case TimerId::FH:
            countTimerF(machine, timerFH);
            break;
        case TimerId::G:
            // TMG bit 5 enables the overflow interrupt; without it an
            // overflow leaves no trace.
            if (++r.timerGCounter == 0 && r.TMG[5]) {
                r.IRR2[Bit::IRRTG] = true;
                machine.requestInterrupt(timerGVector);
            }
            break;
    }
}
