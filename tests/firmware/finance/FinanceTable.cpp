/*
 * Reads the reference table into cases and derives from each a test name and whether it solves by
 * searching. Every file line is counted for messages, but only lines that begin with a lowercase
 * letter become cases, numbered from 0 in their order.
 */
#include "FinanceTable.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<FinanceTableCase> readFinanceTable(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<FinanceTableCase> cases;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Blank lines and lines starting otherwise are skipped but still counted, so `line` stays
        // the file's line number.
        if (line.empty() || !std::islower(static_cast<unsigned char>(line[0]))) continue;
        const std::size_t colon = line.find(" : ");
        if (colon == std::string::npos) throw std::runtime_error(path + ":" + std::to_string(number) + ": no result");
        // The size before the push is the case's 0-based place.
        cases.push_back({number, static_cast<int>(cases.size()), line.substr(0, colon), line.substr(colon + 3)});
    }
    return cases;
}

void PrintTo(const FinanceTableCase& entry, std::ostream* os) { *os << "line " << entry.line << ": " << entry.text; }

std::string financeCaseName(const FinanceTableCase& entry) {
    // Keeps the text up to its second space. "tvm mortgage-payment ..." becomes
    // tvm_mortgage_payment. With fewer spaces, the whole text is kept.
    std::string name = entry.text.substr(0, entry.text.find(' ', entry.text.find(' ') + 1));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

bool solvesIteratively(const FinanceTableCase& entry) {
    std::istringstream fields(entry.text);
    std::string kind, name, mode, periods, n, rate;
    // The sixth field is the rate. Missing fields leave their strings empty, which neither test
    // matches.
    fields >> kind >> name >> mode >> periods >> n >> rate;
    return kind == "irr" || (kind == "tvm" && rate == "?");
}
