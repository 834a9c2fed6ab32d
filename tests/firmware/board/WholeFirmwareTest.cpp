// The key-sequence tables of the dispatcher (tests/firmware/keys) and of the
// financial keys (tests/firmware/finance), typed on the emulated machine
// running the firmware the program embeds: keyboard scan, key queue,
// dispatcher, display driver and sleep between keys, all on the chip.
#include <gtest/gtest.h>

#include "CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"

namespace {

// Enough for the slowest key of the tables to finish after the last one typed.
constexpr std::uint64_t lastKeyStates = 20'000'000;

class WholeFirmware : public testing::TestWithParam<KeySequenceCase> {};

TEST_P(WholeFirmware, ShowsTheTablesDisplayAndSleeps) {
    CalculatorSession session(firmwareImage());
    ASSERT_TRUE(session.type(keyNumbers(GetParam().keys)));
    ASSERT_TRUE(session.runUntilIdle(lastKeyStates));
    EXPECT_EQ(session.display(), GetParam().display);
    EXPECT_TRUE(session.idle()) << "the CPU does not sleep with every timer stopped";
}

INSTANTIATE_TEST_SUITE_P(Keys, WholeFirmware, testing::ValuesIn(loadKeySequences(KEY_SEQUENCES_FILE)),
                         keySequenceCaseName);
INSTANTIATE_TEST_SUITE_P(FinancialKeys, WholeFirmware,
                         testing::ValuesIn(loadKeySequences(FINANCIAL_KEY_SEQUENCES_FILE)), keySequenceCaseName);

}  // namespace
