// State files with arbitrary bodies: the body length and the checksum are
// made right before reading, so that every mutation reaches the checks of
// the body. A state the reader accepts is restored, run for some tens of
// thousands of states, saved and read back: the reader must accept what a
// restored machine saves, and nothing may crash or hang on the way. The
// user's data of each accepted state is also taken over, as by a new ROM
// image with the state's own descriptor.
//
// The seeds are the calculator firmware's states at different moments,
// saved by abacor-run: booting (--states 5000), solving for I/YR (a TVM
// problem typed, then I pressed and 200,000 states run), asleep (5 typed,
// then 8,000,000 states) and with key presses queued (--wait 100000, then
// three --press and --release).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/Machine.h"
#include "memory/MemoryMap.h"
#include "state/MachineState.h"
#include "state/StateFormat.h"
#include "state/StateReader.h"
#include "state/StateWriter.h"
#include "state/UserDataBlock.h"
#include "support/MachineTestSupport.h"

namespace {

constexpr std::uint64_t statesToRun = 30'000;
// Enough for that run; a halted CPU stands machine time still, so slices
// are bounded too.
constexpr int sliceLimit = 20'000;
constexpr std::size_t bodyLengthAt = StateFormat::headerSize - 4;
constexpr std::size_t romHashAt = bodyLengthAt - 8;

void putLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < StateFormat::headerSize + StateFormat::checksumSize) return 0;
    std::vector<std::uint8_t> bytes(data, data + size);
    putLittleEndian(bytes, bodyLengthAt, static_cast<std::uint32_t>(size - StateFormat::headerSize - StateFormat::checksumSize));
    const std::size_t checksumAt = size - StateFormat::checksumSize;
    putLittleEndian(bytes, checksumAt, StateFormat::checksum(std::span(bytes).first(checksumAt)));
    std::uint64_t romHash = 0;
    for (int i = 7; i >= 0; --i) romHash = romHash << 8 | bytes[romHashAt + i];

    auto decoded = decodeState(bytes, romHash);
    const auto* state = std::get_if<MachineState>(&decoded);
    if (!state) return 0;

    auto carried = UserDataBlock::carryOver(state->memory, state->memory);
    if (const auto* block = std::get_if<UserDataBlock::Carried>(&carried)) {
        const std::size_t end = block->address + block->bytes.size();
        if (block->address < MemoryMap::ramStart || end > MemoryMap::ramStart + MemoryMap::ramSize)
            fail("a block of user data taken over lies outside RAM");
    }

    // The memory of the state holds the ROM as well.
    FakeClock clock;
    const MachineHandle machine = makeMachine(nullptr, nullptr, clock);
    restoreMachineState(*machine, *state);
    const std::uint64_t end = machine->machineTime() + statesToRun;
    for (int slice = 0; slice < sliceLimit && machine->machineTime() < end; ++slice) machine->runSlices(end);

    auto captured = captureMachineState(*machine);
    if (const auto* reason = std::get_if<std::string>(&captured)) {
        // A machine that has run past the last machine time a state holds
        // is not saved, as documented; nothing else may keep it from saving.
        if (machine->machineTime() > latestMachineTime) return 0;
        fail("an accepted state, run, cannot be saved: " + *reason);
    }
    auto again = decodeState(encodeState(std::get<MachineState>(captured), romHash), romHash);
    if (const auto* reason = std::get_if<std::string>(&again)) fail("an accepted state, run and saved, is refused: " + *reason);
    return 0;
}
