/*
 * Checks two conversions. displayedNumber reads a DisplayImage built with the Display helper into
 * plain number text, or nullopt when the display shows no number. keyCodesForNumber turns pasted
 * text into key codes or a PasteRefusal. typedText renders either result as key labels, so
 * expectations read as keystrokes. The last test chains both: a shown number is copied and then
 * typed back.
 */
#include <gtest/gtest.h>

#include "DisplayBuilder.h"
#include "frontpanel/ClipboardNumber.h"
#include "frontpanel/FaceplateTables.h"
#include "frontpanel/PastedNumber.h"

namespace {

struct ShownCase {
    const char* shown;  // the digits, as Display::show takes them
    bool minus;
    bool scientific;
    std::optional<std::string> expected;
};

TEST(ClipboardNumber, TheDisplayedNumberAsPlainText) {
    // Grouping commas and a trailing point are dropped, and the minus annunciator gives a leading
    // '-'. In scientific form a blank before the exponent means positive and the exponent loses
    // its leading zero, so "5.-07" with minus reads -5E-7. A name such as "Int" is skipped.
    // "Error", "CLEAr", a blank display and digits split by a blank give nullopt.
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
        // A name beside the value, before a blank or the value's own minus.
        {"Int  -1,083.33", false, false, "-1083.33"},
        {"Int-255,085.82", false, false, "-255085.82"},
        {"bAL 197,764.50", false, false, "197764.50"},
        {"CF12     5.00", false, false, "5.00"},
        {"n3       2.00", false, false, "2.00"},
        {"CLEAr", false, false, std::nullopt},
    };
    for (const ShownCase& c : cases) {
        Display display;
        display.show(c.shown);
        // "minus" and "SCI" are annunciator names in the segment table, which light() looks up.
        if (c.minus) display.light("minus");
        if (c.scientific) display.light("SCI");
        EXPECT_EQ(displayedNumber(display.image()), c.expected) << c.shown;
    }
}

TEST(ClipboardNumber, OtherAnnunciatorsDoNotMatter) {
    EXPECT_EQ(displayedNumber(Display().show("42.").light("SHIFT").light("STAT").image()), "42");
    EXPECT_EQ(displayedNumber(Display().light("ERROR").image()), std::nullopt);
    EXPECT_EQ(displayedNumber(Display().show("Error 3").light("ERROR").image()), std::nullopt);
}

// The keys typed, by their labels: "1264.14±".
std::string typedText(const std::variant<std::vector<KeyCode>, PasteRefusal>& keys) {
    // Each of the three refusals becomes a short phrase, and any refusal other than TooLarge or
    // TooSmall reads "not a number".
    if (const auto* refusal = std::get_if<PasteRefusal>(&keys))
        return *refusal == PasteRefusal::TooLarge ? "too large" : *refusal == PasteRefusal::TooSmall ? "too small" : "not a number";
    std::string text;
    // For each key code, the label of every face carrying that code is appended. The EEX key is
    // SHIFT followed by ±, so it reads "SHIFT±".
    for (const KeyCode keyCode : std::get<std::vector<KeyCode>>(keys))
        for (const KeyFace& key : keyFaces())
            if (key.keyCode == keyCode) text += key.label;
    return text;
}

struct PastedCase {
    const char* text;
    const char* typed;
    // When decimalComma is true, a lone comma such as the one in "1,234" is the decimal separator
    // rather than a thousands group.
    bool decimalComma = false;
};

