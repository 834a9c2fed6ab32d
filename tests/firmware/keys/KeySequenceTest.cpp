// The calculator's keys, run on the host: each key sequence of the table must
// give its display text, read from the display image as the headless runner
// reads display RAM.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "KeySequenceTable.h"
#include "frontpanel/DisplayText.h"

extern "C" {
#include "keyboard_layout.h"
#include "keys/calculator.h"
}

namespace {

// Each instance starts from calculator_init. press hands back the dispatcher's result code, such
// as KEY_DONE or KEY_POWER_OFF.
class HostCalculator {
public:
    HostCalculator() { calculator_init(&state); }

    std::uint8_t press(int key) { return calculator_press_key(&state, static_cast<std::uint8_t>(key)); }

    // The result codes of these presses are dropped; tests that check them call press directly.
    void type(const std::string& keys) {
        for (const int key : keyNumbers(keys)) press(key);
    }

    // Draws into a new zeroed image on every call and reads it the way the table's display text is
    // written, leaving the state as it was.
    std::string display() const {
        DisplayImage image{};
        calculator_display(&state, image.data());
        return describeDisplay(image);
    }

private:
    CalculatorState state{};
};

class KeySequence : public testing::TestWithParam<KeySequenceCase> {};

TEST_P(KeySequence, GivesItsDisplay) {
    HostCalculator calculator;
    calculator.type(GetParam().keys);
    EXPECT_EQ(calculator.display(), GetParam().display) << "keys: " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(Table, KeySequence, testing::ValuesIn(loadKeySequences(KEY_SEQUENCES_FILE)),
                         keySequenceCaseName);

// "12.5" is no label, so it splits into four typed keys, while "÷", "SHIFT", "x↔y" and "=" each
// match a label. "PLUS" is neither a label nor made of characters that keys type, so it throws.
TEST(KeySequenceTable, NamesKeysByLabelOrByTypedCharacters) {
    EXPECT_EQ(keyNumbers("12.5 ÷ SHIFT x↔y ="),
              (std::vector<int>{KEY_DIGIT_1, KEY_DIGIT_2, KEY_POINT, KEY_DIGIT_5, KEY_DIVIDE, KEY_SHIFT, KEY_SWAP,
                                KEY_EQUALS}));
    EXPECT_THROW(keyNumbers("12 PLUS 3"), std::invalid_argument);
}

// After the power-off report, the entry "3." and the memory indicator are still shown, and "="
// still completes 12 + 3 into 15.00, so the calculation survives.
TEST(PowerOff, ShiftOnClearTurnsOffAndKeepsTheCalculation) {
    HostCalculator calculator;
    calculator.type("4 M+ 12 +");
    EXPECT_EQ(calculator.press(KEY_DIGIT_3), KEY_DONE);
    EXPECT_EQ(calculator.press(KEY_SHIFT), KEY_DONE);
    EXPECT_EQ(calculator.press(SHIFTED_OFF), KEY_POWER_OFF);
    EXPECT_EQ(calculator.display(), "3. [M]");
    calculator.type("=");
    EXPECT_EQ(calculator.display(), "15.00 [M]");
}

// ON/CLEAR alone, and again after two SHIFTs, gives only KEY_DONE; the second SHIFT leaves no
// shift pending.
TEST(PowerOff, OnClearAloneDoesNotTurnOff) {
    HostCalculator calculator;
    EXPECT_EQ(calculator.press(KEY_ON_CLEAR), KEY_DONE);
    calculator.type("SHIFT SHIFT");
    EXPECT_EQ(calculator.press(KEY_ON_CLEAR), KEY_DONE);
}

// Numbers 0, 41, 99 and 255 are no key. Pressed between "12 + 3" and "=", they change neither the
// entry shown nor the sum.
TEST(KeyNumbers, ThoseOfNoKeyChangeNothing) {
    HostCalculator calculator;
    calculator.type("12 + 3");
    for (const int key : {0, 41, 99, 255}) calculator.press(key);
    EXPECT_EQ(calculator.display(), "3.");
    calculator.type("=");
    EXPECT_EQ(calculator.display(), "15.00");
}

}  // namespace
