#pragma once
#include <string_view>
#include <variant>
#include <vector>

#include "core/KeyCode.h"

// Why pasted text cannot be typed on the calculator.
enum class PasteRefusal {
    NotANumber,
    TooLarge,  // more integer digits than the display shows: the keyboard has no exponent key
    TooSmall,  // not zero, yet zero in the decimals the display shows
};

// The keys that type the number in text on the calculator: its
// digits and point, then the change-sign key for a negative number. The text
// is a number as people write and copy them: "-1264.14", " +7 ", "1,234.56",
// "1 234,56", "1.234,56", "1.23456789E14" (the program's own copy), with
// a minus sign, spaces, apostrophes and the other point as digit groupings.
// A single comma followed by three digits is a grouping unless decimalComma
// (the user's language writes decimal commas). Digits past the display's are
// rounded, half away from zero, as the calculator rounds.
std::variant<std::vector<KeyCode>, PasteRefusal> keyCodesForNumber(std::string_view text, bool decimalComma = false);
