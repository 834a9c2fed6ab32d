/*
 * Checks the text that describeDisplay makes from display images built with Display: a blank
 * display, signs, points and commas, names beside values, and annunciators listed in brackets. It
 * also checks digitCharacter's mapping of single seven-segment bytes to characters.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "DisplayBuilder.h"
#include "frontpanel/DisplayText.h"

namespace {

TEST(DisplayText, BlankDisplayIsEmpty) { EXPECT_EQ(Display().text(), ""); }

TEST(DisplayText, NumbersWithSignPointsAndCommas) {
    struct Case {
        const char* shown;
        bool minus;
        const char* expected;
    };
    const Case cases[] = {
        {"0.", false, "0."},
        {"1,234.56", true, "-1,234.56"},
        {"123,456,789,012", false, "123,456,789,012"},
        {"0.000001", false, "0.000001"},
        {"Error", false, "Error"},
        {"Int  -1,083.33", false, "Int  -1,083.33"},
        {"1 2", false, "1 2"},
    };
    for (const Case& c : cases) {
        Display display;
        display.show(c.shown);
        if (c.minus) display.light("minus");
        EXPECT_EQ(display.text(), c.expected) << c.shown;
    }
}

TEST(DisplayText, AnnunciatorsFollowInBrackets) {
    // Lit annunciators follow the digits after a blank, inside brackets and separated by blanks.
    // With no digits shown, the text is only the bracketed list.
    EXPECT_EQ(Display().show("5").light("SHIFT").light("BEGIN").text(), "5 [SHIFT BEGIN]");
    EXPECT_EQ(Display().light("ERROR").text(), "[ERROR]");
}

TEST(DisplayText, EverySegmentLit) {
    DisplayImage all;
    // With every bit set, each digit shows 8 with its comma and point, written as "8,". The minus
    // gives the leading '-', and every annunciator is listed.
    all.fill(0xFF);
    EXPECT_EQ(describeDisplay(all),
              "-8,8,8,8,8,8,8,8,8,8,8,8, [SHIFT BEGIN M STO RCL INPUT BUSY ERROR SCI N I/YR PV PMT FV P/YR CF NPV IRR STAT]");
}

TEST(DisplayText, SevenSegmentCharacters) {
    // Bit 0 is segment a through bit 6 for g, as the values show: 0x79 sets a, d, e, f and g for
    // 'E'. A pattern matching no character, such as a and d alone, reads '?'.
    EXPECT_EQ(digitCharacter(0x3F), '0');
    EXPECT_EQ(digitCharacter(0x6F), '9');
    EXPECT_EQ(digitCharacter(0x79), 'E');
    EXPECT_EQ(digitCharacter(0x40), '-');
    EXPECT_EQ(digitCharacter(0x30), 'I');
    EXPECT_EQ(digitCharacter(0x00), ' ');
    EXPECT_EQ(digitCharacter(0x01 | 0x08), '?');
}

}  // namespace
