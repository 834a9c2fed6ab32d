#pragma once
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One argument of a text template: a text (a register name) or a number.
struct FormatArgument {
    FormatArgument(const char* argumentText) : text(argumentText) {}
    template <std::integral T>
    FormatArgument(T value) : number(static_cast<std::int64_t>(value)) {}

    const char* text = nullptr;  // null for a number
    std::int64_t number = 0;
};

// Expands a template: "%n" inserts argument n (1 to 9) as it stands, and a
// style between exclamation marks after it formats a number: "%n!04X!" and
// "%n!02X!" as upper-case hexadecimal with leading zeros, "%n!u!" unsigned
// and "%n!i!" signed decimal. Every other character is copied unchanged; an
// insert without its argument expands to nothing.
std::string expandTemplate(std::string_view pattern, std::span<const FormatArgument> arguments);
