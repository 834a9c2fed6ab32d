#include "cpu/PowerDownController.h"

#include <cstddef>
#include <initializer_list>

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

constexpr std::uint32_t sources(std::initializer_list<int> vectors) {
    std::uint32_t mask = 0;
    for (int vector : vectors) mask |= 1u << vector;
    return mask;
}

constexpr std::uint32_t everySource = 0xFFFFFFFF;

// Interrupt sources that wake each mode (bit n = source n).
constexpr std::array<std::uint32_t, 8> wakeSources = {
    0,                                             // ActiveHigh
    0,                                             // ActiveMedium
    0,                                             // Subactive
    everySource,                                   // SleepHigh
    everySource,                                   // SleepMedium
    sources({4, 5, 6, 7, 8, 11, 13, 14, 15, 16}),  // Subsleep
    sources({4, 11, 14, 15, 16}),                  // Watch
    sources({4, 5}),                               // Standby
};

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
           static_cast<unsigned>(r.SYSCR1[Bit::SSBY]) << 2 | static_cast<unsigned>(r.TMA[3]) << 3 |
           static_cast<unsigned>(r.SYSCR2[Bit::DTON]) << 4;
}

void PowerDownController::enterSleep() {
    const PowerMode next = transitionTable[static_cast<std::size_t>(powerMode)][controlIndex()];
    if (next != powerMode) changeMode(next);
}

void PowerDownController::interruptWake(int source) {
    if (!isHalted()) return;
    if (source < 0 || source > 31) return;
    if ((wakeSources[static_cast<std::size_t>(powerMode)] >> source & 1) == 0) return;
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
