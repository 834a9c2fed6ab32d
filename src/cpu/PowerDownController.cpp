#include "cpu/PowerDownController.h"

#include <cstddef>
#include <initializer_list>

#include "core/InterruptSources.h"
#include "memory/Chip.h"

namespace {

namespace Bit = RegisterBit;

constexpr std::uint8_t rows(std::initializer_list<int> modes) {
    std::uint8_t mask = 0;
    for (int mode : modes) mask = static_cast<std::uint8_t>(mask | 1 << mode);
    return mask;
}

// From the listed rows (current modes), SLEEP with a controlIndex matching
// the pattern goes to the new mode. Character i of a pattern constrains
// controlIndex bit i (LSON, MSON, SSBY, TMA3, DTON): '0', '1' or '*' for either.
struct TransitionRule {
    std::uint8_t rows;
    const char* pattern;
    PowerMode next;
};

constexpr TransitionRule transitionRules[] = {
    // rows             pattern  new mode
    {rows({0, 1}),     "000*0", PowerMode::SleepHigh},
    {rows({0, 1}),     "010*0", PowerMode::SleepMedium},
    {rows({2}),        "1*010", PowerMode::Subsleep},
    {rows({0, 1}),     "0*100", PowerMode::Standby},
    {rows({0, 1, 2}),  "**110", PowerMode::Watch},
    {rows({1}),        "000*1", PowerMode::ActiveHigh},
    {rows({0}),        "010*1", PowerMode::ActiveMedium},
    {rows({2}),        "01111", PowerMode::ActiveMedium},
    {rows({0, 1}),     "1*111", PowerMode::Subactive},
    {rows({2}),        "00111", PowerMode::ActiveHigh},
};

constexpr bool matches(const char* pattern, unsigned controlIndex) {
    for (unsigned i = 0; i < 5; ++i) {
        const bool bit = (controlIndex >> i & 1) != 0;
        if ((pattern[i] == '0' && bit) || (pattern[i] == '1' && !bit)) return false;
    }
    return true;
}

}  // namespace

PowerDownController::PowerDownController(Chip& owner) : chip(owner) {
    for (std::size_t row = 0; row < transitionTable.size(); ++row)
        transitionTable[row].fill(static_cast<PowerMode>(row));
    for (const TransitionRule& rule : transitionRules)
        for (std::size_t row = 0; row < transitionTable.size(); ++row)
            if (rule.rows >> row & 1)
                for (unsigned column = 0; column < 32; ++column)
                    if (matches(rule.pattern, column)) transitionTable[row][column] = rule.next;
}

unsigned PowerDownController::controlIndex() const {
    const RegisterFile& r = chip.registers;
    return static_cast<unsigned>(r.SYSCR1[Bit::LSON]) | static_cast<unsigned>(r.SYSCR2[Bit::MSON]) << 1 |
           static_cast<unsigned>(r.SYSCR1[Bit::SSBY]) << 2 | static_cast<unsigned>(r.TMA[Bit::TMA3]) << 3 |
           static_cast<unsigned>(r.SYSCR2[Bit::DTON]) << 4;
}

void PowerDownController::enterSleep() {
    const PowerMode next = transitionTable[static_cast<std::size_t>(powerMode)][controlIndex()];
    if (next != powerMode) changeMode(next);
}

// Which halted modes a source wakes is a column of the interrupt sources.
void PowerDownController::interruptWake(int vector) {
    if (!isHalted()) return;
    const InterruptSource* source = interruptSource(vector);
    if (!source || (source->wakes >> static_cast<int>(powerMode) & 1) == 0) return;
    const RegisterFile& r = chip.registers;
    if (r.SYSCR1[Bit::LSON])
        changeMode(PowerMode::Subactive);
    else if (r.SYSCR2[Bit::MSON])
        changeMode(PowerMode::ActiveMedium);
    else
        changeMode(PowerMode::ActiveHigh);
}

void PowerDownController::clearPowerDown() {
    powerMode = PowerMode::ActiveHigh;
    RegisterFile& r = chip.registers;
    r.SYSCR1[Bit::LSON] = false;
    r.SYSCR1[Bit::SSBY] = false;
    r.SYSCR2[Bit::MSON] = false;
    r.SYSCR2[Bit::DTON] = false;
}

// Standby floats every port pin; leaving it gives the pins their directions
// back. The timers learn of every change.
void PowerDownController::changeMode(PowerMode next) {
    if (powerMode == PowerMode::Standby) chip.restorePorts();
    if (next == PowerMode::Standby) chip.floatPorts();
    powerMode = next;
    chip.powerModeChanged();
}
