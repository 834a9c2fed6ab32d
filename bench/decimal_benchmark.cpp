// States the calculator's decimal arithmetic takes on the emulated chip,
// built at -Os as the firmware is. The ROM runs the cases meant to be slow
// (decimal_speed_cases.h) and the random ones of the test sample once each;
// machine time is noted whenever the program counter reaches mark(), which
// the ROM calls right before and after each operation.
//
// One benchmark per operation: counters "slowest" (states of its slowest
// case, which the label names) and "mean"; the goals are 800,000 states for
// a key's work and 2,400,000 for ln, e^x and y^x. The time column is host
// time for emulating the whole ROM once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Machine.h"
#include "decimal_sample.h"
#include "decimal_speed_cases.h"
#include "support/RomFiles.h"
#include "support/RomMarks.h"

namespace {

struct CaseStates {
    std::string text;
    std::uint64_t states;
};

// Runs the ROM to its end; the states of each case in the order it runs
// them, or nothing when the ROM cannot be run.
std::vector<CaseStates> runRom() {
    const std::vector<std::uint8_t> image = readRomImage(DECIMAL_SPEED_ROM);
    const std::optional<std::uint16_t> mark = romSymbolAddress(DECIMAL_SPEED_SYMBOLS, "mark");
    auto machine = makeMachine();
    if (image.empty() || !mark || !machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size())))
        return {};
    MarkTimes marks(*mark);
    machine->setInstructionObserver(&marks);
    machine->reset();
    while (!machine->powerDown.isHalted()) machine->runSlice();

    std::vector<std::string> texts(std::begin(speed_cases), std::end(speed_cases));
    texts.insert(texts.end(), std::begin(sample_cases), std::end(sample_cases));
    if (marks.times.size() != 2 * texts.size()) return {};
    std::vector<CaseStates> cases;
    for (std::size_t i = 0; i < texts.size(); ++i)
        cases.push_back({texts[i], marks.times[2 * i + 1] - marks.times[2 * i]});
    return cases;
}

void statesOnChip(benchmark::State& state, const char* operation) {
    std::vector<CaseStates> cases;
    for (auto _ : state) cases = runRom();
    if (cases.empty()) {
        state.SkipWithError("cannot run " DECIMAL_SPEED_ROM);
        return;
    }
    const std::string prefix = std::string(operation) + " ";
    std::uint64_t total = 0;
    std::size_t count = 0;
    const CaseStates* slowest = nullptr;
    for (const CaseStates& c : cases) {
        if (c.text.compare(0, prefix.size(), prefix) != 0) continue;
        total += c.states;
        ++count;
        if (!slowest || c.states > slowest->states) slowest = &c;
    }
    if (!slowest) {
        state.SkipWithError("no case of this operation");
        return;
    }
    state.counters["slowest"] = static_cast<double>(slowest->states);
    state.counters["mean"] = static_cast<double>(total) / static_cast<double>(count);
    state.counters["cases"] = static_cast<double>(count);
    state.SetLabel(slowest->text);
}

const char* const operations[] = {"add", "sub", "mul", "div", "sqrt", "round", "ln", "log",
                                  "exp", "exp10", "pow", "ln1p", "expm1", "compound", "compound_m1"};

const bool registered = [] {
    for (const char* operation : operations)
        benchmark::RegisterBenchmark((std::string("statesOnChip/") + operation).c_str(), statesOnChip, operation)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
