// The firmware's keyboard on the emulated board: keys typed while a long key
// still works, contacts that bounce, and keys held together.
#include <gtest/gtest.h>

#include <string>

#include "CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"

namespace {

class Keyboard : public testing::Test {
protected:
    void press(const char* key, std::uint64_t thenStates) {
        session.machine.pressKey(keyNumbers(key).front());
        session.runUntilIdle(thenStates);
    }
    void release(const char* key, std::uint64_t thenStates) {
        session.machine.releaseKey(keyNumbers(key).front());
        session.runUntilIdle(thenStates);
    }

    CalculatorSession session{firmwareImage()};
};

// IRR of thirty flows of 99 periods takes several times the typing interval.
TEST_F(Keyboard, KeysTypedWhileAKeyWorksAreAllTakenAndBusyShows) {
    std::string keys = "1 ± CFj";
    for (int j = 0; j < 30; ++j) keys += " 1 CFj 99 Nj";
    ASSERT_TRUE(session.type(keyNumbers(keys + " SHIFT NPV")));
    ASSERT_FALSE(session.idle()) << "IRR is done before the next key: this case shows nothing";
    EXPECT_NE(session.display().find("BUSY"), std::string::npos) << session.display();
    ASSERT_TRUE(session.type(keyNumbers("7 + 1 =")));
    ASSERT_TRUE(session.runUntilIdle(20'000'000));
    EXPECT_EQ(session.display(), "8.00");
}

TEST_F(Keyboard, ABouncingKeyCountsOnce) {
    press("5", 300);
    release("5", 300);
    press("5", 300);
    release("5", 200);
    press("5", 400'000);
    release("5", 400'000);
    EXPECT_EQ(session.display(), "5.");
}

TEST_F(Keyboard, AKeyPressedBeforeTheLastIsUpCountsWhenItIsLeftAlone) {
    press("1", 200'000);
    press("2", 200'000);
    release("1", 200'000);
    release("2", 200'000);
    EXPECT_EQ(session.display(), "12.");
}

TEST_F(Keyboard, KeysPressedTogetherCountOnlyOnceLeftAlone) {
    session.machine.pressKey(keyNumbers("1").front());
    press("2", 200'000);
    release("2", 200'000);
    release("1", 200'000);
    EXPECT_EQ(session.display(), "1.");
    EXPECT_TRUE(session.idle());
}

}  // namespace
