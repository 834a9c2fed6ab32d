// The firmware's keyboard on the emulated board: keys typed while a long key
// still works, contacts that bounce, and keys held together.
#include <gtest/gtest.h>

#include <string>

#include "CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"

namespace {

bool busy(CalculatorSession& session) { return session.display().find("BUSY") != std::string::npos; }

class Keyboard : public testing::Test {
protected:
    void press(const char* key, std::uint64_t thenStates) {
        session.machine.pressKey(KeyNumber{keyNumbers(key).front()});
        session.runUntilIdle(thenStates);
    }
    void release(const char* key, std::uint64_t thenStates) {
        session.machine.releaseKey(KeyNumber{keyNumbers(key).front()});
        session.runUntilIdle(thenStates);
    }
    // Keys typed briskly, 3 ms down and 3 ms up, while a long key works.
    void tap(const std::string& keys) {
        for (const int key : keyNumbers(keys)) {
            session.machine.pressKeyFor(3, KeyNumber{key});
            session.runUntilIdle(6 * KeyPressTimed::statesPerUnit);
        }
    }

    // Types `before`, taps `search` (the key that starts a search, and any keys
    // after it) and then `stop` while BUSY shows, and lets the firmware rest.
    void stopWhileBusy(const std::string& before, const std::string& search, const std::string& stop) {
        ASSERT_TRUE(session.type(keyNumbers(before)));
        tap(search);
        ASSERT_TRUE(busy(session)) << "the search is done before ON/C: this case shows nothing";
        tap(stop);
        ASSERT_TRUE(session.runUntilIdle(20'000'000));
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

// Thirty flows after CF0, each repeated 70 to 99 times: a long search for IRR.
std::string longCashFlows() {
    std::string keys = "1000000 ± CFj";
    for (int j = 0; j < 30; ++j) keys += " " + std::to_string(400 + 10 * j) + " CFj " + std::to_string(99 - j) + " Nj";
    return keys;
}

TEST_F(Keyboard, ALineTypedWhileASearchWorksIsAllTaken) {
    ASSERT_TRUE(session.type(keyNumbers(longCashFlows() + " SHIFT NPV")));
    tap("123456789 + 987654321 = × 2 - 1 = ÷ 3 =");
    ASSERT_TRUE(busy(session)) << "IRR is done before the line is typed: this case shows nothing";
    ASSERT_TRUE(session.runUntilIdle(200'000'000));
    EXPECT_EQ(session.display(), "740,740,739.67");
}

// The ON/C is taken by the stop and the keys typed before it go with it; a
// key typed after it counts. (How soon the search stops is in
// firmware_timing_report.)
TEST_F(Keyboard, OnCWhileBusyStopsTheSearchAndWhatShowedBeforeStays) {
    ASSERT_NO_FATAL_FAILURE(stopWhileBusy("360 N 200000 PV 1264.14 ± PMT 0 FV", "I/YR 7 +", "ON/C SHIFT"));
    EXPECT_EQ(session.display(), "0.00 [SHIFT FV]");
    ASSERT_TRUE(session.type(keyNumbers("SHIFT RCL I/YR")));
    EXPECT_EQ(session.display(), "0.00 [I/YR]");
}

TEST_F(Keyboard, OnCWhileIrrSearchesLeavesTheFlowShownAndIYrAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(stopWhileBusy("4 I/YR " + longCashFlows(), "SHIFT NPV", "ON/C"));
    EXPECT_EQ(session.display(), "n30     70.00 [CF]");
    ASSERT_TRUE(session.type(keyNumbers("RCL I/YR")));
    EXPECT_EQ(session.display(), "4.00 [I/YR]");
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
    session.machine.pressKey(KeyNumber{keyNumbers("1").front()});
    press("2", 200'000);
    release("2", 200'000);
    release("1", 200'000);
    EXPECT_EQ(session.display(), "1.");
    EXPECT_TRUE(session.idle());
}

}  // namespace
