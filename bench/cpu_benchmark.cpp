// Emulated states per second of host time on a CPU-bound ROM: six of the
// differential programs, built for the H8/300 at -O2, in an endless loop.
// Slices run back to back through runSlices(), without the run loop's pacing
// sleeps. tools/measure-speed.sh measures the same load through abacor-run,
// against an earlier commit.
//
// Two cases: the timers as the chip reset leaves them (Timer G counting
// every 64 states, so slices are short and the event queue busy), and with
// every timer module stopped through CKSTPR1, which leaves the CPU alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/Machine.h"
#include "memory/RegisterAddresses.h"

namespace {

// Machine time passes 8,000,000 states per second of real time.
constexpr double realTimeStatesPerSecond = 8'000'000.0;

// States per benchmark iteration: one emulated second.
constexpr std::uint64_t statesPerIteration = 8'000'000;

// Module stop register: bits 0-3 enable Timers A, C, F and G.
using namespace RegisterAddress;

std::vector<std::uint8_t> readFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void runStates(Machine& machine, std::uint64_t states) {
    const std::uint64_t end = machine.machineTime + states;
    while (machine.machineTime < end) machine.runSlices(end);
}

void cpuBoundRom(benchmark::State& state) {
    const std::vector<std::uint8_t> image = readFile(CPU_BENCHMARK_ROM);
    auto machine = makeMachine();
    if (image.empty() || !machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()))) {
        state.SkipWithError("cannot load " CPU_BENCHMARK_ROM);
        return;
    }
    machine->reset();
    const bool timersStopped = state.range(0) != 0;
    if (timersStopped) machine->addressSpace.writeByte(CKSTPR1, 0x00);
    // Lets the periodic host event settle on its long period first.
    runStates(*machine, statesPerIteration);

    std::uint64_t states = 0;
    for (auto _ : state) {
        const std::uint64_t start = machine->machineTime;
        runStates(*machine, statesPerIteration);
        states += machine->machineTime - start;
    }
    const auto total = static_cast<double>(states);
    state.counters["states_per_second"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    // Seconds of machine time per second of host time: the speed as a
    // multiple of the real calculator's.
    state.counters["emulated_seconds"] =
        benchmark::Counter(total / realTimeStatesPerSecond, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(cpuBoundRom)->ArgName("timersStopped")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
