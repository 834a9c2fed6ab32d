#pragma once
#include <cstdint>

#include "core/KeyCode.h"

// A key as the user gives it: typed (held for a typed key's time, then left up
// as long), or pressed and later released (a key held with the mouse, or
// latched).
struct KeyAction {
    enum class Kind : std::uint8_t { Type, Press, Release };
    Kind kind;
    KeyNumber keyNumber;

    static constexpr KeyAction type(KeyNumber keyNumber) { return {Kind::Type, keyNumber}; }
    static constexpr KeyAction press(KeyNumber keyNumber) { return {Kind::Press, keyNumber}; }
    static constexpr KeyAction release(KeyNumber keyNumber) { return {Kind::Release, keyNumber}; }

    bool operator==(const KeyAction&) const = default;
};
