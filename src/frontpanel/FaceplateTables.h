#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "core/DisplayImage.h"
#include "core/KeyCode.h"

// What the faceplate shows, generated from resources/faceplate.layout together with
// the faceplate picture and its masks, so that these tables and the picture agree.

// Display segment n is bit n % 8 of display byte n / 8 (mask 300 + n).
struct LcdSegment {
    enum class Kind : std::uint8_t { DigitSegment, Minus, Annunciator };
    Kind kind;
    int digit;         // DigitSegment: 0 is the leftmost digit
    int part;          // DigitSegment: 0 to 6 the segments a to g, 7 the point, 8 the comma
    const char* name;  // "d3.point", "minus", or the annunciator's text
};

constexpr int lcdDigitPartPoint = 7;
constexpr int lcdDigitPartComma = 8;

std::span<const LcdSegment, displaySegmentCount> lcdSegments();
int lcdDigitCount();

// One key as printed: labels in UTF-8, where '^' raises the next character.
struct KeyFace {
    KeyCode keyCode;
    const char* label;
    const char* shifted;      // "" when the key has no shifted function
    const char* typed;        // PC characters that press it
    int functionKey;          // n: the PC's function key Fn presses it; 0 none
    const char* name;         // the function's name in the firmware's header
    const char* shiftedName;
};

std::span<const KeyFace, Keys::count> keyFaces();  // by KeyIndex

// The KeyCode of the key whose function is named so ("ON_CLEAR", "DIGIT_7"),
// and the display segment of a name ("BUSY", "d3.point"); KeyCode 0 and -1 for none.
KeyCode keyCodeNamed(std::string_view name);
int segmentNamed(std::string_view name);
