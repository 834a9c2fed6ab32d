// What each iterative solution costs on the emulated chip: every case of the
// financial reference table that searches for a rate (I/YR, IRR) run by the
// financial functions built for the H8/300, the states of the solution
// alone printed, the worst last, with the stack the solutions need.
//
//     finance_states_report [rom symbols table]
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "FinanceCaseRom.h"
#include "FinanceTable.h"
#include "support/RomFiles.h"

namespace {

constexpr std::uint64_t statesPerSecond = 8'000'000;

void report(const std::string& romPath, const std::string& symbolPath, const std::string& tablePath) {
    const FinanceCaseRom rom(romPath, symbolPath);
    std::uint64_t worstStates = 0;
    std::string worstCase;
    std::uint16_t lowestStack = 0xFFFF;
    std::printf("%12s %9s  %-s\n", "states", "ms", "case (table line)");
    for (const FinanceTableCase& entry : readFinanceTable(tablePath)) {
        if (!solvesIteratively(entry)) continue;
        const FinanceCaseRom::Run run = rom.run(entry.number);
        if (!run.finished) throw std::runtime_error("line " + std::to_string(entry.line) + " did not finish");
        const std::string name = financeCaseName(entry) + " (" + std::to_string(entry.line) + ")";
        std::printf("%12llu %9.1f  %s\n", static_cast<unsigned long long>(run.solveStates),
                    1000.0 * static_cast<double>(run.solveStates) / statesPerSecond, name.c_str());
        if (run.solveStates > worstStates) {
            worstStates = run.solveStates;
            worstCase = name;
        }
        lowestStack = std::min(lowestStack, run.lowestStack);
    }
    std::printf("\nworst: %llu states (%.2f s), %s\n", static_cast<unsigned long long>(worstStates),
                static_cast<double>(worstStates) / statesPerSecond, worstCase.c_str());
    if (const auto stackTop = romSymbolAddress(symbolPath, "_stack_top"))
        std::printf("stack: %d bytes at the deepest\n", *stackTop - lowestStack);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4) report(argv[1], argv[2], argv[3]);
        else report(FINANCE_CASE_ROM, FINANCE_CASE_SYMBOLS, FINANCE_CASES_FILE);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "finance_states_report: %s\n", failure.what());
        return 1;
    }
}
