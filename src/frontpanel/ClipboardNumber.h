#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/DisplayImage.h"

// The number on the display as plain text for the clipboard: no group commas, no
// trailing point, the scientific form as mantissa, "E" and exponent ("-1264.14",
// "1.23E15", "5E-7"), without the name beside it ("Int -1,083.33" gives
// "-1083.33"). Nothing when the display shows no number ("Error", blank).
std::optional<std::string> displayedNumber(const DisplayImage& display);

