#pragma once
#include <ostream>
#include <string>
#include <vector>

// The financial reference table (reference/finance_cases.txt): one case a
// line, "<case> : <result>". The cases come in the order in which the test
// ROM holds them.
struct FinanceTableCase {
    int line;
    int number;            // its place among the cases, from 0
    std::string text;      // the case, up to the " : "
    std::string expected;  // a number, or the name of an error (no_solution, ...)
};

std::vector<FinanceTableCase> readFinanceTable(const std::string& path);

// For parameterised tests: "tvm mortgage-payment ..." is named tvm_mortgage_payment.
void PrintTo(const FinanceTableCase& entry, std::ostream* os);
std::string financeCaseName(const FinanceTableCase& entry);

// Whether the case's solution searches: I/YR of the TVM, and IRR.
bool solvesIteratively(const FinanceTableCase& entry);
