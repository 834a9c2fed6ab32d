/*
 * Reads a display image back into text. describeDisplay visits every segment bit and uses
 * lcdSegments to sort each lit one into a digit's seven-segment pattern, that digit's point or
 * comma, the minus, or an annunciator. It then turns each pattern into a character with
 * digitCharacter and trims the blank digits at both ends.
 */
#include "frontpanel/DisplayText.h"

#include <vector>

#include "frontpanel/FaceplateTables.h"

namespace {

struct SegmentGlyph {
    std::uint8_t pattern;  // bit 0 segment a ... bit 6 segment g
    char character;
};

// Characters that seven segments can show: the digits, the letters of messages
// such as "Error" and of the names beside values ("Int", "CF3"), and signs.
constexpr SegmentGlyph segmentGlyphs[] = {
    {0x00, ' '}, {0x3F, '0'}, {0x06, '1'}, {0x5B, '2'}, {0x4F, '3'}, {0x66, '4'}, {0x6D, '5'}, {0x7D, '6'},
    {0x07, '7'}, {0x27, '7'}, {0x7F, '8'}, {0x6F, '9'}, {0x67, '9'}, {0x77, 'A'}, {0x7C, 'b'}, {0x39, 'C'},
    {0x58, 'c'}, {0x5E, 'd'}, {0x79, 'E'}, {0x71, 'F'}, {0x3D, 'G'}, {0x76, 'H'}, {0x74, 'h'}, {0x30, 'I'}, {0x1E, 'J'},
    {0x38, 'L'}, {0x54, 'n'}, {0x5C, 'o'}, {0x73, 'P'}, {0x50, 'r'}, {0x78, 't'}, {0x3E, 'U'}, {0x1C, 'u'},
    {0x6E, 'y'}, {0x40, '-'}, {0x08, '_'},
};

// Segment n is bit n % 8 of byte n / 8: segment 19 is bit 3 of byte 2.
bool lit(const DisplayImage& display, int segment) { return display[segment / 8] >> (segment % 8) & 1; }

}  // namespace

char digitCharacter(std::uint8_t pattern) {
    // A linear search for an exact pattern. Some characters are listed with more than one pattern,
    // and a pattern not listed reads as '?'.
    for (const SegmentGlyph& glyph : segmentGlyphs) {
        if (glyph.pattern == pattern) return glyph.character;
    }
    return '?';
}

std::string describeDisplay(const DisplayImage& display) {
    const int digits = lcdDigitCount();
    std::vector<std::uint8_t> patterns(static_cast<std::size_t>(digits), 0);
    std::vector<bool> points(static_cast<std::size_t>(digits), false);
    std::vector<bool> commas(static_cast<std::size_t>(digits), false);
    bool minus = false;
    std::string annunciators;
    const auto segments = lcdSegments();
    for (int n = 0; n < static_cast<int>(segments.size()); ++n) {
        if (!lit(display, n)) continue;
        const LcdSegment& segment = segments[static_cast<std::size_t>(n)];
        const auto digit = static_cast<std::size_t>(segment.digit);
        switch (segment.kind) {
        case LcdSegment::Kind::DigitSegment:
            // Parts 7 and 8 mark the point and the comma; parts 0 to 6 set that bit of the digit's
            // pattern.
            if (segment.part == lcdDigitPartPoint) points[digit] = true;
            else if (segment.part == lcdDigitPartComma) commas[digit] = true;
            else patterns[digit] |= static_cast<std::uint8_t>(1 << segment.part);
            break;
        case LcdSegment::Kind::Minus:
            minus = true;
            break;
        case LcdSegment::Kind::Annunciator:
            // Annunciators join in segment-table order, one space apart, which is the form that
            // named() in the clipboard code splits.
            annunciators += (annunciators.empty() ? "" : " ") + std::string(segment.name);
            break;
        }
    }
    std::string number;
    for (std::size_t d = 0; d < patterns.size(); ++d) {
        number += digitCharacter(patterns[d]);
        // A comma is the point with its tail; the tail alone still reads as a comma.
        if (commas[d]) number += ',';
        else if (points[d]) number += '.';
    }
    const std::size_t first = number.find_first_not_of(' ');
    // An all-blank display gives the empty string, while blanks between lit digits stay.
    number = first == std::string::npos ? std::string() : number.substr(first, number.find_last_not_of(' ') - first + 1);
    // The minus goes before the trimmed digits, so a display with only the minus lit reads "-".
    if (minus) number.insert(0, "-");
    if (annunciators.empty()) return number;
    // With no number the bracket starts the text, as in "[BUSY]".
    return number + (number.empty() ? "[" : " [") + annunciators + "]";
}
