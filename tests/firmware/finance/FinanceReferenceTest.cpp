// Every case of the financial reference table (reference/finance_cases.txt,
// computed with Python's decimal module by reference/make_finance_cases.py)
// run through the calculator's financial functions built for the host: each
// result agrees with the reference to 10 significant digits, each error case
// gives the error the table names.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "FinanceTable.h"
#include "decimal_case.h"
#include "finance_case.h"

namespace {

// One unit in the 10th significant digit of the expected value.
double tenthDigitUnit(double expected) {
    if (expected == 0) return 1e-9;
    return std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 9);
}

class FinanceReferenceTest : public ::testing::TestWithParam<FinanceTableCase> {};

TEST_P(FinanceReferenceTest, AgreesToTenDigits) {
    const FinanceTableCase& entry = GetParam();
    FinanceCase c;
    ASSERT_TRUE(finance_case_read(entry.text.c_str(), &c)) << "line " << entry.line << " cannot be read";
    decimal result;
    finance_case_solve(&c, &result);
    char text[24];
    decimal_case_format(&result, text);
    if (!entry.expected.empty() && std::isalpha(static_cast<unsigned char>(entry.expected[0]))) {
        EXPECT_EQ(text, entry.expected);
        return;
    }
    ASSERT_EQ(dec_status(&result), DEC_OK) << "gives " << text;
    const double expected = std::stod(entry.expected);
    EXPECT_NEAR(std::stod(text), expected, tenthDigitUnit(expected))
        << "gives " << text << ", expected " << entry.expected;
}

INSTANTIATE_TEST_SUITE_P(Table, FinanceReferenceTest, ::testing::ValuesIn(readFinanceTable(FINANCE_CASES_FILE)),
                         [](const ::testing::TestParamInfo<FinanceTableCase>& info) {
                             return financeCaseName(info.param);
                         });

}  // namespace
