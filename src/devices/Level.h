#pragma once
#include <cstdint>

// The level a node carries: the fixed codes of the four supply nodes, then
// the levels a net resolves to.
enum class Level : std::int32_t {
    Vss = 0,
    Vcc = 1,
    VssWeak = 2,
    VccWeak = 3,
    Low = 4,
    High = 5,
    Contention = 6,
    Floating = 7,
};

inline bool isHigh(Level level) {
    return level == Level::Vcc || level == Level::VccWeak || level == Level::High;
}
inline bool isLow(Level level) {
    return level == Level::Vss || level == Level::VssWeak || level == Level::Low;
}
