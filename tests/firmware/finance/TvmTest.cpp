// The time-value-of-money registers beyond the reference table: what power-on
// and CLR TVM leave, P/YR's range, failed or stopped solutions that change
// nothing, and rates beyond the number range.
#include <gtest/gtest.h>

#include "DecimalText.h"

extern "C" {
#include "finance/rate_solver.h"
#include "finance/tvm.h"
}

namespace {

class TvmTest : public ::testing::Test {
protected:
    TvmTest() { tvm_init(&t); }

    std::uint8_t setPeriodsPerYear(const char* periods) {
        const decimal value = number(periods);
        return tvm_set_periods_per_year(&t, &value);
    }

    void set(const char* n, const char* rate, const char* pv, const char* pmt, const char* fv) {
        const char* values[] = {n, rate, pv, pmt, fv};
        for (int reg = 0; reg < TVM_REGISTERS; ++reg) t.value[reg] = number(values[reg]);
    }

    TvmRegisters t{};
};

TEST_F(TvmTest, PowerOnGivesTwelvePaymentsAYearAtTheEndOfPeriods) {
    EXPECT_EQ(text(t.periods_per_year), text(number("12")));
    EXPECT_EQ(t.begin, 0);
    for (const decimal& value : t.value) EXPECT_TRUE(dec_is_zero(&value));
}

TEST_F(TvmTest, ClearKeepsPaymentsPerYearAndBegin) {
    set("360", "6.5", "200000", "-1264.14", "10");
    t.begin = 1;
    ASSERT_EQ(setPeriodsPerYear("4"), DEC_OK);
    tvm_clear(&t);
    for (const decimal& value : t.value) EXPECT_TRUE(dec_is_zero(&value));
    EXPECT_EQ(text(t.periods_per_year), text(number("4")));
    EXPECT_EQ(t.begin, 1);
}

TEST_F(TvmTest, PaymentsPerYearMustBePositive) {
    decimal overflow;
    dec_make_error(&overflow, DEC_OVERFLOW);
    for (const decimal& refused : {number("0"), number("-12"), overflow}) {
        EXPECT_NE(tvm_set_periods_per_year(&t, &refused), DEC_OK) << text(refused);
        EXPECT_EQ(text(t.periods_per_year), text(number("12")));
    }
    EXPECT_EQ(setPeriodsPerYear("52"), DEC_OK);
    EXPECT_EQ(text(t.periods_per_year), text(number("52")));
}

TEST_F(TvmTest, AFailedSolutionKeepsTheRegister) {
    // The interest, 1,000 a month, is more than the payment: N has no value.
    set("77", "12", "100000", "-500", "0");
    EXPECT_NE(tvm_solve(&t, TVM_N), DEC_OK);
    EXPECT_EQ(text(t.value[TVM_N]), text(number("77")));
    // Everything received, nothing paid: no rate.
    set("10", "3", "1000", "100", "0");
    EXPECT_NE(tvm_solve(&t, TVM_I_YR), DEC_OK);
    EXPECT_EQ(text(t.value[TVM_I_YR]), text(number("3")));
}

TEST_F(TvmTest, RatesBeyondTheNumberRangeEndInAnError) {
    // 100 growing to 1E99 in half a period: a rate of 1E194 per period.
    set("0.5", "0", "100", "0", "-1E99");
    EXPECT_NE(tvm_solve(&t, TVM_I_YR), DEC_OK);
    // A rate of almost -100 %: 1E99 shrinking to 1E-99 in one period.
    set("1", "0", "1E99", "0", "-1E-99");
    EXPECT_NE(tvm_solve(&t, TVM_I_YR), DEC_OK);
}

std::uint8_t stopAtOnce() { return 1; }

TEST_F(TvmTest, AStoppedSearchKeepsTheRate) {
    set("360", "3", "200000", "-1264.14", "0");
    rate_solver_set_stop_request(stopAtOnce);
    EXPECT_EQ(tvm_solve(&t, TVM_I_YR), DEC_STOPPED);
    rate_solver_set_stop_request(nullptr);
    EXPECT_EQ(text(t.value[TVM_I_YR]), text(number("3")));
    EXPECT_EQ(tvm_solve(&t, TVM_I_YR), DEC_OK);
}

}  // namespace
