// The list of cash flows beyond the reference table: its capacity, the range
// of Nj, and what a refused entry or a failed or stopped IRR leaves.
#include <gtest/gtest.h>

#include "DecimalText.h"

extern "C" {
#include "finance/cash_flows.h"
#include "finance/rate_solver.h"
}

namespace {

class CashFlowsTest : public ::testing::Test {
protected:
    CashFlowsTest() { cash_flows_clear(&flows); }

    std::uint8_t add(const char* amount) {
        const decimal value = number(amount);
        return cash_flows_add(&flows, &value);
    }
    std::uint8_t repeat(const char* count) {
        const decimal value = number(count);
        return cash_flows_set_repeat(&flows, &value);
    }
    decimal npvAt(const char* rate) {
        const decimal value = number(rate);
        decimal result;
        cash_flows_npv(&result, &flows, &value);
        return result;
    }

    CashFlows flows{};
};

TEST_F(CashFlowsTest, HoldsCf0AndThirtyMoreFlows) {
    for (int j = 0; j < CASH_FLOWS_MAX; ++j) ASSERT_EQ(add(std::to_string(j + 1).c_str()), DEC_OK) << "flow " << j;
    EXPECT_EQ(CASH_FLOWS_MAX, 31);
    EXPECT_EQ(add("-5"), DEC_FULL);
    EXPECT_EQ(flows.count, CASH_FLOWS_MAX);
    // 1 + 2 + ... + 31 at a zero rate: the refused flow counts nowhere.
    EXPECT_EQ(text(npvAt("0")), text(number("496")));
}

TEST_F(CashFlowsTest, NjIsAWholeNumberFromOneTo99) {
    EXPECT_EQ(repeat("3"), DEC_INVALID) << "no flow yet";
    ASSERT_EQ(add("10"), DEC_OK);
    const struct {
        const char* count;
        bool accepted;
    } cases[] = {{"1", true}, {"99", true}, {"0", false}, {"100", false}, {"2.5", false}, {"-3", false}};
    for (const auto& c : cases) {
        ASSERT_EQ(repeat("7"), DEC_OK);
        EXPECT_EQ(repeat(c.count) == DEC_OK, c.accepted) << c.count;
        EXPECT_EQ(flows.repeat[0], c.accepted ? std::stoi(c.count) : 7) << c.count;
    }
}

TEST_F(CashFlowsTest, NjRepeatsTheLastFlow) {
    ASSERT_EQ(add("-100"), DEC_OK);
    ASSERT_EQ(add("30"), DEC_OK);
    ASSERT_EQ(repeat("4"), DEC_OK);
    EXPECT_EQ(text(npvAt("0")), text(number("20")));
    cash_flows_clear(&flows);
    EXPECT_EQ(text(npvAt("0.1")), "0");
}

TEST_F(CashFlowsTest, NpvAtMinusOneHundredPercentIsAnError) {
    ASSERT_EQ(add("-100"), DEC_OK);
    ASSERT_EQ(add("110"), DEC_OK);
    const decimal result = npvAt("-1");
    EXPECT_NE(dec_status(&result), DEC_OK);
}

TEST_F(CashFlowsTest, AFailedIrrKeepsTheRate) {
    decimal rate = number("7");
    ASSERT_EQ(add("-100"), DEC_OK);
    ASSERT_EQ(add("230"), DEC_OK);
    ASSERT_EQ(add("-132"), DEC_OK);
    EXPECT_EQ(cash_flows_irr(&rate, &flows), DEC_SEVERAL_RATES) << "10 % and 20 % both balance the flows";
    EXPECT_EQ(text(rate), text(number("7")));
}

// The stop request says stop at its `stopAt`-th question.
int questions = 0, stopAt = 0;
std::uint8_t stopRequest() { return ++questions == stopAt; }

// Stopped at each question the search asks in turn, IRR says DEC_STOPPED
// and keeps the rate; past the last one, the search ends as without a stop.
TEST_F(CashFlowsTest, IrrStopsAtEveryQuestionOfTheStopRequest) {
    for (const char* flow : {"-1000", "300", "-200", "700"}) ASSERT_EQ(add(flow), DEC_OK);
    ASSERT_EQ(repeat("3"), DEC_OK);
    rate_solver_set_stop_request(stopRequest);
    for (stopAt = 1;; ++stopAt) {
        decimal rate = number("7");
        questions = 0;
        const std::uint8_t status = cash_flows_irr(&rate, &flows);
        if (questions < stopAt) {
            EXPECT_EQ(status, DEC_OK);
            EXPECT_GT(stopAt, 20) << "asked before every group of every sum";
            break;
        }
        ASSERT_EQ(status, DEC_STOPPED) << "at question " << stopAt;
        EXPECT_EQ(text(rate), text(number("7")));
    }
    rate_solver_set_stop_request(nullptr);
}

}  // namespace
