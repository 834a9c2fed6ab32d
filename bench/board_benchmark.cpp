// The cost of the board model on its two busy paths: a key press, and a
// port register write that moves switches and resolves their nets.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/KeyPressEvents.h"
#include "core/Machine.h"
#include "memory/RegisterAddresses.h"

namespace {

using namespace RegisterAddress;
constexpr int key = 21;  // KeyCode 35: IRQ3 line to P33

// Columns as outputs, so that a key press resolves a driven net.
MachineHandle scanningMachine() {
    auto machine = makeMachine();
    machine->addressSpace.writeByte(PCR3, 0xFF);
    machine->addressSpace.writeByte(PDR3, 0x00);
    return machine;
}

// One press and one release: setState plus reevaluate of the key's nets, twice.
void keySwitchPressAndRelease(benchmark::State& state) {
    auto machine = scanningMachine();
    Switch& keySwitch = machine->chip.keySwitch(key);
    for (auto _ : state) {
        keySwitch.setState(1);
        machine->chip.reevaluate();
        keySwitch.setState(0);
        machine->chip.reevaluate();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(keySwitchPressAndRelease);

// The same through the event queue: allocate, schedule, fire in a slice of
// its own, delete.
void pressKeyThroughTheQueue(benchmark::State& state) {
    auto machine = scanningMachine();
    for (auto _ : state) {
        machine->pressKey(key);
        machine->runSlice();
        machine->releaseKey(key);
        machine->runSlice();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(pressKeyThroughTheQueue);

// A PDR3 write: eight data switches, then one reevaluate of their nets.
void writePdr3(benchmark::State& state) {
    auto machine = scanningMachine();
    std::uint8_t value = 0;
    for (auto _ : state) {
        machine->addressSpace.writeByte(PDR3, value);
        value = static_cast<std::uint8_t>(~value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(writePdr3);

// The scan's read side: one PDR1 read is eight level tests.
void readPdr1(benchmark::State& state) {
    auto machine = scanningMachine();
    for (auto _ : state) benchmark::DoNotOptimize(machine->addressSpace.readByte(PDR1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(readPdr1);

// Building the whole board: every Machine pays this once.
void buildMachine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(makeMachine());
}
BENCHMARK(buildMachine);

}  // namespace
