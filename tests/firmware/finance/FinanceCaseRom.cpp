/*
 * Runs one case of the financial ROM on a fresh emulated machine each time, sharing only the image
 * and five symbol addresses read once. A run boots until the program sets its waiting flag, writes
 * the case number and then the given flag, and runs to power-down under an observer that records
 * the states at each pass over the mark symbol. From those times it takes the span from the first
 * to the last mark and the longest gap between two marks, then reads the result text.
 */
#include "FinanceCaseRom.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/Machine.h"
#include "support/RomFiles.h"
#include "support/RomMarks.h"

namespace {

// Far more than any case takes.
constexpr std::uint64_t stateLimit = 200'000'000;
// One byte is kept for the terminating zero, so at most 23 characters are read.
constexpr std::uint32_t resultCapacity = 24;  // finance_case_result in finance_case_rom.c

}  // namespace

FinanceCaseRom::FinanceCaseRom(const std::string& romPath, const std::string& symbolPath)
    : image(readRomImage(romPath)),
      number(requiredRomSymbol(symbolPath, "finance_case_number")),
      waiting(requiredRomSymbol(symbolPath, "finance_case_waiting")),
      given(requiredRomSymbol(symbolPath, "finance_case_given")),
      result(requiredRomSymbol(symbolPath, "finance_case_result")),
      mark(requiredRomSymbol(symbolPath, "finance_case_mark")) {
    // readRomImage signals a missing file with an empty image.
    if (image.empty()) throw std::runtime_error("cannot read " + romPath);
}

FinanceCaseRom::Run FinanceCaseRom::run(int caseNumber) const {
    auto machine = makeMachine();
    machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()));
    machine->reset();
    std::uint8_t flag = 0;
    // Both loops stop at stateLimit, so a program that hangs ends the run with finished false
    // instead of blocking the test.
    while (flag == 0 && machine->machineTime() < stateLimit) {
        machine->runSlice();
        machine->readMemory(waiting, &flag, 1);
    }
    // The case number goes in as one byte, modulo 256. given is written after it, so the program
    // never sees the flag without its number.
    machine->addressSpace.writeByte(number, static_cast<std::uint8_t>(caseNumber));
    machine->addressSpace.writeByte(given, 1);

    MarkTimes marks(mark);
    machine->setInstructionObserver(&marks);
    while (!machine->powerDown.isHalted() && machine->machineTime() < stateLimit) machine->runSlice();
    machine->setInstructionObserver(nullptr);

    Run run;
    // The solve time spans the first and last marks, so a run needs at least two.
    run.finished = machine->powerDown.isHalted() && marks.times.size() >= 2;
    run.lowestStack = marks.lowestStack;
    if (run.finished) run.solveStates = marks.times.back() - marks.times.front();
    // For example, marks at states 100, 250 and 300 give a longest gap of 150.
    for (std::size_t i = 1; i < marks.times.size(); ++i)
        run.longestUnasked = std::max(run.longestUnasked, marks.times[i] - marks.times[i - 1]);
    char text[resultCapacity] = {};
    // The array is zeroed and only 23 bytes are read, so the text always ends.
    machine->readMemory(result, reinterpret_cast<std::uint8_t*>(text), resultCapacity - 1);
    run.result = text;
    return run;
}
