// What each iterative solution costs on the emulated chip: every case of the
// financial reference table that searches for a rate (I/YR, IRR) run by the
// financial functions built for the H8/300, the states of the solution
// alone and its longest stretch without asking whether to stop printed, the
// worst I/YR and IRR last, with the stack the solutions need.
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

constexpr double statesPerMillisecond = 8'000;

struct Worst {
    std::uint64_t states = 0;
    std::string name;

    void note(std::uint64_t candidate, const std::string& candidateName) {
        if (candidate <= states) return;
        states = candidate;
        name = candidateName;
    }
    void print(const char* what) const {
        std::printf("%-34s %10llu states (%6.1f ms), %s\n", what, static_cast<unsigned long long>(states),
                    static_cast<double>(states) / statesPerMillisecond, name.c_str());
    }
};

void report(const std::string& romPath, const std::string& symbolPath, const std::string& tablePath) {
    const FinanceCaseRom rom(romPath, symbolPath);
    Worst rate, irr, unasked;
    std::uint16_t lowestStack = 0xFFFF;
    std::printf("%12s %9s %12s  %-s\n", "states", "ms", "ms unasked", "case (table line)");
    for (const FinanceTableCase& entry : readFinanceTable(tablePath)) {
        if (!solvesIteratively(entry)) continue;
        const FinanceCaseRom::Run run = rom.run(entry.number);
        if (!run.finished) throw std::runtime_error("line " + std::to_string(entry.line) + " did not finish");
        const std::string name = financeCaseName(entry) + " (" + std::to_string(entry.line) + ")";
        std::printf("%12llu %9.1f %12.1f  %s\n", static_cast<unsigned long long>(run.solveStates),
                    static_cast<double>(run.solveStates) / statesPerMillisecond,
                    static_cast<double>(run.longestUnasked) / statesPerMillisecond, name.c_str());
        (entry.text.rfind("irr", 0) == 0 ? irr : rate).note(run.solveStates, name);
        unasked.note(run.longestUnasked, name);
        lowestStack = std::min(lowestStack, run.lowestStack);
    }
    std::printf("\n");
    rate.print("worst I/YR:");
    irr.print("worst IRR:");
    unasked.print("longest without a stop question:");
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