TEST(PastedNumber, NumbersAsPeopleWriteAndCopyThem) {
    // Rounding keeps twelve display places, leading zeros included: "0.123456789012345" keeps only
    // 11 significant digits. Numbers too long for that switch to mantissa and exponent. The
    // mantissa then shares the places with the exponent, so "1234567890123" keeps 1.23456789, and
    // "999999999999.5" rounds up to 1E12. Refusals come from an exponent of 100 or more, too small
    // a magnitude, or text that is not one number.
    const PastedCase cases[] = {
        {"-1264.14", "1264.14±"},
        {" +7\n", "7"},
        {"0.5", "0.5"},
        {".50", "0.5"},
        {"007", "7"},
        {"1.5e-3", "0.0015"},
        {"2E3", "2000"},
        {"5E-7", "0.0000005"},
        {"1.23456789E11", "123456789000"},
        {"123456789012", "123456789012"},
        {"0.00000000001", "0.00000000001"},
        {"-0", "0"},
        {"0e999", "0"},
        // Groupings and decimal commas.
        {"1,234.56", "1234.56"},
        {"1 234,56", "1234.56"},
        {"1\u00A0234\u202F567", "1234567"},
        {"1.234,56", "1234.56"},
        {"1'234.5", "1234.5"},
        {"1,234,567", "1234567"},
        {"\u22125", "5±"},
        {"1,5", "1.5"},
        {",5", "0.5"},
        {"1,234", "1234"},
        {"1,234", "1.234", true},
        {"1 234,5", "1234.5", true},
        // Digits past the display's are rounded as the calculator rounds.
        {"3.14159265358979", "3.14159265359"},
        {"0.123456789012345", "0.12345678901"},
        {"0.00123456789012", "0.00123456789"},
        {"-2.000000000005", "2.00000000001±"},
        // Beyond the display's digits: mantissa, EEX (SHIFT ±), exponent, a
        // ± after the mantissa for its sign and after the exponent for its own.
        {"6.02E23", "6.02SHIFT±23"},
        {"-6.02e-23", "6.02±SHIFT±23±"},
        {"1.23456789E14", "1.23456789SHIFT±14"},
        {"1234567890123", "1.23456789SHIFT±12"},
        {"1.5E12", "1.5SHIFT±12"},
        {"999999999999.5", "1SHIFT±12"},
        {"1.234567895E20", "1.2345679SHIFT±20"},
        {"0.000000000006", "6SHIFT±12±"},
        // Where the display's digits would keep fewer than the mantissa's.
        {"0.0000123456789", "1.23456789SHIFT±5±"},
        // The ends of the range: just below 1E100 the digits as they are.
        {"1E99", "1SHIFT±99"},
        {"9.9999999999E99", "9.99999999SHIFT±99"},
        {"1E-99", "1SHIFT±99±"},
        {"9.999999995E-100", "1SHIFT±99±"},
        // What cannot be typed.
        {"1E100", "too large"},
        {"-1e100", "too large"},
        {"1e999", "too large"},
        {"9E-100", "too small"},
        {"1e-999", "too small"},
        {"", "not a number"},
        {"-", "not a number"},
        {".", "not a number"},
        {"1.2.3", "not a number"},
        {"12a", "not a number"},
        {"1a234", "not a number"},
        {"e5", "not a number"},
        {"5e", "not a number"},
        {"1 2", "not a number"},
        {"12,34,567", "not a number"},
        {"1,", "not a number"},
        {"1,,234", "not a number"},
        {"\u20AC5", "not a number"},
    };
    // Each text is typed with its own decimalComma flag, which is false unless the case sets it.
    for (const PastedCase& c : cases) EXPECT_EQ(typedText(keyCodesForNumber(c.text, c.decimalComma)), c.typed) << '"' << c.text << '"';
}

struct CopiedCase {
    const char* shown;
    bool scientific;
    const char* typed;
};

TEST(PastedNumber, TheCopiedFormOfANumberTypesIt) {
    // Every case also lights minus, so each mantissa is followed by ±. For example,
    // "1.23456789-45" in scientific form is -1.23456789E-45.
    const CopiedCase cases[] = {
        {"1,264.14", false, "1264.14±"},
        {"0.0000005", false, "0.0000005±"},
        {"6.02 23", true, "6.02±SHIFT±23"},
        {"1.23456789-45", true, "1.23456789±SHIFT±45±"},
        {"9.99999999 99", true, "9.99999999±SHIFT±99"},
        {"1.-99", true, "1±SHIFT±99±"},
    };
    for (const CopiedCase& c : cases) {
        Display display;
        display.show(c.shown).light("minus");
        if (c.scientific) display.light("SCI");
        // The copied text must parse back into keystrokes that re-enter the same negative value
        // and exponent.
        const auto copied = displayedNumber(display.image());
        ASSERT_TRUE(copied) << c.shown;
        EXPECT_EQ(typedText(keyCodesForNumber(*copied)), c.typed) << *copied;
    }
}

}  // namespace
