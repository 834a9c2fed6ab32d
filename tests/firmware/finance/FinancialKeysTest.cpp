// The financial keys through the key dispatcher: each sequence of
// reference/financial_key_sequences.txt (written by make_finance_cases.py
// from the same reference as the table of cases) gives its display on the
// host and, built for the H8/300, on the emulated chip; BUSY is lit around
// the solutions that search and the amortization schedule, and a search or
// schedule that ON/C stops changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KeyScriptRom.h"
#include "KeySequenceTable.h"
#include "frontpanel/DisplayText.h"

extern "C" {
#include "finance/rate_solver.h"
#include "keys/calculator.h"
#include "keys/financial_keys.h"
}

namespace {

std::vector<int> busyChanges;

class HostKeys {
public:
    HostKeys() {
        calculator_init(&state);
        busyChanges.clear();
        finance_set_busy_indicator([](std::uint8_t busy) { busyChanges.push_back(busy); });
    }
    ~HostKeys() { finance_set_busy_indicator(nullptr); }

    std::string display(const std::string& keys) {
        for (const int key : keyNumbers(keys)) calculator_press_key(&state, static_cast<std::uint8_t>(key));
        DisplayImage image{};
        calculator_display(&state, image.data());
        return describeDisplay(image);
    }

private:
    CalculatorState state{};
};

const std::vector<KeySequenceCase>& sequences() {
    static const std::vector<KeySequenceCase> table = loadKeySequences(FINANCIAL_KEY_SEQUENCES_FILE);
    return table;
}

class FinancialKeys : public testing::TestWithParam<KeySequenceCase> {};

TEST_P(FinancialKeys, GiveTheirDisplayOnTheHost) {
    EXPECT_EQ(HostKeys().display(GetParam().keys), GetParam().display);
}

TEST_P(FinancialKeys, GiveTheirDisplayOnTheChip) {
    static const KeyScriptRom rom(KEY_SCRIPT_ROM, KEY_SCRIPT_SYMBOLS);
    const KeyScriptRom::Run run = rom.run(keyNumbers(GetParam().keys));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(describeDisplay(run.image), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(Table, FinancialKeys, testing::ValuesIn(sequences()), keySequenceCaseName);

TEST(FinancialKeysBusy, LitWhileARateIsSearchedFor) {
    const struct {
        const char* keys;
        std::vector<int> changes;
    } cases[] = {
        {"360 N 200000 PV 1264.14 ± PMT 0 FV I/YR", {1, 0}},
        {"10 N 1000 PV 100 PMT 0 FV I/YR", {1, 0}},
        {"100 ± CFj 150 CFj SHIFT NPV", {1, 0}},
        {"360 N 6.5 I/YR 200000 PV 0 FV PMT", {}},
        {"100 ± CFj 150 CFj 10 I/YR NPV", {}},
        {"360 N 6.5 I/YR 200000 PV 0 FV PMT 12 SHIFT STO", {1, 0}},
        {"360 N 6.5 I/YR 200000 PV 0 FV PMT 12 SHIFT STO = SHIFT STO", {1, 0}},
    };
    for (const auto& c : cases) {
        HostKeys keys;
        keys.display(c.keys);
        EXPECT_EQ(busyChanges, c.changes) << c.keys;
    }
}

// Every search stopped before its first evaluation, as by an ON/C typed at once.
TEST(FinancialKeysStopped, LeaveTheDisplayAndTheRegistersAsTheyWere) {
    rate_solver_set_stop_request([]() -> std::uint8_t { return 1; });
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"360 N 200000 PV 1264.14 ± PMT 0 FV I/YR", "0.00 [FV]"},
        {"360 N 200000 PV 1264.14 ± PMT 0 FV I/YR RCL I/YR", "0.00 [I/YR]"},
        {"100 ± CFj 150 CFj SHIFT NPV", "CF1    150.00 [CF]"},
        {"100 ± CFj 150 CFj 7 SHIFT NPV", "7."},
        {"100 ± CFj 150 CFj 7 SHIFT NPV PV", "7.00 [PV]"},
        {"100 ± CFj 150 CFj 2 × 3 = SHIFT NPV PV", "6.00 [PV]"},
        {"360 N 6.5 I/YR 200000 PV 0 FV PMT 12 SHIFT STO", "12."},
        {"360 N 6.5 I/YR 200000 PV 0 FV PMT 1 INPUT 12 SHIFT STO PV", "12.00 [INPUT PV]"},
        {"360 N 6.5 I/YR 200000 PV 0 FV PMT 2 × 6 = SHIFT STO N", "12.00 [N]"},
    };
    for (const auto& c : cases) {
        HostKeys keys;
        EXPECT_EQ(keys.display(c.keys), c.display) << c.keys;
        EXPECT_EQ(busyChanges, (std::vector<int>{1, 0})) << c.keys;
    }
    rate_solver_set_stop_request(nullptr);
}

}  // namespace
