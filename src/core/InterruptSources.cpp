// The interrupt sources, one row each, in vector order.
#include "core/InterruptSources.h"

#include "cpu/PowerDownController.h"

namespace {

using RF = RegisterFile;
using namespace RegisterBit;
namespace V = InterruptVector;

// Each PowerMode gets the bit at its enumerator's value, and a row's wakes mask is these bits ORed
// together.
constexpr std::uint8_t modeBit(PowerMode mode) { return static_cast<std::uint8_t>(1 << static_cast<int>(mode)); }

// Both sleep modes wake for every source.
constexpr std::uint8_t sleep = modeBit(PowerMode::SleepHigh) | modeBit(PowerMode::SleepMedium);
// Subsleep, watch and standby each have a bit of their own, so a source wakes from one of them
// only if its row names that bit.
constexpr std::uint8_t subsleep = modeBit(PowerMode::Subsleep);
constexpr std::uint8_t watch = modeBit(PowerMode::Watch);
constexpr std::uint8_t standby = modeBit(PowerMode::Standby);

// One row per source in vector order: enable and request are a RegisterFile member pointer plus a
// bit number, and wakes lists the power modes the source wakes from; only the direct transition
// has no request flag.
constexpr InterruptSource sources[] = {
    // vector             name                 handler              enable            request           wakes
    {V::IRQ0,             "IRQ0",              "irq0",              &RF::IENR1, IEN0,   &RF::IRR1, IRRI0,  sleep | subsleep | watch | standby},
    {V::IRQ1,             "IRQ1",              "irq1",              &RF::IENR1, IEN1,   &RF::IRR1, IRRI1,  sleep | subsleep | standby},
    {V::IRQ2,             "IRQ2",              "irq2",              &RF::IENR1, IEN2,   &RF::IRR1, IRRI2,  sleep | subsleep},
    {V::IRQ3,             "IRQ3",              "irq3",              &RF::IENR1, IEN3,   &RF::IRR1, IRRI3,  sleep | subsleep},
    {V::IRQ4,             "IRQ4",              "irq4",              &RF::IENR1, IEN4,   &RF::IRR1, IRRI4,  sleep | subsleep},
    {V::TimerA,           "Timer A",           "timer_a",           &RF::IENR1, IENTA,  &RF::IRR1, IRRTA,  sleep | subsleep | watch},
    {V::TimerC,           "Timer C",           "timer_c",           &RF::IENR2, IENTC,  &RF::IRR2, IRRTC,  sleep | subsleep},
    {V::TimerFL,          "Timer FL",          "timer_fl",          &RF::IENR2, IENTFL, &RF::IRR2, IRRTFL, sleep | subsleep | watch},
    {V::TimerFH,          "Timer FH",          "timer_fh",          &RF::IENR2, IENTFH, &RF::IRR2, IRRTFH, sleep | subsleep | watch},
    {V::TimerG,           "Timer G",           "timer_g",           &RF::IENR2, IENTG,  &RF::IRR2, IRRTG,  sleep | subsleep | watch},
    {V::AdConverter,      "A/D Converter",     "ad",                &RF::IENR2, IENAD,  &RF::IRR2, IRRAD,  sleep},
    {V::DirectTransition, "direct transition", "direct_transition", &RF::IENR2, IENDT,  nullptr,   0,      sleep},
};

}  // namespace

// The whole table, offered read-only as a span over the static array.
const std::span<const InterruptSource> interruptSources = sources;

// Linear search over the rows; a vector with no row gives nullptr.
const InterruptSource* interruptSource(int vector) {
    for (const InterruptSource& source : sources)
        if (source.vector == vector) return &source;
    return nullptr;
}

// Sets the flag through the member pointer; a vector with no row, or a row whose requestRegister
// is null, changes nothing.
void setRequestFlag(RegisterFile& registers, int vector) {
    const InterruptSource* source = interruptSource(vector);
    if (source && source->requestRegister) (registers.*source->requestRegister)[source->requestFlag] = true;
}
