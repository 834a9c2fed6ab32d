/*
 * Builds DisplayImage bytes for tests by naming segments. light() finds a name's position n in
 * lcdSegments and sets bit n % 8 of byte n / 8. show() lights each character's segments from the
 * rightmost digit leftward. Tests can thus compose digits, points and annunciators without knowing
 * the byte layout.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "frontpanel/DisplayText.h"
#include "frontpanel/FaceplateTables.h"

// Display bytes built by segment names, through the generated table.
class Display {
public:
    Display& light(const std::string& name) {
        const auto segments = lcdSegments();
        for (std::size_t n = 0; n < segments.size(); ++n) {
            if (name == segments[n].name) {
                // For example, segment index 10 sets bit 2 of byte 1.
                bytes[n / 8] = static_cast<std::uint8_t>(bytes[n / 8] | 1 << (n % 8));
                return *this;
            }
        }
        // An unknown name fails the current test but leaves the bytes unchanged, so the test goes
        // on.
        ADD_FAILURE() << "no segment " << name;
        return *this;
    }

    // Shows text right-aligned in the digits: digits 0-9, '-', ' ', the letters of
    // "Error" and of the names beside values ("Int", "Prn", "bAL", "CF", "n");
    // '.' and ',' go with the digit before them.
    Display& show(const std::string& text) {
        // The segment letters of the digits 0 to 9, in order.
        static const char* const patterns[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
        int digit = lcdDigitCount() - 1;
        for (auto c = text.rbegin(); c != text.rend(); ++c) {
            const std::string d = "d" + std::to_string(digit) + ".";
            // A point or comma takes no digit place: it lights on the current digit, which the
            // character before it in the text then fills.
            if (*c == '.' || *c == ',') {
                light("d" + std::to_string(digit) + ".point");
                if (*c == ',') light("d" + std::to_string(digit) + ".comma");
                continue;
            }
            static const std::pair<char, const char*> letters[] = {
                {'-', "g"}, {'E', "adefg"}, {'r', "eg"}, {'o', "cdeg"}, {'I', "ef"}, {'n', "ceg"}, {'t', "defg"},
                {'P', "abefg"}, {'b', "cdefg"}, {'A', "abcefg"}, {'L', "def"}, {'C', "adef"}, {'F', "aefg"}};
            // Characters not found in either table, such as a blank, light nothing but still use
            // up a digit place.
            std::string parts = *c >= '0' && *c <= '9' ? patterns[*c - '0'] : "";
            for (const auto& [letter, segments] : letters)
                if (*c == letter) parts = segments;
            for (const char part : parts) light(d + part);
            --digit;
        }
        return *this;
    }

    std::string text() const { return describeDisplay(bytes); }
    const DisplayImage& image() const { return bytes; }

private:
    DisplayImage bytes{};
};
