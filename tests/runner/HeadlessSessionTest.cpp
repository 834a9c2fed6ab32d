/*
 * Tests HeadlessSession, which plays a RunnerOptions on a machine: it runs to a machine time,
 * steps through a script of presses, holds, releases, typing and waits, traces the first
 * instructions and stops when the CPU halts. It also checks the memory-dump and register formats
 * of RunReport. play builds a new session on each call, so a second call continues on the same
 * machine with whatever options are set then. The ostringstream collects the trace lines for
 * comparison.
 */
#include "runner/HeadlessSession.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>

#include "core/Event.h"
#include "core/KeyCode.h"
#include "core/Machine.h"
#include "runner/RunReport.h"
#include "support/MachineInternals.h"

namespace {

// Memory starts as zeros: the word 0x0000 is a 2-state NOP.
class HeadlessSessionTest : public ::testing::Test {
protected:
    void play() {
        HeadlessSession session(*machine, options, trace);
        session.play();
    }
    void loadProgram(std::initializer_list<std::uint8_t> bytes) {
        std::vector<std::uint8_t> image(bytes);
        machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()));
        machine->reset();
    }
    // Maps the key code to its key number before reading the switch. In these tests 1 means down
    // and 0 means up.
    std::uint8_t keyState(int keyCode) { return machine->chip.keySwitch(keyNumberOf(KeyCode{keyCode})).state(); }

    MachineHandle machine = makeMachine();
    RunnerOptions options;
    std::ostringstream trace;
};

