#pragma once
#include <cstdint>

// A key as the user gives it: typed (held for a typed key's time, then left up
// as long), or pressed and later released (a key held with the mouse, or
// latched). keyNumber 1 to 40.
struct KeyAction {
    enum class Kind : std::uint8_t { Type, Press, Release };
    Kind kind;
    int keyNumber;

    static constexpr KeyAction type(int keyNumber) { return {Kind::Type, keyNumber}; }
    static constexpr KeyAction press(int keyNumber) { return {Kind::Press, keyNumber}; }
    static constexpr KeyAction release(int keyNumber) { return {Kind::Release, keyNumber}; }

    bool operator==(const KeyAction&) const = default;
};
