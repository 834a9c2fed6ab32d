// Every case of the reference table (reference/decimal_cases.txt, computed
// with Python's decimal module by reference/make_decimal_cases.py) run
// through the calculator's arithmetic built for the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_case.h"

namespace {

// One line of the table. line counts every line of the file, so a message points at the file
// itself. operation is the first word and picks the instance the case runs in. text, everything
// before " : ", goes to decimal_case_run.
struct ReferenceCase {
    int line;
    std::string operation;
    std::string text;                  // operation and operands
    std::vector<std::string> results;  // the right one, or the two neighbours
};

// Lines without " : " are skipped. A missing file gives an empty table, which the EXPECT_GT below
// reports for each operation.
std::vector<ReferenceCase> readTable() {
    std::vector<ReferenceCase> cases;
    std::ifstream file(DECIMAL_CASES_FILE);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::size_t colon = line.find(" : ");
        if (colon == std::string::npos) continue;
        ReferenceCase entry{number, line.substr(0, line.find(' ')), line.substr(0, colon), {}};
        std::istringstream results(line.substr(colon + 3));
        for (std::string result; results >> result;) entry.results.push_back(result);
        cases.push_back(entry);
    }
    return cases;
}

// Read once and shared by every instance of the test.
const std::vector<ReferenceCase>& table() {
    static const std::vector<ReferenceCase> cases = readTable();
    return cases;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += (all.empty() ? "" : " or ") + text;
    return all;
}

class DecimalReferenceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DecimalReferenceTest, ResultsMatchTheReference) {
    // At most 20 wrong cases are reported one by one; the final expectation counts all of them. A
    // case that does not parse stops the instance at once.
    constexpr int reportedFailures = 20;
    int cases = 0;
    int failures = 0;
    for (const ReferenceCase& entry : table()) {
        if (entry.operation != GetParam()) continue;
        ++cases;
        decimal result;
        ASSERT_TRUE(decimal_case_run(entry.text.c_str(), &result)) << "line " << entry.line << ": " << entry.text;
        char text[24];
        decimal_case_format(&result, text);
        // A result is right when its formatted text equals any of the listed results.
        const bool right = std::find(entry.results.begin(), entry.results.end(), text) != entry.results.end();
        if (!right && ++failures <= reportedFailures)
            ADD_FAILURE() << "line " << entry.line << ": " << entry.text << " gives " << text << ", expected "
                          << joined(entry.results);
    }
    EXPECT_GT(cases, 0) << "no case of " << GetParam() << " in " << DECIMAL_CASES_FILE;
    EXPECT_EQ(failures, 0) << failures << " of " << cases << " cases wrong";
}

INSTANTIATE_TEST_SUITE_P(Operations, DecimalReferenceTest,
                         ::testing::Values("add", "sub", "mul", "div", "sqrt", "round", "int", "frac", "compare",
                                           "entry", "ln", "log", "exp", "exp10", "pow", "ln1p", "expm1",
                                           "compound", "compound_m1"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
