// A machine running an arbitrary ROM image with key presses, releases and
// timed presses mixed in. The input: one byte n, then n key actions of two
// bytes (action and key, then the states to run after it in units of 64),
// then the ROM image, any size. The run ends within a bounded number of
// slices; afterwards the queue holds no more than the machine's own events
// and the timed presses still held; destroying the machine frees the rest.
// The seed "firmware" is the calculator's own image with 1 + 1 = and ON/C
// typed on it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/Machine.h"
#include "support/MachineTestSupport.h"

namespace {

constexpr std::size_t maxActions = 16;
// The EventCallback and the devices' events, with room to spare.
constexpr std::size_t machineEventLimit = 16;
constexpr std::uint64_t statesAfterActions = 20'000;
// Enough for the longest run while instructions execute; a halted CPU
// stands machine time still, so slices are bounded too.
constexpr int sliceLimit = 2'000;

void runFor(Machine& machine, std::uint64_t states) {
    const std::uint64_t end = machine.machineTime() + states;
    for (int slice = 0; slice < sliceLimit && machine.machineTime() < end; ++slice) machine.runSlice();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t actions = std::min({std::size_t{data[0]}, maxActions, (size - 1) / 2});
    const std::uint8_t* action = data + 1;
    const std::uint8_t* rom = action + 2 * actions;
    const auto romSize = static_cast<std::uint32_t>(data + size - rom);

    FakeClock clock;
    const MachineHandle machine = makeMachine(nullptr, nullptr, clock);
    if (!machine->loadRom(rom, romSize)) return 0;
    machine->reset();

    std::size_t timedPresses = 0;
    for (std::size_t i = 0; i < actions; ++i, action += 2) {
        constexpr int switches = Keys::count + 1;  // by KeyNumber; 0 is wired to nothing
        const KeyNumber keyNumber{action[0] % switches};
        switch (action[0] / switches % 3) {
            case 0: machine->pressKey(keyNumber); break;
            case 1: machine->releaseKey(keyNumber); break;
            default:
                machine->pressKeyFor(action[1] % 64, keyNumber);
                ++timedPresses;
        }
        runFor(*machine, std::uint64_t{action[1]} * 64);
    }
    runFor(*machine, statesAfterActions);
    if (machine->eventQueue.size() > machineEventLimit + timedPresses) std::abort();
    return 0;
}
