#pragma once
#include <cstdint>
#include <string>

#include "core/DisplayImage.h"

// The display as text, read with the faceplate's segment table: the number with its
// sign, points and commas ("-1,234.56"), then the lit annunciators in brackets
// ("-1,234.56 [SHIFT BEGIN]"). Blank leading and trailing digits are dropped, a
// blank digit inside shows as a space, a digit pattern that is no character as '?'.
std::string describeDisplay(const DisplayImage& display);

// The character that a seven-segment pattern shows (bit 0 segment a ... bit 6 g).
char digitCharacter(std::uint8_t pattern);
