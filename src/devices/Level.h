#pragma once
#include <cstdint>

// The level a node carries: the fixed codes of the four supply nodes, then
// the levels a net resolves to.
enum class Level : std::int32_t {
    Vss = 0,         // "VSS": strong low
    Vcc = 1,         // "VCC": strong high
    VssWeak = 2,     // "VSS/R": pull-down through a resistor
    VccWeak = 3,     // "VCC/R": pull-up through a resistor
    Low = 4,         // a net's resolved levels from here on
    High = 5,
    Contention = 6,  // conflicting drivers
    Floating = 7,    // no driver; every non-supply node starts here
};

// Contention and Floating are neither high nor low.
constexpr bool isHigh(Level level) {
    return level == Level::Vcc || level == Level::VccWeak || level == Level::High;
}
constexpr bool isLow(Level level) {
    return level == Level::Vss || level == Level::VssWeak || level == Level::Low;
}
