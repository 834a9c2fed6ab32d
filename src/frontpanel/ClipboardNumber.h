#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The number on the display as plain text for the clipboard: no group commas, no
// trailing point, the scientific form as mantissa, "E" and exponent ("-1264.14",
// "1.23E15", "5E-7"). Nothing when the display shows no number ("Error", blank).
std::optional<std::string> displayedNumber(const std::uint8_t display[16]);

// The keys (KeyCodes) that type the number in text on the calculator: its
// digits and point, then the change-sign key for a negative number. The text is
// a decimal number with an optional sign and exponent ("-1264.14", "1.23e5",
// " +7 "). Nothing when it is no such number or needs more digits than the
// display shows: the keyboard has no exponent key, so "1.23E15" cannot be typed.
std::optional<std::vector<int>> keyCodesForNumber(std::string_view text);
