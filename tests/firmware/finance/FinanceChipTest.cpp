// Every case of the financial reference table run by the financial functions
// built for the H8/300 (at -Os, as the firmware) on the emulated chip: each
// result must be the one the same C gives on the host.
#include <gtest/gtest.h>

#include "FinanceCaseRom.h"
#include "FinanceTable.h"
#include "decimal_case.h"
#include "finance_case.h"

namespace {

const FinanceCaseRom& rom() {
    static const FinanceCaseRom loaded(FINANCE_CASE_ROM, FINANCE_CASE_SYMBOLS);
    return loaded;
}

std::string hostResult(const FinanceTableCase& entry) {
    FinanceCase c;
    if (!finance_case_read(entry.text.c_str(), &c)) return "unreadable";
    decimal result;
    finance_case_solve(&c, &result);
    char text[24];
    decimal_case_format(&result, text);
    return text;
}

class FinanceChipTest : public ::testing::TestWithParam<FinanceTableCase> {};

TEST_P(FinanceChipTest, GivesTheHostsResult) {
    const FinanceCaseRom::Run run = rom().run(GetParam().number);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.result, hostResult(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Table, FinanceChipTest, ::testing::ValuesIn(readFinanceTable(FINANCE_CASES_FILE)),
                         [](const ::testing::TestParamInfo<FinanceTableCase>& info) {
                             return financeCaseName(info.param);
                         });

}  // namespace
