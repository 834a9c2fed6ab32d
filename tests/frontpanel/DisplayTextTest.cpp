#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frontpanel/DisplayText.h"
#include "frontpanel/FaceplateTables.h"

namespace {

// Display bytes built by segment names, through the generated table.
class Display {
public:
    Display& light(const std::string& name) {
        const auto segments = lcdSegments();
        for (std::size_t n = 0; n < segments.size(); ++n) {
            if (name == segments[n].name) {
                bytes[n / 8] = static_cast<std::uint8_t>(bytes[n / 8] | 1 << (n % 8));
                return *this;
            }
        }
        ADD_FAILURE() << "no segment " << name;
        return *this;
    }

    // Shows text right-aligned in the digits: digits 0-9, '-', ' ', 'E', 'r', 'o';
    // '.' and ',' go with the digit before them.
    Display& show(const std::string& text) {
        static const char* const patterns[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
        int digit = lcdDigitCount() - 1;
        for (auto c = text.rbegin(); c != text.rend(); ++c) {
            const std::string d = "d" + std::to_string(digit) + ".";
            if (*c == '.' || *c == ',') {
                light("d" + std::to_string(digit) + ".point");
                if (*c == ',') light("d" + std::to_string(digit) + ".comma");
                continue;
            }
            std::string parts = *c >= '0' && *c <= '9' ? patterns[*c - '0'] : *c == '-' ? "g" : *c == 'E' ? "adefg" : *c == 'r' ? "eg" : *c == 'o' ? "cdeg" : "";
            for (const char part : parts) light(d + part);
            --digit;
        }
        return *this;
    }

    std::string text() const { return describeDisplay(bytes.data()); }

private:
    std::array<std::uint8_t, 16> bytes{};
};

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
    EXPECT_EQ(Display().show("5").light("SHIFT").light("BEGIN").text(), "5 [SHIFT BEGIN]");
    EXPECT_EQ(Display().light("ERROR").text(), "[ERROR]");
}

TEST(DisplayText, EverySegmentLit) {
    std::array<std::uint8_t, 16> all;
    all.fill(0xFF);
    EXPECT_EQ(describeDisplay(all.data()),
              "-8,8,8,8,8,8,8,8,8,8,8,8, [SHIFT BEGIN M STO RCL INPUT BUSY ERROR SCI N I/YR PV PMT FV P/YR CF NPV IRR STAT]");
}

TEST(DisplayText, SevenSegmentCharacters) {
    EXPECT_EQ(digitCharacter(0x3F), '0');
    EXPECT_EQ(digitCharacter(0x6F), '9');
    EXPECT_EQ(digitCharacter(0x79), 'E');
    EXPECT_EQ(digitCharacter(0x40), '-');
    EXPECT_EQ(digitCharacter(0x00), ' ');
    EXPECT_EQ(digitCharacter(0x01 | 0x08), '?');
}

}  // namespace
