// Every case of the financial reference table (reference/finance_cases.txt,
// computed with Python's decimal module by reference/make_finance_cases.py)
// run through the calculator's financial functions built for the host: each
// result agrees with the reference to 10 significant digits, each error case
// gives an error.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "decimal_case.h"
#include "finance_case.h"

namespace {

struct ReferenceCase {
    int line;
    std::string text;      // the case, up to the " : "
    std::string expected;  // a number, or "error"
};

std::vector<ReferenceCase> readTable() {
    std::vector<ReferenceCase> cases;
    std::ifstream file(FINANCE_CASES_FILE);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::size_t colon = line.find(" : ");
        if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
        cases.push_back({number, line.substr(0, colon), line.substr(colon + 3)});
    }
    return cases;
}

void PrintTo(const ReferenceCase& entry, std::ostream* os) { *os << "line " << entry.line << ": " << entry.text; }

// "tvm mortgage-payment ..." is named tvm_mortgage_payment.
std::string caseName(const ::testing::TestParamInfo<ReferenceCase>& info) {
    std::string name = info.param.text.substr(0, info.param.text.find(' ', info.param.text.find(' ') + 1));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// One unit in the 10th significant digit of the expected value.
double tenthDigitUnit(double expected) {
    if (expected == 0) return 1e-9;
    return std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 9);
}

class FinanceReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(FinanceReferenceTest, AgreesToTenDigits) {
    const ReferenceCase& entry = GetParam();
    decimal result;
    ASSERT_TRUE(finance_case_run(entry.text.c_str(), &result)) << "line " << entry.line << " cannot be read";
    char text[24];
    decimal_case_format(&result, text);
    if (entry.expected == "error") {
        EXPECT_NE(dec_status(&result), DEC_OK) << "line " << entry.line << " gives " << text;
        return;
    }
    ASSERT_EQ(dec_status(&result), DEC_OK) << "line " << entry.line << " gives " << text;
    const double expected = std::stod(entry.expected);
    EXPECT_NEAR(std::stod(text), expected, tenthDigitUnit(expected))
        << "line " << entry.line << ": " << entry.text << " gives " << text << ", expected " << entry.expected;
}

INSTANTIATE_TEST_SUITE_P(Table, FinanceReferenceTest, ::testing::ValuesIn(readTable()), caseName);

}  // namespace
