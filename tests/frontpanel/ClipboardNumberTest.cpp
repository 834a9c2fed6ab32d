#include <gtest/gtest.h>

#include "DisplayBuilder.h"
#include "frontpanel/ClipboardNumber.h"

namespace {

struct ShownCase {
    const char* shown;  // the digits, as Display::show takes them
    bool minus;
    bool scientific;
    std::optional<std::string> expected;
};

TEST(ClipboardNumber, TheDisplayedNumberAsPlainText) {
    const ShownCase cases[] = {
        {"1,264.14", true, false, "-1264.14"},
        {"0.", false, false, "0"},
        {"123,456,789,012.", false, false, "123456789012"},
        {"0.000001", false, false, "0.000001"},
        // The scientific form: mantissa, then a blank or minus and two exponent digits.
        {"1.23 15", false, true, "1.23E15"},
        {"5.-07", true, true, "-5E-7"},
        {"9.87654321 00", false, true, "9.87654321E0"},
        {"Error", false, false, std::nullopt},
        {"", false, false, std::nullopt},
        {"1 2", false, false, std::nullopt},
    };
    for (const ShownCase& c : cases) {
        Display display;
        display.show(c.shown);
        if (c.minus) display.light("minus");
        if (c.scientific) display.light("SCI");
        EXPECT_EQ(displayedNumber(display.data()), c.expected) << c.shown;
    }
}

TEST(ClipboardNumber, OtherAnnunciatorsDoNotMatter) {
    EXPECT_EQ(displayedNumber(Display().show("42.").light("SHIFT").light("STAT").data()), "42");
    EXPECT_EQ(displayedNumber(Display().light("ERROR").data()), std::nullopt);
}

struct TypedCase {
    const char* text;
    std::optional<std::vector<int>> keyCodes;
};

constexpr int point = 38;
constexpr int changeSign = 16;

TEST(ClipboardNumber, ANumberAsTheKeysThatTypeIt) {
    const TypedCase cases[] = {
        {"-1264.14", std::vector<int>{27, 37, 46, 26, point, 27, 26, changeSign}},
        {" +7\n", std::vector<int>{25}},
        {"0.5", std::vector<int>{28, point, 36}},
        {".50", std::vector<int>{28, point, 36}},
        {"007", std::vector<int>{25}},
        {"1.5e-3", std::vector<int>{28, point, 28, 28, 27, 36}},
        {"2E3", std::vector<int>{37, 28, 28, 28}},
        {"1.23E15", std::nullopt},  // 16 digits: more than the display shows
        {"123456789012", std::vector<int>{27, 37, 47, 26, 36, 46, 25, 35, 45, 28, 27, 37}},
        {"1234567890123", std::nullopt},
        {"0.00000000001", std::vector<int>{28, point, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 27}},
        {"-0", std::vector<int>{28}},
        {"0e999", std::vector<int>{28}},
        {"1e999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12a", std::nullopt},
        {"1,5", std::nullopt},
        {"e5", std::nullopt},
        {"5e", std::nullopt},
    };
    for (const TypedCase& c : cases) EXPECT_EQ(keyCodesForNumber(c.text), c.keyCodes) << '"' << c.text << '"';
}

TEST(ClipboardNumber, TheCopiedFormOfATypeableNumberTypesIt) {
    const auto copied = displayedNumber(Display().show("1,264.14").light("minus").data());
    ASSERT_TRUE(copied);
    EXPECT_EQ(keyCodesForNumber(*copied), (std::vector<int>{27, 37, 46, 26, point, 27, 26, changeSign}));
}

}  // namespace