TEST_F(HeadlessSessionTest, RunsUntilTheMachineTimeAsked) {
    options.states = 12'345;
    play();
    EXPECT_GE(machine->machineTime(), 12'345u);
    // The run ends at the first instruction boundary not before 12,345. With 2-state NOPs that is
    // 12,345 or 12,346.
    EXPECT_LT(machine->machineTime(), 12'345u + 2);  // at most the last instruction beyond
}

TEST_F(HeadlessSessionTest, PlaysKeyStepsInOrderInterleavedWithRunning) {
    options.script = {{ScriptStep::Kind::Press, 18, 0, {}},
                      {ScriptStep::Kind::Wait, 0, 100, {}},
                      {ScriptStep::Kind::Hold, 35, 1000, {}},
                      {ScriptStep::Kind::Wait, 0, 100, {}}};
    play();
    // The press and release take no time. 100 of waiting, 1000 of holding key 35 and 100 more give
    // 1200.
    EXPECT_EQ(machine->machineTime(), 1200u);
    EXPECT_EQ(keyState(18), 1);
    EXPECT_EQ(keyState(35), 0);

    // The machine keeps its state between plays, so key 18 is still down from the first script
    // until this release.
    options.script = {{ScriptStep::Kind::Release, 18, 0, {}}, {ScriptStep::Kind::Wait, 0, 2, {}}};
    play();
    EXPECT_EQ(keyState(18), 0);
}

TEST_F(HeadlessSessionTest, TypingHoldsEachKeyThenLeavesItUpAsLong) {
    options.script = {{ScriptStep::Kind::Type, 0, 0, "5"}, {ScriptStep::Kind::Press, 11, 0, {}}};
    options.states = 480'000;  // already passed: nothing more runs
    play();
    // Typing 5 holds key 36 and then leaves it up for as long again, 960,000 states in all. That
    // already passes options.states, so the run stops right after the queued press.
    EXPECT_EQ(machine->machineTime(), 960'000u);
    EXPECT_EQ(keyState(36), 0);
    // The press of key 11 is queued but has not fired yet.
    EXPECT_EQ(machine->eventQueue.list().front().event->name(), std::string("KeyPressDown"));
    EXPECT_EQ(keyState(11), 0);
}

TEST_F(HeadlessSessionTest, TracesTheFirstInstructionsAsTheyExecute) {
    // The vector word 0x0004 sends reset to address 4, where 0C9A and F012 follow.
    loadProgram({0x00, 0x04, 0x00, 0x00, 0x0C, 0x9A, 0xF0, 0x12});
    options.traceCount = 3;
    options.states = 20;
    play();
    EXPECT_EQ(trace.str(),
              "0004  0C9A       mov.b r1l, r2l\n"
              "0006  F012       mov.b #12h, r0h\n"
              "0008  5555       bsr #85\n");  // the rest of the ROM is filled with 0x55
    // Once the traced count is reached, the session removes its instruction observer from the
    // machine.
    EXPECT_EQ(machine->currentInstructionObserver(), nullptr);
}

TEST_F(HeadlessSessionTest, UntilHaltStopsOnceTheCpuSleepsWithInterruptsMasked) {
    // orc #80h,ccr; sleep; bra -4
    loadProgram({0x00, 0x04, 0x00, 0x00, 0x04, 0x80, 0x01, 0x80, 0x40, 0xFC});
    // The script would press key 18 after 1000 states, but the program masks interrupts and sleeps
    // at time 4. untilHalt ends the session there, before the press.
    options.untilHalt = true;
    options.states = 80'000'000;
    options.script = {{ScriptStep::Kind::Wait, 0, 1000, {}}, {ScriptStep::Kind::Press, 18, 0, {}}};
    play();
    EXPECT_TRUE(machine->powerDown.isHalted());
    EXPECT_EQ(machine->machineTime(), 4u);
    EXPECT_EQ(keyState(18), 0);  // the script stopped with the CPU
}

TEST_F(HeadlessSessionTest, AHaltedCpuEndsAWaitInsteadOfHangingIt) {
    loadProgram({0x00, 0x04, 0x00, 0x00, 0x04, 0x80, 0x01, 0x80, 0x40, 0xFC});
    options.states = 80'000'000;
    // Without untilHalt or a script, the 80,000,000-state target is still dropped once the CPU
    // halts, instead of waiting for states that never pass.
    play();
    EXPECT_EQ(machine->machineTime(), 4u);
}

// A wait that would end beyond the end of machine time runs on (until the
// CPU halts here) instead of ending at once.
TEST_F(HeadlessSessionTest, AWaitBeyondTheEndOfMachineTimeRunsOn) {
    // mov.w #2000,r0; loop: subs #1,r0; mov.w r0,r0; bne loop; orc #80,ccr; sleep; bra -4
    loadProgram({0x00, 0x04, 0x00, 0x00, 0x79, 0x00, 0x07, 0xD0, 0x1B, 0x00, 0x0D, 0x00, 0x46, 0xFA, 0x04, 0x80,
                 0x01, 0x80, 0x40, 0xFC});
    // The second wait's end, now plus the largest uint64, cannot be represented. It runs on until
    // the program halts after counting down from 2000, past 15,000 states, which shows it did not
    // end at once.
    options.script = {{ScriptStep::Kind::Wait, 0, 10, {}},
                      {ScriptStep::Kind::Wait, 0, std::numeric_limits<std::uint64_t>::max(), {}}};
    play();
    EXPECT_TRUE(machine->powerDown.isHalted());
    EXPECT_GT(machine->machineTime(), 15'000u);
}

TEST(RunReport, DumpsSixteenBytesALineInUpperCaseHex) {
    auto machine = makeMachine();
    // 18 bytes from F780 fill one line of 16 and spill two onto the line at F790.
    for (int i = 0; i < 18; ++i) machine->addressSpace.writeByte(0xF780 + i, static_cast<std::uint8_t>(0xA0 + i));
    EXPECT_EQ(formatDump(*machine, 0xF780, 18),
              "F780: A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF\n"
              "F790: B0 B1\n");
}

TEST(RunReport, PrintsTheCpuRegistersAndMachineTime) {
    auto machine = makeMachine();
    machine->cpu.pc = 0x0102;
    machine->cpu.setWordRegister(0, 0xBEEF);
    machine->cpu.setWordRegister(7, 0xFF7C);
    // Sets the machine time directly so that the last line prints a known value. CCR shows 80, its
    // value on a fresh machine.
    MachineInternals::setMachineTime(*machine, 42);
    EXPECT_EQ(formatRegisters(*machine),
              "PC 0102  CCR 80\n"
              "R0 BEEF R1 0000 R2 0000 R3 0000 R4 0000 R5 0000 R6 0000 R7 FF7C\n"
              "machineTime 42\n");
}

}  // namespace
