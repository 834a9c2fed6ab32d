// runSlices() goes from one slice to the next without leaving the CPU where
// the slices end at timer ticks; machines driven by it and by runSlice()
// alone must stay identical in everything they hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/InterruptSources.h"
#include "memory/NamedBits.h"
#include "support/MachineTestSupport.h"

namespace {

using namespace RegisterAddress;

constexpr std::uint16_t mainAddress = 0x0100;
constexpr std::uint16_t handlerAddress = 0x0200;

// Counts in R1L for ever; with `togglesTimers` each round also stops every
// timer module but A, C and F and starts it again (CKSTPR1), so that Timer
// G's tick is cancelled and queued afresh while it may be out of the queue.
// The Timer G overflow handler counts in R6L.
void load(Machine& machine, bool togglesTimers) {
    auto place = [&machine](std::uint16_t address, std::initializer_list<std::uint8_t> code) {
        for (std::uint8_t byte : code) machine.addressSpace.writeByte(address++, byte);
    };
    if (togglesTimers)
        place(mainAddress, {0x89, 0x01,                     // ADD.B #1,R1L
                            0xFA, 0x07, 0x3A, 0xFA,         // MOV.B #0x07,R2L; MOV.B R2L,@CKSTPR1
                            0xFA, 0x0F, 0x3A, 0xFA,         // MOV.B #0x0F,R2L; MOV.B R2L,@CKSTPR1
                            0x40, 0xF4});                   // BRA to the ADD
    else
        place(mainAddress, {0x89, 0x01, 0x40, 0xFC});       // ADD.B #1,R1L; BRA to it
    place(handlerAddress, {0x8E, 0x01, 0x56, 0x70});        // ADD.B #1,R6L; RTE
    machine.addressSpace.writeWord(2 * InterruptVector::TimerG, handlerAddress);
    machine.addressSpace.writeByte(IENR2, 1 << RegisterBit::IENTG);
    machine.addressSpace.writeByte(TMG, 1 << RegisterBit::OVIE);  // a count every 64 states
    machine.cpu.pc = mainAddress;
}

// Everything the two machines hold that the run loop could change.
std::string snapshot(Machine& machine) {
    std::string text = "time " + std::to_string(machine.machineTime()) + " pc " + std::to_string(machine.cpu.pc) +
                       " ccr " + std::to_string(machine.cpu.ccr()) + " pending " +
                       std::to_string(machine.pendingInterrupts()) + " power " +
                       std::to_string(static_cast<int>(machine.powerDown.powerMode)) + "\nregisters";
    for (unsigned n = 0; n < 8; ++n) text += " " + std::to_string(machine.cpu.wordRegister(n));
    text += "\nqueue";
    for (const auto& entry : machine.eventQueue.list())
        text += std::string(" ") + entry.event->name() + "@" + std::to_string(entry.due);
    const auto& memory = machine.addressSpace.contents();
    text += "\nmemory " + std::to_string(std::hash<std::string>{}(std::string(memory.begin(), memory.end())));
    const RegisterFile& r = machine.chip.registers;
    text += "\ncounts " + std::to_string(r.timerGCounter) + " " + std::to_string(r.TCA) + " " + std::to_string(r.TCC);
    return text;
}

struct RunSlicesCase {
    const char* name;
    std::uint8_t ccr;  // I set: the overflow requests stay pending
    bool togglesTimers;
};

class RunSlicesTest : public ::testing::TestWithParam<RunSlicesCase> {};

TEST_P(RunSlicesTest, LeavesTheMachineAsSliceAfterSliceDoes) {
    FakeClock clock;
    auto bySlices = makeMachine(nullptr, nullptr, clock);
    auto continuing = makeMachine(nullptr, nullptr, clock);
    for (Machine* machine : {bySlices.get(), continuing.get()}) {
        load(*machine, GetParam().togglesTimers);
        machine->cpu.setCcr(GetParam().ccr);
    }
    for (std::uint64_t end : {1'000u, 65'537u, 300'001u}) {
        while (bySlices->machineTime() < end) bySlices->runSlice();
        while (continuing->machineTime() < end) continuing->runSlices(end);
        ASSERT_EQ(snapshot(*continuing), snapshot(*bySlices)) << "at " << end;
    }
    const bool handlerRan = bySlices->cpu.byteRegister(14) != 0;  // R6L
    EXPECT_EQ(handlerRan, (GetParam().ccr & Ccr::I) == 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, RunSlicesTest,
                         ::testing::Values(RunSlicesCase{"InterruptsTaken", 0x00, false},
                                           RunSlicesCase{"InterruptsMasked", 0x80, false},
                                           RunSlicesCase{"TimersStoppedAndStarted", 0x00, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
