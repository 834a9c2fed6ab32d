#pragma once

// A number in the scientific form, shown or typed after EEX, leaves its
// mantissa all but the rightmost digits of the display, which hold the
// exponent: its minus or a blank, then two digits.
constexpr int exponentPlaces = 3;
constexpr int largestExponent = 99;
